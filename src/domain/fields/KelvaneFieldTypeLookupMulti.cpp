/*
 * Reads, writes and checks fields that hold several lookup values, be they items or people. Both
 * types go through the same pair of item accessors under the field's attribute name and share
 * validateMulti. They differ only in reading, where the label of a person is passed through
 * Utilities::personName.
 */
#include "domain/fields/KelvaneFieldTypeLookupMulti.h"

#include "domain/fields/KelvaneField.h"
#include "domain/records/KelvaneItem.h"
#include "domain/util/Utilities.h"

namespace kelvane {
namespace {

/// The empty text that stands for an absent attribute, or a list without values.
bool holdsNoValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isEmpty();
    case QMetaType::QVariantList:
        return value.toList().isEmpty();
    default:
        // The id of a custom type is only given out at run time, so it cannot be a case label and
        // is compared here instead. An invalid variant, or a value of another type, ends in false
        // and is not reported as REQUIRED.
        if (value.metaType() == QMetaType::fromType<KelvaneLookUpValues>())
            return value.value<KelvaneLookUpValues>().isEmpty();
        return false;
    }
}

FieldValidation validateMulti(const QVariant& value, const KelvaneField& field)
{
    if (field.required && holdsNoValue(value))
        return FieldValidation(FieldValidationStateEnum::REQUIRED, field.displayName);
    return FieldValidation(FieldValidationStateEnum::VALIDATED, field.displayName);
}

} // namespace

QVariant KelvaneFieldTypeLookupMulti::getValue(const KelvaneItem& item, const KelvaneField& field) const
{
    return item.getLookupMultiFieldValue(field.attributeName);
}

void KelvaneFieldTypeLookupMulti::setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const
{
    item.setLookupMultiFieldValue(field.attributeName, value);
}

FieldValidation KelvaneFieldTypeLookupMulti::subTypeValidation(const QVariant& value, const KelvaneField& field) const
{
    return validateMulti(value, field);
}

QVariant KelvaneFieldTypeUserMulti::getValue(const KelvaneItem& item, const KelvaneField& field) const
{
    const QVariant value = item.getLookupMultiFieldValue(field.attributeName);
    // The empty text of an absent attribute must leave here unchanged: value() would turn it into
    // an empty list and the caller could no longer tell the two apart.
    if (value.metaType() != QMetaType::fromType<KelvaneLookUpValues>())
        return value;
    // This list is a copy, so the new labels reach the caller but not the item. A person without a
    // label stays without one.
    auto people = value.value<KelvaneLookUpValues>();
    for (KelvaneLookUpValue& person : people)
        if (person.label)
            person.label = Utilities::personName(*person.label);
    return QVariant::fromValue(people);
}

void KelvaneFieldTypeUserMulti::setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const
{
    item.setLookupMultiFieldValue(field.attributeName, value);
}

FieldValidation KelvaneFieldTypeUserMulti::subTypeValidation(const QVariant& value, const KelvaneField& field) const
{
    return validateMulti(value, field);
}

} // namespace kelvane
