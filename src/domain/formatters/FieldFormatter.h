#pragma once

#include "domain/formatters/FormatterBase.h"

#include <QHash>

#include <memory>

namespace kelvane {

class KelvaneItem;

/// Chooses the formatter of a field by its type and formats the field's stored values with it.
///
/// Formatters hold no state, so one of each serves every run of the program; their texts are read at each call.
class FieldFormatter
{
public:
    static FieldFormatter& getInstance();

    /// The display text of a stored value. A calculated field is formatted by its result type, without the
    /// server's prefix ("float;#12.5"); a type without a formatter shows the stored text.
    std::optional<QString> getFormattedValue(const KelvaneField& field, const std::optional<QString>& value,
                                             const QVariantMap& options = {}) const;

    /// The options for showing the field's value of this item: `dayAloneOption` where the item holds the field's
    /// date as a day alone although the field has a time (an all-day event's start and end).
    static QVariantMap optionsFor(const KelvaneField& field, const KelvaneItem& item);
    static inline const QString dayAloneOption = QStringLiteral("dayAlone");

private:
    FieldFormatter();

    const FormatterBase* formatterOf(const std::optional<QString>& type) const;

    QHash<QString, std::shared_ptr<const FormatterBase>> _formatters;
};

} // namespace kelvane
