/*
 * Reports a required text as missing when nothing is left after trimming, and leaves other cases,
 * a value that is not a string among them, to the base type.
 */
#include "domain/fields/KelvaneFieldTypeText.h"

#include "domain/fields/KelvaneField.h"
#include "domain/util/Utilities.h"

namespace kelvane {

FieldValidation KelvaneFieldTypeText::subTypeValidation(const QVariant& value, const KelvaneField& field) const
{
    if (field.required && value.typeId() == QMetaType::QString
        && Utilities::trim(value.toString()).value_or(QString()).isEmpty())
        return FieldValidation(FieldValidationStateEnum::REQUIRED, field.displayName);
    return KelvaneFieldType::subTypeValidation(value, field);
}

} // namespace kelvane
