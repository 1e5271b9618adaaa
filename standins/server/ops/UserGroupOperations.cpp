/*
 * Answers the user and group queries of the directory service. Each public function picks its
 * records from the site model as a list of pointers and hands it to writeUsers or writeGroups,
 * which turn it into attributes under the element that collection makes. The records are only
 * read, and the pointers are used up before the call returns.
 */
#include "server/ops/Operations.h"
#include "server/util/Xml.h"

namespace kelvane::standin {
namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// The answer repeats the operation's name inside its Result before the collection.
pugi::xml_node collection(OperationContext& context, const char* name)
{
    // Applies to the whole document when it is printed, not just to the elements added below.
    context.answer.useSingleQuotes();
    // For GetUserCollectionFromWeb the path is GetUserCollectionFromWebResult,
    // GetUserCollectionFromWeb, then Users.
    return context.answer.result().append_child(utf8(context.request.operation().name).c_str()).append_child(name);
}

// The Users element is made before the loop, so an empty list still gives an empty collection.
void writeUsers(OperationContext& context, const std::vector<const UserRecord*>& users)
{
    pugi::xml_node node = collection(context, "Users");
    for (const UserRecord* user : users) {
        pugi::xml_node element = node.append_child("User");
        setAttribute(element, QStringLiteral("ID"), QString::number(user->id));
        // The last part follows from the id, so users with different ids get different Sids: id 7
        // ends in 1007.
        setAttribute(element, QStringLiteral("Sid"),
                     QStringLiteral("S-1-5-21-2127521184-1604012920-1887927527-%1").arg(1000 + user->id));
        setAttribute(element, QStringLiteral("Name"), user->name);
        setAttribute(element, QStringLiteral("LoginName"), user->loginName);
        setAttribute(element, QStringLiteral("Email"), user->email);
        setAttribute(element, QStringLiteral("Notes"), user->notes);
        setAttribute(element, QStringLiteral("IsSiteAdmin"), flag(user->isSiteAdmin));
        setAttribute(element, QStringLiteral("IsDomainGroup"), flag(user->isDomainGroup));
        setAttribute(element, QStringLiteral("Flags"), QStringLiteral("0"));
    }
}

void writeGroups(OperationContext& context, const std::vector<const GroupRecord*>& groups)
{
    pugi::xml_node node = collection(context, "Groups");
    for (const GroupRecord* group : groups) {
        pugi::xml_node element = node.append_child("Group");
        setAttribute(element, QStringLiteral("ID"), QString::number(group->id));
        setAttribute(element, QStringLiteral("Name"), group->name);
        setAttribute(element, QStringLiteral("Description"), group->description);
        setAttribute(element, QStringLiteral("OwnerID"), QString::number(group->ownerId));
        setAttribute(element, QStringLiteral("OwnerIsUser"), flag(group->ownerIsUser));
    }
}

// The pointers lead into site.users itself, so they hold only while that container is left
// unchanged.
std::vector<const UserRecord*> allUsers(const SiteModel& site)
{
    std::vector<const UserRecord*> users;
    for (const UserRecord& user : site.users)
        users.push_back(&user);
    return users;
}

} // namespace

void getUserCollectionFromWeb(OperationContext& context)
{
    writeUsers(context, context.site.usersOf(context.web));
}

void getUserCollectionFromSite(OperationContext& context)
{
    writeUsers(context, allUsers(context.site));
}

void getUserCollectionFromGroup(OperationContext& context)
{
    // The lookup comes before anything is added to the answer, so an unknown name throws with no
    // collection started.
    const GroupRecord* group = context.site.group(context.request.text(QStringLiteral("groupName")));
    if (!group)
        throw SoapFault{.errorString = QStringLiteral("Group cannot be found."),
                        .errorCode = QStringLiteral("0x80131600")};
    std::vector<const UserRecord*> members;
    // An id that no longer matches a user is skipped, so the answer can hold fewer users than the
    // group has ids.
    for (int id : group->memberIds)
        if (const UserRecord* user = context.site.user(id))
            members.push_back(user);
    writeUsers(context, members);
}

void getGroupCollectionFromWeb(OperationContext& context)
{
    writeGroups(context, context.site.groupsOf(context.web));
}

void getGroupCollectionFromSite(OperationContext& context)
{
    std::vector<const GroupRecord*> groups;
    // Bound by reference on purpose: the address of a loop copy would be dangling by the time
    // writeGroups reads it.
    for (const GroupRecord& group : context.site.groups)
        groups.push_back(&group);
    writeGroups(context, groups);
}

} // namespace kelvane::standin
