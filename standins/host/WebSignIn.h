#pragma once

#include <QMap>
#include <QNetworkCookie>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>

class QWebEnginePage;
class QWebEngineProfile;
class QWidget;

namespace kelvane::standin {

/// One web sign-in in a window of its own: it goes to the start address, lets the user sign in, and ends once the
/// site has set the named cookie, with the cookies of that site. Closing the window abandons it.
///
/// Each sign-in has a private profile that keeps nothing on disk, so every sign-in starts signed out.
class WebSignIn : public QObject
{
    Q_OBJECT

public:
    WebSignIn(const QUrl& start, const QString& cookieName, QObject* parent = nullptr);
    ~WebSignIn() override;
    Q_DISABLE_COPY_MOVE(WebSignIn)

    /// Shows the window and loads the start address.
    void start();
    /// Ends without a result, as closing the window does.
    void abandon();

    QWebEnginePage* page() const;
    QWidget* window() const;

Q_SIGNALS:
    /// Once: the site's cookies as "name=value; name=value", or nothing when the sign-in was abandoned.
    void finished(const std::optional<QString>& cookies);

private:
    void cookieAdded(const QNetworkCookie& cookie);
    void cookieRemoved(const QNetworkCookie& cookie);
    bool belongsToSite(const QNetworkCookie& cookie) const;
    void finish(const std::optional<QString>& cookies);
    QString siteCookies() const;

    QUrl _start;
    QString _cookieName;
    QWebEngineProfile* _profile;
    std::unique_ptr<QWidget> _window;
    QWebEnginePage* _page;
    /// By name, domain and path, as a browser keeps them.
    QMap<QString, QNetworkCookie> _cookies;
    bool _signedIn = false;
    bool _done = false;
    /// A cookie set by a script comes with no page load after it.
    QTimer _settle;
};

} // namespace kelvane::standin
