/*
 * Turns an attribute map into the list of name and text pairs for an item write, one for each
 * attribute.
 */
#include "data/writes/ItemValues.h"

namespace kelvane {

KelvaneItemValues toItemValues(const Attributes& attributes)
{
    KelvaneItemValues values;
    values.reserve(attributes.size());
    for (auto entry = attributes.cbegin(); entry != attributes.cend(); ++entry)
        values.append({entry.key(), entry.value().isNull() ? QString() : entry.value().toString()});
    return values;
}

} // namespace kelvane
