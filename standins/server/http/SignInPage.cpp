/*
 * Shows a sign-in form, checks what it posts and, on success, opens a session and redirects back.
 * The return address travels in the query of the form's own action, so it survives the POST and
 * each failed attempt. Accounts and sessions come from the shared state, and the model is not
 * touched.
 */
#include "server/http/SignInPage.h"

#include <QUrl>

namespace kelvane::standin {
namespace {

// Only a path on this server may be gone back to, so the page cannot send anyone elsewhere.
QString safeReturn(const QString& target)
{
    // Browsers read "//host" as another host and treat a backslash like a slash. So "/sites/a" is
    // kept, while "//host/a" or an empty target becomes "/".
    if (!target.startsWith(u'/') || target.startsWith(u"//") || target.contains(u'\\'))
        return QStringLiteral("/");
    return target;
}

} // namespace

bool SignInPage::isPagePath(const QString& path)
{
    return path.compare(u"/_forms/default.aspx", Qt::CaseInsensitive) == 0
        || path.compare(u"/_layouts/login.aspx", Qt::CaseInsensitive) == 0;
}

QByteArray SignInPage::page(const QString& action, const QString& message)
{
    QString html = QStringLiteral(
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Sign In</title></head><body>"
        "<form id=\"signin\" method=\"post\" action=\"%1\">"
        "<p>%2</p>"
        "<label for=\"username\">User name</label><input type=\"text\" id=\"username\" name=\"username\" />"
        "<label for=\"password\">Password</label><input type=\"password\" id=\"password\" name=\"password\" />"
        "<input type=\"submit\" id=\"submit\" value=\"Sign In\" />"
        "</form></body></html>");
    // Both values go in through one arg call. The action holds escapes such as "%2F", and a
    // second, chained call would take the "%2" in them for its placeholder.
    return html.arg(action.toHtmlEscaped(), message.toHtmlEscaped()).toUtf8();
}

void SignInPage::handle(ServerState& state, const httplib::Request& request, httplib::Response& response)
{
    const QString back = safeReturn(QString::fromStdString(request.get_param_value("ReturnUrl")));
    const QString action = QString::fromStdString(request.path) + QStringLiteral("?ReturnUrl=")
        + QString::fromUtf8(QUrl::toPercentEncoding(back));
    if (request.method != "POST") {
        response.set_content(page(action).toStdString(), "text/html; charset=utf-8");
        return;
    }
    const auto account = state.authenticator.checkPassword(QString::fromStdString(request.get_param_value("username")),
                                                           QString::fromStdString(request.get_param_value("password")));
    if (!account) {
        // A failed attempt gets the form again with a message, and no cookie is set.
        response.set_content(page(action, QStringLiteral("The user name or password is incorrect.")).toStdString(),
                             "text/html; charset=utf-8");
        return;
    }
    // Secure is added only under HTTPS, since browsers generally do not send such a cookie back
    // over plain HTTP.
    const QString cookie = state.authenticator.cookieName() + u'=' + state.sessions.open(account->login)
        + QStringLiteral("; path=/; HttpOnly") + (state.https ? QStringLiteral("; Secure") : QString());
    response.set_header("Set-Cookie", cookie.toStdString());
    response.status = 302;
    response.set_header("Location", back.toStdString());
}

} // namespace kelvane::standin
