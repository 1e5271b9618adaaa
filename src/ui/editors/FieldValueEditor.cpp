/*
 * Holds what the value editors share: a name and a required flag that signal only real changes,
 * the address of the layout, and report(), which carries user input to the row.
 */
#include "ui/editors/FieldValueEditor.h"

namespace kelvane {

FieldValueEditor::FieldValueEditor(QObject* parent)
    : QObject(parent)
{}

QUrl FieldValueEditor::layoutUrl() const
{
    return QUrl(u"qrc:/qt-project.org/imports/Kelvane/Ui/editors/"_qs + layoutFile());
}

void FieldValueEditor::setFieldName(const QString& name)
{
    if (name == _fieldName)
        return;
    _fieldName = name;
    Q_EMIT settingsChanged();
}

void FieldValueEditor::setRequired(bool required)
{
    if (required == _required)
        return;
    _required = required;
    Q_EMIT settingsChanged();
}

void FieldValueEditor::report(const QVariant& value) const
{
    // Input reported before a call-back is set is dropped.
    if (_callBack)
        _callBack(value);
}

} // namespace kelvane
