#include "ui/dialogs/SiteSettingsDialog.h"

#include "presenters/dialogs/SiteEditorPresenter.h"

namespace kelvane {

namespace {
QVariantMap choiceMap(const SelectItem& item)
{
    return {{u"label"_qs, item.label}, {u"value"_qs, item.value}};
}
} // namespace

SiteSettingsDialog::SiteSettingsDialog(QObject* parent)
    : ScreenView(parent)
{
    _cancel = action(u"cancel"_qs, u"cancelButton"_qs, {}, [this] {
        if (_presenter)
            _presenter->onCancelClicked();
    });
    _save = action(
        u"save"_qs, u"saveButton"_qs, {},
        [this] {
            if (_presenter)
                _presenter->onSaveSiteClicked();
        },
        true);
}

QVariantList SiteSettingsDialog::authenticationOptions() const
{
    QVariantList options;
    for (const SelectItem& choice : _choices)
        options.append(choiceMap(choice));
    return options;
}

QVariantList SiteSettingsDialog::authenticationSelection() const
{
    return _chosen ? QVariantList{choiceMap(*_chosen)} : QVariantList{};
}

void SiteSettingsDialog::urlEdited()
{
    const QString completed = SiteEditorPresenter::formatSiteUrl(_url);
    if (completed != _url) {
        _url = completed;
        Q_EMIT valuesChanged();
    }
}

void SiteSettingsDialog::authenticationChosen(const QVariantList& chosen)
{
    _chosen.reset();
    if (!chosen.isEmpty()) {
        const QVariantMap first = chosen.first().toMap();
        _chosen = SelectItem{first.value(u"label"_qs).toString(), first.value(u"value"_qs)};
    }
    Q_EMIT valuesChanged();
    if (_presenter)
        _presenter->onAuthenticationMethodChanged(_chosen);
}

void SiteSettingsDialog::setTitle(const QString& title)
{
    _title = title;
    Q_EMIT barsChanged();
}

void SiteSettingsDialog::setSiteName(const QString& text)
{
    _name = text;
    Q_EMIT valuesChanged();
}

void SiteSettingsDialog::setSiteUrl(const QString& text)
{
    _url = text;
    Q_EMIT valuesChanged();
}

void SiteSettingsDialog::setSiteDomain(const QString& text)
{
    _domain = text;
    Q_EMIT valuesChanged();
}

void SiteSettingsDialog::setSiteUser(const QString& text)
{
    _user = text;
    Q_EMIT valuesChanged();
}

void SiteSettingsDialog::setSitePassword(const QString& text)
{
    _password = text;
    Q_EMIT valuesChanged();
}

void SiteSettingsDialog::setAuthenticationSelectItems(const QList<SelectItem>& choices)
{
    _choices = choices;
    Q_EMIT valuesChanged();
}

void SiteSettingsDialog::setAuthenticationModeSelectedItem(const std::optional<SelectItem>& choice)
{
    _chosen = choice;
    Q_EMIT valuesChanged();
}

void SiteSettingsDialog::setDomainEnabled(bool enabled)
{
    _domainEnabled = enabled;
    Q_EMIT enablingChanged();
}

void SiteSettingsDialog::setUserNameEnabled(bool enabled)
{
    _userNameEnabled = enabled;
    Q_EMIT enablingChanged();
}

void SiteSettingsDialog::setPasswordEnabled(bool enabled)
{
    _passwordEnabled = enabled;
    Q_EMIT enablingChanged();
}

} // namespace kelvane
