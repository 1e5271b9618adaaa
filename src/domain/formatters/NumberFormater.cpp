#include "domain/formatters/NumberFormater.h"

#include "domain/fields/KelvaneField.h"
#include "domain/fields/LeadingNumber.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace kelvane {
namespace {

/// Without fixed decimals.
constexpr int mostFractionDigits = 8;
/// The server allows five; this bound only keeps a damaged definition from asking for a text of gigabytes.
constexpr int mostDecimals = 100;

/// Drops the zeros at the end of the fraction, and the decimal separator when nothing is left after it.
QString withoutTrailingZeros(QString text, const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    const qsizetype at = text.lastIndexOf(point);
    if (at < 0)
        return text;
    const QString zero = locale.zeroDigit();
    while (text.size() > at + point.size() && text.endsWith(zero))
        text.chop(zero.size());
    if (text.size() == at + point.size())
        text.chop(point.size());
    return text;
}

} // namespace

QString NumberFormater::formatNumber(double number, int decimals, const std::optional<QString>& symbol)
{
    const QLocale locale;
    const QString text = decimals < 0 ? withoutTrailingZeros(locale.toString(number, 'f', mostFractionDigits), locale)
                                      : locale.toString(number, 'f', std::min(decimals, mostDecimals));
    return symbol.value_or(QString()) + text;
}

QString NumberFormater::formatPercentage(double number, int decimals)
{
    return formatNumber(number, decimals) + u'%';
}

std::optional<QString> NumberFormater::formatValue(const KelvaneField& field, const std::optional<QString>& value,
                                                   const QVariantMap&) const
{
    if (!value)
        return QString();
    const double number = leadingNumber(*value);
    if (std::isnan(number))
        return *value;
    if (field.percentage)
        return formatPercentage(number * 100, field.decimals);

    const bool currency = field.type == u"Currency"
        || (field.type == u"Calculated"
            && attributeText(field.attributes, QStringLiteral("ResultType")) == u"Currency");
    return formatNumber(number, field.decimals, currency ? field.currencySymbol : std::nullopt);
}

} // namespace kelvane
