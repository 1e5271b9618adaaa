/*
 * Keeps the fixed table of SOAP operations and looks entries up in it. The table is built once, on
 * the first call of operations(), and is not changed afterwards, so the pointers that find returns
 * stay valid while the program runs. Both lookups walk the same table, which makes it the one
 * place where a service or an operation is added.
 */
#include "server/soap/OperationTable.h"

#include "server/soap/Namespaces.h"

#include <vector>

namespace kelvane::standin {
namespace {

// Takes plain literals to keep the table short; they are read as Latin-1, which is enough for
// these ASCII names.
QStringList names(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* name : list)
        result << QString::fromLatin1(name);
    return result;
}

const std::vector<OperationInfo>& operations()
{
    // The language runs this initializer once even when several threads make the first call
    // together.
    static const std::vector<OperationInfo> table = [] {
        const QString webs = QStringLiteral("Webs");
        const QString lists = QStringLiteral("Lists");
        const QString views = QStringLiteral("Views");
        const QString users = QStringLiteral("UserGroup");
        const QString login = QStringLiteral("Authentication");
        const QStringList itemQuery =
            names({"listName", "viewName", "query", "viewFields", "rowLimit", "queryOptions", "webID"});
        // The number counts required parameters from the front, so the optional ones have to stand
        // last. GetListContentTypes has 1 and can go without contentTypeId, while
        // GetListContentType has 2 and needs both. Rows that end at the number keep anonymous at
        // false; Login and Mode set it, since a client calls them before it has a session.
        return std::vector<OperationInfo>{
            {webs, QStringLiteral("GetWeb"), ns::soap, names({"webUrl"}), 1},
            {webs, QStringLiteral("GetWebCollection"), ns::soap, {}, 0},
            {lists, QStringLiteral("GetListCollection"), ns::soap, {}, 0},
            {lists, QStringLiteral("GetList"), ns::soap, names({"listName"}), 1},
            {lists, QStringLiteral("GetListContentTypes"), ns::soap, names({"listName", "contentTypeId"}), 1},
            {lists, QStringLiteral("GetListContentType"), ns::soap, names({"listName", "contentTypeId"}), 2},
            {lists, QStringLiteral("GetListItems"), ns::soap, itemQuery, 1},
            {lists, QStringLiteral("GetListItemChangesSinceToken"), ns::soap,
             names({"listName", "viewName", "query", "viewFields", "rowLimit", "queryOptions", "changeToken",
                    "contains"}),
             1},
            {lists, QStringLiteral("UpdateListItems"), ns::soap, names({"listName", "updates"}), 2},
            {lists, QStringLiteral("AddDiscussionBoardItem"), ns::soap, names({"listName", "message"}), 2},
            {lists, QStringLiteral("AddAttachment"), ns::soap,
             names({"listName", "listItemID", "fileName", "attachment"}), 4},
            {lists, QStringLiteral("DeleteAttachment"), ns::soap, names({"listName", "listItemID", "url"}), 3},
            {lists, QStringLiteral("CheckInFile"), ns::soap, names({"pageUrl", "comment", "CheckinType"}), 1},
            {lists, QStringLiteral("CheckOutFile"), ns::soap, names({"pageUrl", "checkoutToLocal", "lastmodified"}), 1},
            {lists, QStringLiteral("UndoCheckOut"), ns::soap, names({"pageUrl"}), 1},
            {views, QStringLiteral("GetViewCollection"), ns::soap, names({"listName"}), 1},
            {views, QStringLiteral("GetView"), ns::soap, names({"listName", "viewName"}), 1},
            {users, QStringLiteral("GetUserCollectionFromWeb"), ns::directory, {}, 0},
            {users, QStringLiteral("GetUserCollectionFromSite"), ns::directory, {}, 0},
            {users, QStringLiteral("GetUserCollectionFromGroup"), ns::directory, names({"groupName"}), 1},
            {users, QStringLiteral("GetGroupCollectionFromWeb"), ns::directory, {}, 0},
            {users, QStringLiteral("GetGroupCollectionFromSite"), ns::directory, {}, 0},
            {login, QStringLiteral("Login"), ns::soap, names({"username", "password"}), 2, true},
            {login, QStringLiteral("Mode"), ns::soap, {}, 0, true},
        };
    }();
    return table;
}

} // namespace

// With "lists" and "GetList" this finds the entry, with "Lists" and "getlist" it returns null. The
// first match wins, so a second row with the same service and name would never be reached.
const OperationInfo* OperationTable::find(const QString& service, const QString& operation)
{
    for (const OperationInfo& info : operations())
        if (info.service.compare(service, Qt::CaseInsensitive) == 0 && info.name == operation)
            return &info;
    return nullptr;
}

// Lets a caller tell an unknown service from a known one that lacks the operation, as find returns
// null for both. A service exists here only through its rows in the table.
bool OperationTable::isService(const QString& service)
{
    for (const OperationInfo& info : operations())
        if (info.service.compare(service, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace kelvane::standin
