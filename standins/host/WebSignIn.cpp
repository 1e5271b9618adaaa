#include "host/WebSignIn.h"

#include <QCloseEvent>
#include <QVBoxLayout>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWidget>

using namespace std::chrono_literals;

namespace kelvane::standin {
namespace {

/// The sign-in window: closing it is how the user gives up.
class SignInWindow : public QWidget
{
public:
    explicit SignInWindow(std::function<void()> closed)
        : _closed(std::move(closed))
    {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        if (_closed)
            _closed();
    }

private:
    std::function<void()> _closed;
};

QString cookieKey(const QNetworkCookie& cookie)
{
    return QString::fromUtf8(cookie.name()) + u'\n' + cookie.domain() + u'\n' + cookie.path();
}

} // namespace

WebSignIn::WebSignIn(const QUrl& start, const QString& cookieName, QObject* parent)
    : QObject(parent)
    , _start(start)
    , _cookieName(cookieName)
    , _profile(new QWebEngineProfile(this))
{
    auto* window = new SignInWindow([this] { abandon(); });
    _window.reset(window);
    window->setWindowTitle(QStringLiteral("Sign in – %1").arg(start.host()));
    window->resize(480, 640);
    auto* view = new QWebEngineView(window);
    _page = new QWebEnginePage(_profile, view);
    view->setPage(_page);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);

    QWebEngineCookieStore* store = _profile->cookieStore();
    connect(store, &QWebEngineCookieStore::cookieAdded, this, &WebSignIn::cookieAdded);
    connect(store, &QWebEngineCookieStore::cookieRemoved, this, &WebSignIn::cookieRemoved);
    connect(_page, &QWebEnginePage::loadFinished, this, [this] {
        if (_signedIn)
            finish(siteCookies());
    });
    connect(_page, &QWebEnginePage::windowCloseRequested, this, &WebSignIn::abandon);
    _settle.setSingleShot(true);
    _settle.setInterval(1s);
    connect(&_settle, &QTimer::timeout, this, [this] { finish(siteCookies()); });
}

WebSignIn::~WebSignIn()
{
    // The page must go before its profile.
    _window.reset();
}

void WebSignIn::start()
{
    _window->show();
    _page->load(_start);
}

void WebSignIn::abandon()
{
    finish(std::nullopt);
}

QWebEnginePage* WebSignIn::page() const
{
    return _page;
}

QWidget* WebSignIn::window() const
{
    return _window.get();
}

void WebSignIn::cookieAdded(const QNetworkCookie& cookie)
{
    if (!belongsToSite(cookie))
        return;
    _cookies.insert(cookieKey(cookie), cookie);
    if (QString::fromUtf8(cookie.name()) == _cookieName && !_signedIn) {
        // The page that set it is still loading; its other cookies come with it.
        _signedIn = true;
        _settle.start();
    }
}

void WebSignIn::cookieRemoved(const QNetworkCookie& cookie)
{
    _cookies.remove(cookieKey(cookie));
}

bool WebSignIn::belongsToSite(const QNetworkCookie& cookie) const
{
    QString domain = cookie.domain();
    if (domain.startsWith(u'.'))
        domain.remove(0, 1);
    const QString host = _start.host();
    const bool domainMatches = domain.isEmpty() || host.compare(domain, Qt::CaseInsensitive) == 0
        || host.endsWith(u'.' + domain, Qt::CaseInsensitive);
    const QString path = _start.path().isEmpty() ? QStringLiteral("/") : _start.path();
    const QString cookiePath = cookie.path().isEmpty() ? QStringLiteral("/") : cookie.path();
    const bool pathMatches = path == cookiePath
        || (path.startsWith(cookiePath) && (cookiePath.endsWith(u'/') || path.at(cookiePath.size()) == u'/'));
    return domainMatches && pathMatches;
}

QString WebSignIn::siteCookies() const
{
    QStringList pairs;
    for (const QNetworkCookie& cookie : _cookies)
        pairs.append(QString::fromUtf8(cookie.toRawForm(QNetworkCookie::NameAndValueOnly)));
    return pairs.join(QStringLiteral("; "));
}

void WebSignIn::finish(const std::optional<QString>& cookies)
{
    if (_done)
        return;
    _done = true;
    _settle.stop();
    _window->hide();
    Q_EMIT finished(cookies);
}

} // namespace kelvane::standin
