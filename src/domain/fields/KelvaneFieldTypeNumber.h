#pragma once

#include "domain/fields/KelvaneFieldType.h"

namespace kelvane {

/// A number as a double. A percentage field holds fractions and shows percents: stored "0.25" is the value 25.
///
/// The field's "Min" and "Max" bound the value, both ends included; the server keeps the bounds of a percentage
/// field as fractions too.
class KelvaneFieldTypeNumber : public KelvaneFieldType
{
public:
    static constexpr QStringView TYPE = u"Number";

    QVariant getValue(const KelvaneItem& item, const KelvaneField& field) const override;
    void setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const override;

protected:
    /// CUSTOM with "validation.number.between", "validation.number.rangeMin" or "validation.number.rangeMax", and
    /// the value and the bounds as compared.
    FieldValidation subTypeValidation(const QVariant& value, const KelvaneField& field) const override;
};

/// An amount of money, held like a number.
class KelvaneFieldTypeCurrency : public KelvaneFieldTypeNumber
{
public:
    static constexpr QStringView TYPE = u"Currency";
};

} // namespace kelvane
