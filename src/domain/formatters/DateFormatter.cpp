/*
 * Turns a stored date text into the text shown for it. formatValue deals with the absent value and
 * the "[today]" default, parses the rest and hands the moment to format, which can also be called
 * directly with a QDateTime.
 */
#include "domain/formatters/DateFormatter.h"

#include "base/texts/LocaleResourceBundleLocator.h"
#include "domain/fields/KelvaneField.h"
#include "domain/formatters/FieldFormatter.h"
#include "domain/util/Utilities.h"

#include <QLocale>

namespace kelvane {

QString DateFormatter::format(bool dateOnly, const QDateTime& moment, bool longStyle)
{
    if (!moment.isValid())
        return {};
    const QLocale locale;
    // The move to local time comes before date and time are taken apart, because it can change the
    // day: two hours east of UTC, 23:30 UTC on 1 May shows as 01:30 on 2 May.
    const QDateTime local = moment.toLocalTime();
    QString text = locale.toString(local.date(), longStyle ? QLocale::LongFormat : QLocale::ShortFormat);
    if (!dateOnly)
        text += u' ' + locale.toString(local.time(), QLocale::ShortFormat);
    return text;
}

std::optional<QString> DateFormatter::formatValue(const KelvaneField& field, const std::optional<QString>& value,
                                                  const QVariantMap& options) const
{
    if (!value)
        return QString();
    if (*value == u"[today]")
        return localized(QStringLiteral("Today"));
    // A day alone is read as that day here, as the edit form reads it, not as the moment of its UTC midnight.
    const bool dateOnly = field.format == u"DateOnly" || options.value(FieldFormatter::dayAloneOption).toBool();
    const QDateTime moment = Utilities::stringToDate(*value, dateOnly);
    if (!moment.isValid())
        return *value;
    return format(dateOnly, moment, false);
}

} // namespace kelvane
