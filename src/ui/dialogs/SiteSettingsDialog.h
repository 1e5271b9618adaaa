#pragma once

#include "presenters/base/ViewContracts.h"
#include "presenters/dialogs/ISiteEditorView.h"
#include "ui/navigation/ScreenView.h"

#include <QVariantList>

namespace kelvane {

/// The site editor's content: name, address, sign-in method, domain, user name and password, with Cancel on the
/// left of the bar and Save on the right. The layout writes the inputs' texts back as they are typed.
class SiteSettingsDialog : public kelvane::ScreenView, public ISiteEditorView, public IContainedView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the main window")
    Q_PROPERTY(QString siteName MEMBER _name NOTIFY valuesChanged)
    Q_PROPERTY(QString siteUrl MEMBER _url NOTIFY valuesChanged)
    Q_PROPERTY(QString siteDomain MEMBER _domain NOTIFY valuesChanged)
    Q_PROPERTY(QString siteUser MEMBER _user NOTIFY valuesChanged)
    Q_PROPERTY(QString sitePassword MEMBER _password NOTIFY valuesChanged)
    /// The choices of the method drop-down, as {label, value}, and the chosen ones.
    Q_PROPERTY(QVariantList authenticationOptions READ authenticationOptions NOTIFY valuesChanged)
    Q_PROPERTY(QVariantList authenticationSelection READ authenticationSelection NOTIFY valuesChanged)
    Q_PROPERTY(bool domainEnabled READ domainEnabled NOTIFY enablingChanged)
    Q_PROPERTY(bool userNameEnabled READ userNameEnabled NOTIFY enablingChanged)
    Q_PROPERTY(bool passwordEnabled READ passwordEnabled NOTIFY enablingChanged)

public:
    explicit SiteSettingsDialog(QObject* parent = nullptr);

    QVariantList authenticationOptions() const;
    QVariantList authenticationSelection() const;
    bool domainEnabled() const { return _domainEnabled; }
    bool userNameEnabled() const { return _userNameEnabled; }
    bool passwordEnabled() const { return _passwordEnabled; }

    /// The address input lost the focus: its text is completed.
    Q_INVOKABLE void urlEdited();
    /// The drop-down's choice, as the list reported it.
    Q_INVOKABLE void authenticationChosen(const QVariantList& chosen);

    // ISiteEditorView
    void setPresenter(SiteEditorPresenter* presenter) override { _presenter = presenter; }
    void setTitle(const QString& title) override;
    void setSiteName(const QString& text) override;
    void setSiteUrl(const QString& text) override;
    void setSiteDomain(const QString& text) override;
    void setSiteUser(const QString& text) override;
    void setSitePassword(const QString& text) override;
    QString getSiteName() const override { return _name; }
    QString getSiteUrl() const override { return _url; }
    std::optional<SelectItem> getAuthenticationModeSelectedItem() const override { return _chosen; }
    QString getSiteDomain() const override { return _domain; }
    QString getSiteUser() const override { return _user; }
    QString getSitePassword() const override { return _password; }
    void setAuthenticationSelectItems(const QList<SelectItem>& choices) override;
    void setAuthenticationModeSelectedItem(const std::optional<SelectItem>& choice) override;
    void setDomainEnabled(bool enabled) override;
    void setUserNameEnabled(bool enabled) override;
    void setPasswordEnabled(bool enabled) override;

    // IContainedView and ScreenView
    bool isFullScreen() const override { return false; }
    QString containedTitle() const override { return _title; }
    QList<BarAction*> containedNavigationContent() const override { return {_cancel}; }
    QList<BarAction*> containedActionContent() const override { return {_save}; }
    QString title() const override { return _title; }
    QList<BarAction*> navigationContent() const override { return {_cancel}; }
    QList<BarAction*> actionContent() const override { return {_save}; }

Q_SIGNALS:
    void valuesChanged();
    void enablingChanged();

protected:
    QString layoutFile() const override { return u"dialogs/SiteSettingsDialogLayout.qml"_qs; }

private:
    SiteEditorPresenter* _presenter = nullptr;
    QString _title;
    QString _name;
    QString _url;
    QString _domain;
    QString _user;
    QString _password;
    QList<SelectItem> _choices;
    std::optional<SelectItem> _chosen;
    bool _domainEnabled = true;
    bool _userNameEnabled = true;
    bool _passwordEnabled = true;
    BarAction* _cancel;
    BarAction* _save;
};

} // namespace kelvane
