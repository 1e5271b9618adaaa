/*
 * Abstract contract between the site dialog and `SiteEditorPresenter`: the presenter pushes texts,
 * choices and enabled states in through the setters, and reads the entries back through the
 * getters when the user saves.
 */
#pragma once

#include "presenters/base/ChoiceRecords.h"

#include <QList>

namespace kelvane {

// Declared, not included, because the presenter's header includes this one.
class SiteEditorPresenter;

/// The dialog in which a site connection is added or changed, as its presenter drives it.
class ISiteEditorView
{
public:
    virtual ~ISiteEditorView() = default;

    virtual void setPresenter(SiteEditorPresenter* presenter) = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual void setSiteName(const QString& text) = 0;
    virtual void setSiteUrl(const QString& text) = 0;
    virtual void setSiteDomain(const QString& text) = 0;
    virtual void setSiteUser(const QString& text) = 0;
    virtual void setSitePassword(const QString& text) = 0;
    // The presenter trims the name and the address itself, but stores domain, user and password
    // exactly as returned.
    virtual QString getSiteName() const = 0;
    virtual QString getSiteUrl() const = 0;
    /// The first chosen method, or none.
    virtual std::optional<SelectItem> getAuthenticationModeSelectedItem() const = 0;
    virtual QString getSiteDomain() const = 0;
    virtual QString getSiteUser() const = 0;
    virtual QString getSitePassword() const = 0;
    virtual void setAuthenticationSelectItems(const QList<SelectItem>& choices) = 0;
    // Called after `setAuthenticationSelectItems`; an empty choice means that no method matched
    // the site's.
    virtual void setAuthenticationModeSelectedItem(const std::optional<SelectItem>& choice) = 0;
    virtual void setDomainEnabled(bool enabled) = 0;
    virtual void setUserNameEnabled(bool enabled) = 0;
    virtual void setPasswordEnabled(bool enabled) = 0;
};

} // namespace kelvane
