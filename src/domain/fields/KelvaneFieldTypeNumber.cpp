/*
 * Converts numbers between the form an item stores and the form shown, and checks the shown form
 * against the field's bounds. For a percentage field getValue multiplies by 100 and setValue
 * divides by it, so the two must change together. Validation works on the shown form, which is why
 * the bounds are scaled the same way before they are compared.
 */
#include "domain/fields/KelvaneFieldTypeNumber.h"

#include "domain/fields/KelvaneField.h"
#include "domain/records/KelvaneItem.h"

#include <cmath>

namespace kelvane {
namespace {

/// The number that a value holds; a text is no number here.
std::optional<double> numberOf(const QVariant& value)
{
    // The type is checked before converting because QVariant would also turn a text such as "12"
    // into a double.
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toDouble();
    default:
        return std::nullopt;
    }
}

/// A bound that is no number bounds nothing: it would turn every value away.
std::optional<double> scaled(std::optional<double> bound, const KelvaneField& field)
{
    if (bound && std::isnan(*bound))
        return std::nullopt;
    // A stored bound of 0.5 becomes 50, so that it can be compared with a shown value such as 25.
    if (bound && field.percentage)
        return *bound * 100;
    return bound;
}

} // namespace

QVariant KelvaneFieldTypeNumber::getValue(const KelvaneItem& item, const KelvaneField& field) const
{
    const std::optional<double> number = item.getNumberFieldValue(field.attributeName);
    if (!number)
        return {};
    return field.percentage ? *number * 100 : *number;
}

void KelvaneFieldTypeNumber::setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const
{
    const std::optional<double> number = numberOf(value);
    // What is no number is handed to the item as it came, without scaling, and the item's setter
    // decides what becomes of it.
    if (!number) {
        item.setNumberFieldValue(field.attributeName, value);
        return;
    }
    item.setNumberFieldValue(field.attributeName, field.percentage ? *number / 100 : *number);
}

FieldValidation KelvaneFieldTypeNumber::subTypeValidation(const QVariant& value, const KelvaneField& field) const
{
    const std::optional<double> min = scaled(field.minValue(), field);
    const std::optional<double> max = scaled(field.maxValue(), field);
    // With nothing to compare, the base type alone decides.
    if (!value.isValid() || (!min && !max))
        return KelvaneFieldType::subTypeValidation(value, field);

    // A value that is no number is outside every range.
    const double number = numberOf(value).value_or(std::nan(""));
    const auto custom = [&](const char* key, QVariantList parameters) {
        return FieldValidation(FieldValidationStateEnum::CUSTOM, field.displayName, QString::fromLatin1(key),
                               std::move(parameters));
    };
    if (min && max) {
        // Each range test asks whether the value is inside. A comparison with not-a-number is
        // false, so such a value falls through to the error; a test for being outside would let it
        // pass.
        if (*min <= number && number <= *max)
            return KelvaneFieldType::subTypeValidation(value, field);
        // The message parameters go in a fixed order, the value first and then its bounds. A
        // percentage field with stored bounds 0.25 and 0.5 turns 60 away with 60, 25 and 50.
        return custom("validation.number.between", {number, *min, *max});
    }
    if (min) {
        if (number >= *min)
            return KelvaneFieldType::subTypeValidation(value, field);
        return custom("validation.number.rangeMin", {number, *min});
    }
    if (number <= *max)
        return KelvaneFieldType::subTypeValidation(value, field);
    return custom("validation.number.rangeMax", {number, *max});
}

} // namespace kelvane
