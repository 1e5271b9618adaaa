#include "sharepoint/answers/UserGroupAnswers.h"
#include "sharepoint/requests/MetadataRequests.h"
#include "sharepoint/soap/SharePointService.h"
#include "sharepoint/soap/SoapCore.h"

// Users and groups of a web or of the site collection, in the directory namespace.

namespace kelvane {
namespace {

SoapCall userGroupCall(const char* operation, QString parameters = {})
{
    return {.service = QStringLiteral("UserGroup"),
            .operation = QString::fromLatin1(operation),
            .parameters = std::move(parameters),
            .namespaceUri = QString::fromLatin1(soapns::directory)};
}

void readUsersOf(SoapCore& core, const KelvaneWebPtr& web, const SoapCall& call, Callback<QList<KelvaneUser>> success,
                 ServiceError error)
{
    core.call(
        web, call, [success](const XmlElement& answer) { success(readUsers(answer)); }, std::move(error));
}

void readGroupsOf(SoapCore& core, const KelvaneWebPtr& web, const SoapCall& call, Callback<QList<KelvaneGroup>> success,
                  ServiceError error)
{
    core.call(
        web, call, [success](const XmlElement& answer) { success(readGroups(answer)); }, std::move(error));
}

} // namespace

void SharePointService::getUserCollectionFromWeb(const KelvaneWebPtr& web, Callback<QList<KelvaneUser>> success,
                                                 ServiceError error, ServiceContextPtr)
{
    readUsersOf(*_core, web, userGroupCall("GetUserCollectionFromWeb"), std::move(success), std::move(error));
}

void SharePointService::getUserCollectionFromSite(const KelvaneWebPtr& web, Callback<QList<KelvaneUser>> success,
                                                  ServiceError error, ServiceContextPtr)
{
    readUsersOf(*_core, web, userGroupCall("GetUserCollectionFromSite"), std::move(success), std::move(error));
}

void SharePointService::getUserCollectionFromGroup(const KelvaneWebPtr& web, const KelvaneGroup& group,
                                                   Callback<QList<KelvaneUser>> success, ServiceError error,
                                                   ServiceContextPtr)
{
    readUsersOf(*_core, web, userGroupCall("GetUserCollectionFromGroup", groupNameParameters(group.name)),
                std::move(success), std::move(error));
}

void SharePointService::getGroupCollectionFromWeb(const KelvaneWebPtr& web, Callback<QList<KelvaneGroup>> success,
                                                  ServiceError error, ServiceContextPtr)
{
    readGroupsOf(*_core, web, userGroupCall("GetGroupCollectionFromWeb"), std::move(success), std::move(error));
}

void SharePointService::getGroupCollectionFromSite(const KelvaneWebPtr& web, Callback<QList<KelvaneGroup>> success,
                                                   ServiceError error, ServiceContextPtr)
{
    readGroupsOf(*_core, web, userGroupCall("GetGroupCollectionFromSite"), std::move(success), std::move(error));
}

} // namespace kelvane
