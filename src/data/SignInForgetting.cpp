/*
 * Ends the site's session, then drops the cookies held for its address; a site without an address
 * is left untouched.
 */
#include "data/SignInForgetting.h"

#include "sharepoint/http/HttpClient.h"
#include "sharepoint/http/HttpSessions.h"
#include "sharepoint/soap/SharePointService.h"
#include "sharepoint/soap/SoapCore.h"

namespace kelvane::datamanager {

void forgetSignIn(const KelvaneSite& site)
{
    if (!site.url || site.url->isEmpty())
        return;
    const QString url = *site.url;

    SharePointService::getInstance().core().endSession(site);
    // Giving no cookie clears the association, which is made only for this sign-in method.
    if (site.authMethod == ServiceAuthenticationMethodEnum::Office365)
        HttpClient::associateCookie(url, std::nullopt);

    HttpSessions::instance().forgetCookies(url);
}

} // namespace kelvane::datamanager
