#pragma once

#include "domain/fields/FieldValidation.h"

#include <QStringView>
#include <QVariant>

namespace kelvane {

class KelvaneField;
class KelvaneItem;

/// How the values of one type of field are read from an item, written back, defaulted and validated.
///
/// The base type serves every type text without a class of its own and passes the raw attribute through. Types hold
/// no state; KelvaneTypeFactory shares one object of each. Typed values are those of KelvaneItem's value codecs.
class KelvaneFieldType
{
public:
    static constexpr QStringView TYPE = u"Default";

    KelvaneFieldType() = default;
    virtual ~KelvaneFieldType() = default;
    Q_DISABLE_COPY_MOVE(KelvaneFieldType)

    /// The field's value on the item; the base gives the attribute as the map holds it, or nothing.
    virtual QVariant getValue(const KelvaneItem& item, const KelvaneField& field) const;
    /// Writes the value into the item's attribute in the item's text form; the base stores it unchanged.
    virtual void setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const;

    /// A required field without a value is REQUIRED; everything else is for the type to judge.
    FieldValidation validateValue(const QVariant& value, const KelvaneField& field) const;

    /// Writes the field's default into a new item; a field without one leaves the item as it is.
    virtual void setDefaultValue(KelvaneItem& item, const KelvaneField& field) const;

protected:
    /// The type's own test of a value that the required test has passed.
    virtual FieldValidation subTypeValidation(const QVariant& value, const KelvaneField& field) const;

    /// Stores the value unchanged under the field's key, making the item's map when it has none.
    static void storeRaw(KelvaneItem& item, const KelvaneField& field, const QVariant& value);
};

} // namespace kelvane
