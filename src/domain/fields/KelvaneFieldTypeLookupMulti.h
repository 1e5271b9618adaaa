#pragma once

#include "domain/fields/KelvaneFieldType.h"

namespace kelvane {

/// Several items of another list, as KelvaneLookUpValues; the empty text when the item has no attribute.
///
/// A required field holds a value only when it holds at least one item: the empty text and the empty list are none.
class KelvaneFieldTypeLookupMulti : public KelvaneFieldType
{
public:
    static constexpr QStringView TYPE = u"LookupMulti";

    QVariant getValue(const KelvaneItem& item, const KelvaneField& field) const override;
    void setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const override;

protected:
    FieldValidation subTypeValidation(const QVariant& value, const KelvaneField& field) const override;
};

/// Several people or groups, held like LookupMulti values.
class KelvaneFieldTypeUserMulti : public KelvaneFieldType
{
public:
    static constexpr QStringView TYPE = u"UserMulti";

    QVariant getValue(const KelvaneItem& item, const KelvaneField& field) const override;
    void setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const override;

protected:
    FieldValidation subTypeValidation(const QVariant& value, const KelvaneField& field) const override;
};

} // namespace kelvane
