#pragma once

#include "presenters/base/ViewContracts.h"
#include "presenters/files/IHtmlBrowser.h"
#include "ui/navigation/ScreenView.h"

#include <QUrl>

namespace kelvane {

/// The full-screen viewer: it shows an HTML text or loads a web address in a web view that is made only when
/// needed, and hands a file, once, to its presenter to be opened in another program. Its page may go to the web
/// and nowhere else; a link to anything else goes through the program's rule for addresses.
class BrowserView : public kelvane::ScreenView, public IHtmlBrowser, public IContainedView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the main window")
    Q_PROPERTY(bool showsPage READ showsPage NOTIFY dataChanged)
    Q_PROPERTY(bool html READ isHtml NOTIFY dataChanged)
    /// The address or the HTML text.
    Q_PROPERTY(QString content READ content NOTIFY dataChanged)
    /// False once the close button has taken the page away.
    Q_PROPERTY(bool pageAlive READ pageAlive NOTIFY pageAliveChanged)

public:
    explicit BrowserView(QObject* parent = nullptr);

    bool showsPage() const;
    bool isHtml() const;
    const QString& content() const { return _content; }
    bool pageAlive() const { return _pageAlive; }
    bool openRequested() const { return _openRequested; }

    /// The layout has the view and its data: a file is handed out now, once.
    Q_INVOKABLE void shown();
    /// Whether the page may go to this address: the web, or the HTML text itself.
    Q_INVOKABLE bool mayLoad(const QUrl& url) const;
    /// The page followed a link that it may not load: the address goes to the system's handler where the program's
    /// rule for addresses lets it out, and is refused with an alert where it does not.
    Q_INVOKABLE void leave(const QUrl& url);

    void setCloseCallBack(std::function<void()> close) { _closeCallBack = std::move(close); }
    bool optionsButtonVisible() const { return _optionsButtonVisible; }
    void setOptionsButtonVisible(bool visible) { _optionsButtonVisible = visible; }

    // IHtmlBrowser
    void setPresenter(AttachmentViewPresenter* presenter) override { _presenter = presenter; }
    void setData(const AttachmentTypeEnum& kind, const QString& url, const QString& title) override;

    // IContainedView and ScreenView
    bool isFullScreen() const override { return true; }
    QString containedTitle() const override { return _title; }
    QList<BarAction*> containedNavigationContent() const override { return {}; }
    QList<BarAction*> containedActionContent() const override { return {_close}; }
    QString title() const override { return _title; }
    QList<BarAction*> actionContent() const override { return {_close}; }

Q_SIGNALS:
    void dataChanged();
    void pageAliveChanged();

protected:
    QString layoutFile() const override { return u"dialogs/BrowserViewLayout.qml"_qs; }

private:
    AttachmentViewPresenter* _presenter = nullptr;
    const AttachmentTypeEnum* _kind = nullptr;
    QString _content;
    QString _title;
    std::function<void()> _closeCallBack;
    bool _optionsButtonVisible = false;
    bool _openRequested = false;
    bool _pageAlive = true;
    BarAction* _close;
};

} // namespace kelvane
