#pragma once

#include "domain/enums/Enum.h"
#include "domain/fields/KelvaneField.h"

namespace kelvane {

/// One read-only row of the item screen: the field's display name and its value formatted by its type.
struct FieldsViewCellData
{
    QString fieldName;
    QString fieldValue;
    /// What a tap on the row does.
    const FieldFormatTypeEnum* fieldType = &FieldFormatTypeEnum::NORMAL;
    KelvaneFieldPtr field;
    QString label = QStringLiteral(" ");
};

} // namespace kelvane
