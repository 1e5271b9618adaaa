#include "sharepoint/answers/WebAnswers.h"
#include "sharepoint/requests/MetadataRequests.h"
#include "sharepoint/soap/ListDefinitionRead.h"
#include "sharepoint/soap/SharePointService.h"
#include "sharepoint/soap/SoapCore.h"

// Webs, lists and list definitions. Each operation builds its request, sends it through the core and reads the
// answer into records.

namespace kelvane {
namespace {

bool withHidden(const ServiceContextPtr& context)
{
    return context && context->retriveHidden();
}

SoapCall websCall(const char* operation, QString parameters = {})
{
    return {.service = QStringLiteral("Webs"),
            .operation = QString::fromLatin1(operation),
            .parameters = std::move(parameters)};
}

} // namespace

void SharePointService::getRootWeb(const KelvaneSitePtr& site, Callback<KelvaneWebPtr> success, ServiceError error,
                                   ServiceContextPtr context)
{
    getWeb(KelvaneWeb::placeholder(site), std::nullopt, std::move(success), std::move(error), std::move(context));
}

void SharePointService::getWeb(const KelvaneWebPtr& web, const std::optional<QString>& webUrl,
                               Callback<KelvaneWebPtr> success, ServiceError error, ServiceContextPtr)
{
    _core->call(
        web, websCall("GetWeb", getWebParameters(webUrl)),
        [web, success](const XmlElement& answer) { success(readWeb(answer, web)); }, std::move(error));
}

void SharePointService::getWebCollection(const KelvaneWebPtr& web, Callback<QList<KelvaneWebPtr>> success,
                                         ServiceError error, ServiceContextPtr)
{
    _core->call(
        web, websCall("GetWebCollection"),
        [web, success](const XmlElement& answer) { success(readWebCollection(answer, web)); }, std::move(error));
}

void SharePointService::getListCollection(const KelvaneWebPtr& web, Callback<QList<KelvaneListPtr>> success,
                                          ServiceError error, ServiceContextPtr context)
{
    const SoapCall call{.service = QStringLiteral("Lists"), .operation = QStringLiteral("GetListCollection")};
    _core->call(
        web, call,
        [web, success, hidden = withHidden(context)](const XmlElement& answer) {
            success(readListCollection(answer, web, hidden));
        },
        std::move(error));
}

void SharePointService::getList(const KelvaneWebPtr& web, const std::optional<QString>& listName,
                                Callback<KelvaneListPtr> success, ServiceError error, ServiceContextPtr context)
{
    ListDefinitionRead::start(*_core, web, listName, withHidden(context), std::move(success), std::move(error));
}

} // namespace kelvane
