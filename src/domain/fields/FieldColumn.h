#pragma once

#include <QString>

#include <optional>

namespace kelvane {

class KelvaneField;

/// The width and alignment of a field's column in the items grid.
struct FieldColumn
{
    int width = 0;
    /// "left", "center" or "right".
    QString alignment;
};

/// The column of a field whose type, name, length and number settings are known. The result type is that of a
/// calculated field.
FieldColumn fieldColumn(const KelvaneField& field, const std::optional<QString>& resultType);

} // namespace kelvane
