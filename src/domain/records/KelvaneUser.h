#pragma once

#include "domain/records/KelvaneElement.h"

namespace kelvane {

/// A user of a web or site collection, with the texts of the server's user element unconverted.
struct KelvaneUser
{
    KelvaneUser() = default;
    explicit KelvaneUser(const Attributes& attributes);

    std::optional<QString> ID;
    std::optional<QString> sid;
    /// The display name, by which lists of users are sorted.
    std::optional<QString> name;
    std::optional<QString> loginName;
    std::optional<QString> email;
    std::optional<QString> notes;
    /// "True" or "False", as the server writes it.
    std::optional<QString> isSiteAdmin;
    std::optional<QString> isDomainGroup;
    /// Read among the web's users.
    bool inWeb = false;
    /// Read among the site collection's users.
    bool inSite = false;
    /// The group whose members this user was read among.
    std::optional<QString> groupName;
};

/// A group of a site collection, with the texts of the server's group element.
struct KelvaneGroup
{
    KelvaneGroup() = default;
    explicit KelvaneGroup(const Attributes& attributes);

    std::optional<QString> ID;
    /// Lists of groups are sorted by it; it names the group when its members are read.
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> type;
    std::optional<QString> ownerID;
    std::optional<QString> ownerIsUser;
};

} // namespace kelvane
