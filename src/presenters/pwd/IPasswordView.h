#pragma once

#include <QString>

namespace kelvane {

class PasswordPresenter;

/// The local-data password dialog, as its presenter drives it: a help page, a page to set a password, one to change
/// it and one to enter it.
class IPasswordView
{
public:
    virtual ~IPasswordView() = default;

    virtual void setPresenter(PasswordPresenter* presenter) = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual void setMessage(const QString& message) = 0;
    virtual void showHelp() = 0;
    virtual void showEnterPassword() = 0;
    virtual void showSetPassword() = 0;
    virtual void showChangePassword() = 0;
    virtual QString oldPassword() const = 0;
    virtual QString password1() const = 0;
    virtual QString password2() const = 0;
    /// Tells what is wrong with the entries; the page stays with them.
    virtual void showValidation(const QString& title, const QString& message) = 0;
    virtual void close() = 0;
};

} // namespace kelvane
