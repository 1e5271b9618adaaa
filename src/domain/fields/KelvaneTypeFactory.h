#pragma once

#include "domain/fields/KelvaneFieldType.h"

#include <QHash>

#include <memory>

namespace kelvane {

/// Hands out the one shared type object of a field's type text.
///
/// The types hold no state, so one factory serves every run of the program.
class KelvaneTypeFactory
{
public:
    static KelvaneTypeFactory& instance();

    /// The type registered for the field's type text; the base type for a text without one, or no text.
    const KelvaneFieldType& getType(const KelvaneField& field) const;

private:
    KelvaneTypeFactory();

    QHash<QString, std::shared_ptr<const KelvaneFieldType>> _types;
};

} // namespace kelvane
