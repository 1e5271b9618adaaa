/*
 * Gets the service from the current application scope and gives each service a SOAP core of its
 * own.
 */
#include "sharepoint/soap/SharePointService.h"

#include "base/ApplicationScope.h"
#include "sharepoint/soap/SoapCore.h"

namespace kelvane {

SharePointService& SharePointService::getInstance()
{
    return ApplicationScope::current().instance<SharePointService>();
}

SharePointService::SharePointService()
    : _core(std::make_unique<SoapCore>())
{}

// Defined here because deleting the core needs the complete SoapCore type, which the header only
// declares.
SharePointService::~SharePointService() = default;

} // namespace kelvane
