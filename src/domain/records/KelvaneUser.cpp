/*
 * Fills user and group records from attribute maps, reading every member through one helper so
 * that missing attributes stay empty optionals.
 */
#include "domain/records/KelvaneUser.h"

namespace kelvane {

namespace {

std::optional<QString> text(const Attributes& attributes, const char16_t* key)
{
    const auto found = attributes.constFind(QString::fromUtf16(key));
    // A value of another type counts as absent instead of being converted, while an empty string
    // is kept.
    if (found == attributes.cend() || found->typeId() != QMetaType::QString)
        return std::nullopt;
    return found->toString();
}

} // namespace

// Where the user was read (inWeb, inSite, groupName) is not in the attributes and keeps its
// defaults here.
KelvaneUser::KelvaneUser(const Attributes& attributes)
    : ID(text(attributes, u"ID"))
    , sid(text(attributes, u"Sid"))
    , name(text(attributes, u"Name"))
    , loginName(text(attributes, u"LoginName"))
    , email(text(attributes, u"Email"))
    , notes(text(attributes, u"Notes"))
    , isSiteAdmin(text(attributes, u"IsSiteAdmin"))
    , isDomainGroup(text(attributes, u"IsDomainGroup"))
{}

KelvaneGroup::KelvaneGroup(const Attributes& attributes)
    : ID(text(attributes, u"ID"))
    , name(text(attributes, u"Name"))
    , description(text(attributes, u"Description"))
    , type(text(attributes, u"Type"))
    , ownerID(text(attributes, u"OwnerID"))
    , ownerIsUser(text(attributes, u"OwnerIsUser"))
{}

} // namespace kelvane
