#pragma once

#include "domain/fields/KelvaneFieldType.h"

namespace kelvane {

/// A moment, or a date alone, as a QDateTime; stored as its UTC text.
class KelvaneFieldTypeDateTime : public KelvaneFieldType
{
public:
    static constexpr QStringView TYPE = u"DateTime";

    /// The field shows a date without its time.
    static bool isDateOnly(const KelvaneField& field);
    /// The item holds the field's value as a day alone: a date-only field, or the start and end of an all-day event,
    /// whose day is that of the UTC value, as the event cell shows it.
    static bool holdsDayAlone(const KelvaneField& field, const KelvaneItem& item);

    QVariant getValue(const KelvaneItem& item, const KelvaneField& field) const override;
    /// Anything but a valid QDateTime clears the value. A day alone is stored as the UTC midnight of the local date
    /// picked; an all-day event's start or end keeps the UTC time of day it had.
    void setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const override;
    /// "[today]" becomes the present moment, or for a day alone today's local date; another default is kept as
    /// written when it reads as a date, and a default that does not leaves the item without a value.
    void setDefaultValue(KelvaneItem& item, const KelvaneField& field) const override;

protected:
    /// An invalid QDateTime is a date that the calendar does not have, such as one of the year 0: "CUSTOM" with
    /// "validation.date.calendar".
    FieldValidation subTypeValidation(const QVariant& value, const KelvaneField& field) const override;
};

} // namespace kelvane
