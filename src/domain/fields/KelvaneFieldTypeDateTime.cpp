#include "domain/fields/KelvaneFieldTypeDateTime.h"

#include "base/time/Clock.h"
#include "domain/fields/KelvaneField.h"
#include "domain/records/KelvaneItem.h"
#include "domain/util/Utilities.h"

namespace kelvane {

bool KelvaneFieldTypeDateTime::isDateOnly(const KelvaneField& field)
{
    return field.format == u"DateOnly";
}

bool KelvaneFieldTypeDateTime::holdsDayAlone(const KelvaneField& field, const KelvaneItem& item)
{
    if (isDateOnly(field))
        return true;
    if (field.name != u"EventDate" && field.name != u"EndDate")
        return false;
    const QVariant allDay = item.getBooleanFieldValue(QStringLiteral("ows_fAllDayEvent"));
    return allDay.typeId() == QMetaType::Bool && allDay.toBool();
}

QVariant KelvaneFieldTypeDateTime::getValue(const KelvaneItem& item, const KelvaneField& field) const
{
    // A day without a time is the UTC day that the server keeps, shown as that day in any zone.
    const std::optional<QDateTime> date = item.getDateFieldValue(field.attributeName, holdsDayAlone(field, item));
    return date ? QVariant(*date) : QVariant();
}

void KelvaneFieldTypeDateTime::setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const
{
    const bool isDate = value.typeId() == QMetaType::QDateTime && value.toDateTime().isValid();
    if (isDate && holdsDayAlone(field, item)) {
        // The day picked here, as the UTC midnight that starts it: the local midnight would fall on the day before
        // east of UTC. An all-day event's end keeps its time, the end of its last day.
        QTime time(0, 0);
        if (!isDateOnly(field))
            if (const auto stored = item.getDateFieldValue(field.attributeName))
                time = stored->toUTC().time();
        item.setDateFieldValue(field.attributeName, QDateTime(value.toDateTime().toLocalTime().date(), time, Qt::UTC));
        return;
    }
    item.setDateFieldValue(field.attributeName, isDate ? value : QVariant());
}

void KelvaneFieldTypeDateTime::setDefaultValue(KelvaneItem& item, const KelvaneField& field) const
{
    if (!field.defaultValue || field.defaultValue->isEmpty())
        return;
    const QString& text = *field.defaultValue;
    if (text == u"[today]") {
        // The present moment, or for a day alone today's local date, as if it had been picked.
        setValue(item, field, Clock::current().now());
    } else if (Utilities::stringToDate(text).isValid()) {
        storeRaw(item, field, text);
    } else {
        storeRaw(item, field, QVariant());
    }
}

FieldValidation KelvaneFieldTypeDateTime::subTypeValidation(const QVariant& value, const KelvaneField& field) const
{
    if (value.typeId() == QMetaType::QDateTime && !value.toDateTime().isValid())
        return FieldValidation(FieldValidationStateEnum::CUSTOM, field.displayName,
                               QStringLiteral("validation.date.calendar"), QVariantList());
    return KelvaneFieldType::subTypeValidation(value, field);
}

} // namespace kelvane
