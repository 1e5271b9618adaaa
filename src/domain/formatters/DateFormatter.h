#pragma once

#include "domain/formatters/FormatterBase.h"

#include <QDateTime>

namespace kelvane {

/// A stored date in the default locale and the local time zone: the short date, with the short time unless the
/// field is "DateOnly" or the options hold `FieldFormatter::dayAloneOption`; a day alone shows as the day stored.
/// The default "[today]" shows as the text "Today"; a text that is no date is shown as it is.
class DateFormatter : public FormatterBase
{
public:
    /// The moment in local time: the date in the long or short style, followed by the short time unless
    /// `dateOnly`. The empty text for an invalid moment.
    static QString format(bool dateOnly, const QDateTime& moment, bool longStyle = false);

    std::optional<QString> formatValue(const KelvaneField& field, const std::optional<QString>& value,
                                       const QVariantMap& options) const override;
};

} // namespace kelvane
