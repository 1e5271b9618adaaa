/*
 * Turns the texts of a choice field into {label, value} rows and the picked rows back into a
 * value. A pick only goes out through report(); _selected changes in setValue() alone, so the
 * selection shown follows the value handed in.
 */
#include "ui/editors/ChoicesFieldEditor.h"

namespace kelvane {
namespace {

QVariantMap row(const QString& text)
{
    return {{u"label"_qs, text}, {u"value"_qs, text}};
}

} // namespace

void ChoicesFieldEditor::setMultiChoice(bool multiChoice)
{
    _multiChoice = multiChoice;
    Q_EMIT settingsChanged();
}

void ChoicesFieldEditor::setFillIn(bool fillIn)
{
    _fillIn = fillIn;
    Q_EMIT settingsChanged();
}

void ChoicesFieldEditor::setOptions(const QStringList& choices)
{
    _choices = choices;
    Q_EMIT settingsChanged();
}

QVariantList ChoicesFieldEditor::options() const
{
    QVariantList rows;
    for (const QString& choice : _choices)
        rows.append(row(choice));
    return rows;
}

QVariantList ChoicesFieldEditor::selection() const
{
    QVariantList rows;
    for (const QString& text : _selected)
        rows.append(row(text));
    return rows;
}

void ChoicesFieldEditor::chosen(const QVariantList& rows)
{
    if (_multiChoice) {
        QStringList labels;
        for (const QVariant& chosenRow : rows)
            labels.append(chosenRow.toMap().value(u"label"_qs).toString());
        report(labels);
        return;
    }
    report(rows.isEmpty() ? QString() : rows.first().toMap().value(u"value"_qs).toString());
}

void ChoicesFieldEditor::setValue(const QVariant& value)
{
    _selected.clear();
    // Texts are not checked against _choices, so a filled-in text can be selected too. An empty
    // text or another type leaves nothing selected.
    if (value.typeId() == QMetaType::QStringList) {
        _selected = value.toStringList();
    } else if (value.typeId() == QMetaType::QString && !value.toString().isEmpty()) {
        _selected = QStringList{value.toString()};
    }
    // {"A", "B"} becomes {"A"} for a single choice. The flag is read only here, so
    // setMultiChoice() has to come before the value.
    if (!_multiChoice && _selected.size() > 1)
        _selected = QStringList{_selected.first()};
    Q_EMIT valueChanged();
}

} // namespace kelvane
