#pragma once

#include "domain/fields/KelvaneField.h"

namespace kelvane {

/// What a tap on a read-only row of the item screen does.
enum class FieldFormatTypeEnum { NORMAL = 0, HTML_CONTENT = 1, NONE = 2, URL = 3 };

/// One read-only row of the item screen: the field's display name and its value formatted by its type.
struct FieldsViewCellData
{
    QString fieldName;
    QString fieldValue;
    FieldFormatTypeEnum fieldType = FieldFormatTypeEnum::NORMAL;
    KelvaneFieldPtr field;
    QString label = QStringLiteral(" ");
};

} // namespace kelvane
