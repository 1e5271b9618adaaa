/*
 * Implements the editors for plain text, numbers, multi-line text and yes/no. User input is
 * reported at once, and setValue() takes in the value to show. The text and yes/no editors also
 * keep the input themselves, whereas the number editor changes _number in setValue() alone. A
 * number is shown in two forms: formatted by displayText() and plain by editText().
 */
#include "ui/editors/TextFieldEditors.h"

#include "domain/formatters/NumberFormater.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace kelvane {
namespace {

std::optional<double> numberOf(const QVariant& value)
{
    // Goes by the stored type and converts no text: the string "12" gives nothing, and neither
    // does NaN.
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        const double number = value.toDouble();
        return std::isnan(number) ? std::nullopt : std::optional(number);
    }
    default:
        return std::nullopt;
    }
}

/// Without trailing zeros, and without the point when nothing follows it.
QString plain(double number, int fractionDigits)
{
    // A negative count asks for the shortest text that reads back as the same number, so 0.1 stays
    // "0.1".
    QString text = fractionDigits < 0 ? QString::number(number, 'f', QLocale::FloatingPointShortest)
                                      : QString::number(number, 'f', fractionDigits);
    // Only a text with a point may lose zeros: "2.50" becomes "2.5" and "3.00" becomes "3", but
    // "100" stays.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // -0.001 with two digits gives "-0.00", which the trimming turns into "-0".
    return text == u"-0" ? u"0"_qs : text;
}

} // namespace

void DefaultFieldValueEditor::textEdited(const QString& text)
{
    _text = text;
    report(text);
}

void DefaultFieldValueEditor::setValue(const QVariant& value)
{
    _text = value.typeId() == QMetaType::QString ? value.toString() : QString();
    Q_EMIT valueChanged();
}

std::optional<double> NumberFieldEditor::parse(const QString& text)
{
    // Takes "12", "12.", ".5" and "-3.25"; refuses "", "-", "+1", "1,5" and "1e3".
    static const QRegularExpression number(u"^-?(\\d+\\.?\\d*|\\.\\d+)$"_qs);
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    return trimmed.toDouble();
}

void NumberFieldEditor::textEdited(const QString& text)
{
    const std::optional<double> typed = parse(text);
    // Text that is no number, empty text included, is reported as an invalid QVariant.
    report(typed ? QVariant(*typed) : QVariant());
}

void NumberFieldEditor::setValue(const QVariant& value)
{
    _number = numberOf(value);
    Q_EMIT valueChanged();
}

QString NumberFieldEditor::displayText() const
{
    if (!_number)
        return {};
    if (percentage)
        return NumberFormater::formatPercentage(*_number, decimals);
    return NumberFormater::formatNumber(*_number, decimals, currencySymbol);
}

QString NumberFieldEditor::editText() const
{
    if (!_number)
        return {};
    // A percentage gets at most two decimals, 12.3456 giving "12.35"; other numbers keep all their
    // digits.
    return plain(*_number, percentage ? 2 : -1);
}

void MultilineFieldEditor::setNumLines(int lines)
{
    // Three lines is the minimum: 1 becomes 3, 6 stays 6.
    _numLines = std::max(lines, 3);
    Q_EMIT settingsChanged();
}

void MultilineFieldEditor::textEdited(const QString& text)
{
    _text = text;
    report(text);
}

void MultilineFieldEditor::setValue(const QVariant& value)
{
    // Keeps the current text and emits nothing, where the single-line editor would clear its text.
    if (!value.isValid() || value.isNull())
        return;
    _text = value.toString();
    Q_EMIT valueChanged();
}

void BooleanFieldEditor::toggled(bool checked)
{
    _checked = checked;
    report(checked);
}

void BooleanFieldEditor::setValue(const QVariant& value)
{
    // Checked for true, the text "1" and the int 1; the text "true", the int 2 or no value give
    // unchecked.
    _checked = (value.typeId() == QMetaType::Bool && value.toBool())
        || (value.typeId() == QMetaType::QString && value.toString() == u"1")
        || (value.typeId() == QMetaType::Int && value.toInt() == 1);
    Q_EMIT valueChanged();
}

} // namespace kelvane
