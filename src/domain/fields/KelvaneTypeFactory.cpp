/*
 * Keeps one object per field type in a map keyed by the type's text and looks fields up in it. The
 * map is filled in the constructor, on the first call of instance(), and is not changed
 * afterwards.
 */
#include "domain/fields/KelvaneTypeFactory.h"

#include "domain/fields/KelvaneField.h"
#include "domain/fields/KelvaneFieldTypeDateTime.h"
#include "domain/fields/KelvaneFieldTypeLookupMulti.h"
#include "domain/fields/KelvaneFieldTypeNumber.h"
#include "domain/fields/KelvaneFieldTypeText.h"
#include "domain/fields/KelvaneFieldTypeValues.h"

namespace kelvane {
namespace {

// A type needs a TYPE of its own: one that merely inherits it would get its parent's key, and the
// later entry would replace the earlier one in the map.
template<typename Type>
std::pair<QString, std::shared_ptr<const KelvaneFieldType>> entry()
{
    return {Type::TYPE.toString(), std::make_shared<const Type>()};
}

} // namespace

KelvaneTypeFactory& KelvaneTypeFactory::instance()
{
    static KelvaneTypeFactory factory;
    return factory;
}

KelvaneTypeFactory::KelvaneTypeFactory()
    : _types({
        entry<KelvaneFieldType>(),
        entry<KelvaneFieldTypeText>(),
        entry<KelvaneFieldTypeNote>(),
        entry<KelvaneFieldTypeBoolean>(),
        entry<KelvaneFieldTypeAllDayEvent>(),
        entry<KelvaneFieldTypeDateTime>(),
        entry<KelvaneFieldTypeNumber>(),
        entry<KelvaneFieldTypeCurrency>(),
        entry<KelvaneFieldTypeChoice>(),
        entry<KelvaneFieldTypeMultiChoice>(),
        entry<KelvaneFieldTypeLookup>(),
        entry<KelvaneFieldTypeUser>(),
        entry<KelvaneFieldTypeLookupMulti>(),
        entry<KelvaneFieldTypeUserMulti>(),
        entry<KelvaneFieldTypeURL>(),
    })
{}

const KelvaneFieldType& KelvaneTypeFactory::getType(const KelvaneField& field) const
{
    if (field.type) {
        if (const auto found = _types.constFind(*field.type); found != _types.cend())
            return **found;
    }
    // The entry for the base type must stay registered, since value() gives a null pointer for a
    // missing key. The reference stays valid after the call because the map still owns the object.
    return *_types.value(KelvaneFieldType::TYPE.toString());
}

} // namespace kelvane
