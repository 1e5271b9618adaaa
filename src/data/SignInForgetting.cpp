#include "data/SignInForgetting.h"

#include "sharepoint/http/HttpClient.h"
#include "sharepoint/http/HttpSessions.h"
#include "sharepoint/soap/SharePointService.h"
#include "sharepoint/soap/SoapCore.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QUrl>

namespace kelvane::datamanager {

void forgetSignIn(const KelvaneSite& site)
{
    if (!site.url || site.url->isEmpty())
        return;
    const QString url = *site.url;

    SharePointService::getInstance().core().endSession(site);
    if (site.authMethod == ServiceAuthenticationMethodEnum::Office365)
        HttpClient::associateCookie(url, std::nullopt);

    // Every manager shares one cookie store; any of them reaches it.
    auto& sessions = HttpSessions::instance();
    if (auto* jar = sessions.manager(HttpSessions::hostKey(url), QString()).cookieJar())
        for (const QNetworkCookie& cookie : jar->cookiesForUrl(QUrl(url)))
            jar->deleteCookie(cookie);
}

} // namespace kelvane::datamanager
