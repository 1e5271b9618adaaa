#pragma once

#include "domain/formatters/FormatterBase.h"

namespace kelvane {

/// A stored number in the default locale, with the field's decimals: a percentage in percent followed by "%", an
/// amount of money behind its currency symbol. A text that begins with no number is shown as it is.
class NumberFormater : public FormatterBase
{
public:
    /// With the locale's grouping and decimal separators; `decimals` -1 writes at most 8 fraction digits without
    /// trailing zeros, any other count exactly that many, up to 100. The symbol stands in front, with no blank.
    static QString formatNumber(double number, int decimals, const std::optional<QString>& symbol = std::nullopt);
    /// The number as `formatNumber` writes it, followed by "%". The number is not scaled here.
    static QString formatPercentage(double number, int decimals = 2);

    std::optional<QString> formatValue(const KelvaneField& field, const std::optional<QString>& value,
                                       const QVariantMap& options) const override;
};

} // namespace kelvane
