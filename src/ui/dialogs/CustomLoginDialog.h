#pragma once

#include "presenters/signin/IOffice365LoginView.h"

#include <QObject>

namespace kelvane {

/// The Office 365 sign-in, which draws nothing here: the native host runs the web sign-in in a window of its own
/// and hands back the site's cookies once the claims cookie is set, or tells that the window was closed.
class CustomLoginDialog : public QObject, public IOffice365LoginView
{
    Q_OBJECT

public:
    /// The name of the cookie that ends the sign-in.
    static inline const QString COOKIE_NAME = QStringLiteral("FedAuth");

    explicit CustomLoginDialog(QObject* parent = nullptr);

    void setPresenter(Office365LoginPresenter* presenter) override { _presenter = presenter; }
    void setUrl(const QString& url) override { _url = url; }
    /// Asks the host for the sign-in at the address.
    void show() override;
    /// The window is the host's: nothing to close here.
    void close() override {}

private:
    Office365LoginPresenter* _presenter = nullptr;
    QString _url;
};

} // namespace kelvane
