/*
 * Supplies the pass-through behaviour that derived types override piecemeal: values move between
 * the item's attribute map and the caller without conversion. Validation has a fixed order, the
 * required test first and then the type's own hook.
 */
#include "domain/fields/KelvaneFieldType.h"

#include "domain/fields/KelvaneField.h"
#include "domain/records/KelvaneItem.h"

namespace kelvane {

QVariant KelvaneFieldType::getValue(const KelvaneItem& item, const KelvaneField& field) const
{
    return item.getFieldValue(field.attributeName);
}

void KelvaneFieldType::setValue(KelvaneItem& item, const KelvaneField& field, const QVariant& value) const
{
    storeRaw(item, field, value);
}

FieldValidation KelvaneFieldType::validateValue(const QVariant& value, const KelvaneField& field) const
{
    // Only an invalid variant counts as missing; an empty string is a valid variant and goes on to
    // the type's own test.
    if (field.required && !value.isValid())
        return FieldValidation(FieldValidationStateEnum::REQUIRED, field.displayName);
    return subTypeValidation(value, field);
}

void KelvaneFieldType::setDefaultValue(KelvaneItem& item, const KelvaneField& field) const
{
    // Bypasses the virtual setValue, so a type whose defaults need converting must override this
    // too, as the date type does.
    if (field.defaultValue && !field.defaultValue->isEmpty())
        storeRaw(item, field, *field.defaultValue);
}

FieldValidation KelvaneFieldType::subTypeValidation(const QVariant&, const KelvaneField& field) const
{
    return FieldValidation(FieldValidationStateEnum::VALIDATED, field.displayName);
}

void KelvaneFieldType::storeRaw(KelvaneItem& item, const KelvaneField& field, const QVariant& value)
{
    if (!item.attributes)
        item.attributes = std::make_shared<Attributes>();
    item.attributes->insert(field.attributeName, value);
}

} // namespace kelvane
