#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace kelvane {

class KelvaneField;

/// Turns a field's stored text into the text shown for it.
class FormatterBase
{
public:
    virtual ~FormatterBase() = default;

    /// The display text of the stored value, or nothing when the formatter has no form of its own for it; the
    /// caller then shows the stored value. No formatter reads an option.
    virtual std::optional<QString> formatValue(const KelvaneField& field, const std::optional<QString>& value,
                                               const QVariantMap& options) const = 0;
};

} // namespace kelvane
