#pragma once

#include "presenters/pwd/IPasswordView.h"
#include "ui/navigation/ScreenView.h"

namespace kelvane {

/// The local-data password dialog: a help page, a set page (password and confirmation), a change page (current,
/// new and confirmation) and an enter page (one password, OK only). It shows itself in a modal frame at its first
/// page, and a failed check comes as an alert over it.
class PasswordDialog : public kelvane::ScreenView, public IPasswordView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the main window")
    Q_PROPERTY(QString message READ message NOTIFY pageChanged)
    /// "help", "set", "change" or "enter".
    Q_PROPERTY(QString page READ page NOTIFY pageChanged)
    Q_PROPERTY(QString oldPassword MEMBER _old NOTIFY inputsChanged)
    Q_PROPERTY(QString password1 MEMBER _password1 NOTIFY inputsChanged)
    Q_PROPERTY(QString password2 MEMBER _password2 NOTIFY inputsChanged)

public:
    /// `present` puts the dialog on the screen, `validation` shows an alert over it, `dismiss` takes it away.
    PasswordDialog(std::function<void(PasswordDialog*)> present,
                   std::function<void(const QString&, const QString&)> validation, std::function<void()> dismiss,
                   QObject* parent = nullptr);

    QString message() const { return _message; }
    QString page() const { return _page; }
    BarAction* okAction() const { return _ok; }
    BarAction* cancelAction() const { return _cancel; }

    // IPasswordView
    void setPresenter(PasswordPresenter* presenter) override { _presenter = presenter; }
    void setTitle(const QString& title) override;
    void setMessage(const QString& message) override;
    void showHelp() override { show(u"help"_qs); }
    void showEnterPassword() override { show(u"enter"_qs); }
    void showSetPassword() override { show(u"set"_qs); }
    void showChangePassword() override { show(u"change"_qs); }
    QString oldPassword() const override { return _old; }
    QString password1() const override { return _password1; }
    QString password2() const override { return _password2; }
    void showValidation(const QString& title, const QString& message) override;
    void close() override;

    QString title() const override { return _title; }
    QList<BarAction*> navigationContent() const override;
    QList<BarAction*> actionContent() const override { return {_ok}; }

Q_SIGNALS:
    void pageChanged();
    void inputsChanged();

protected:
    QString layoutFile() const override { return u"dialogs/PasswordDialogLayout.qml"_qs; }

private:
    void show(const QString& page);

    PasswordPresenter* _presenter = nullptr;
    std::function<void(PasswordDialog*)> _present;
    std::function<void(const QString&, const QString&)> _validation;
    std::function<void()> _dismiss;
    QString _title;
    QString _message;
    QString _page;
    QString _old;
    QString _password1;
    QString _password2;
    bool _shown = false;
    BarAction* _ok;
    BarAction* _cancel;
};

} // namespace kelvane
