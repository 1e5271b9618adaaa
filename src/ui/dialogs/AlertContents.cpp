/*
 * Carries the answers of three kinds of dialog back to the callbacks they were made with. Each
 * answer method first drops the opposite callback and then runs its own through a shared helper,
 * so a dialog gives at most one answer.
 */
#include "ui/dialogs/AlertContents.h"

namespace kelvane {

// Each button runs its callback once: a second quick tap on a closing frame does nothing.
namespace {
template<typename Function, typename... Arguments>
void once(Function& function, Arguments&&... arguments)
{
    if (!function)
        return;
    // The callback is taken out and the member cleared before the call, so a nested tap finds
    // nothing to run. The local copy also keeps the callable alive if it deletes the dialog, and
    // the member is not touched afterwards.
    auto run = std::move(function);
    function = nullptr;
    run(std::forward<Arguments>(arguments)...);
}
} // namespace

Alert::Alert(QString message, bool cancelVisible, std::function<void()> ok, std::function<void()> cancel,
             QObject* parent)
    : QObject(parent)
    , _message(std::move(message))
    , _cancelVisible(cancelVisible)
    , _ok(std::move(ok))
    , _cancel(std::move(cancel))
{}

void Alert::ok()
{
    // Dropped even when no OK callback was given, so a later cancel stays silent too.
    _cancel = nullptr;
    once(_ok);
}

void Alert::cancel()
{
    _ok = nullptr;
    once(_cancel);
}

MultiButtonAlert::MultiButtonAlert(QString message, QStringList labels, QString cancelText,
                                   std::function<void(const QString&)> chosen, std::function<void()> cancel,
                                   QObject* parent)
    : QObject(parent)
    , _message(std::move(message))
    , _labels(std::move(labels))
    , _cancelText(std::move(cancelText))
    , _chosen(std::move(chosen))
    , _cancel(std::move(cancel))
{}

void MultiButtonAlert::choose(const QString& label)
{
    // After a choice, neither another label nor cancel has an effect.
    _cancel = nullptr;
    once(_chosen, label);
}

void MultiButtonAlert::cancel()
{
    _chosen = nullptr;
    once(_cancel);
}

PromptDialog::PromptDialog(QString description, QString defaultText, bool displayAsPassword,
                           std::function<void(const QString&)> ok, std::function<void()> cancel, QObject* parent)
    : QObject(parent)
    , _description(std::move(description))
    , _defaultText(std::move(defaultText))
    , _displayAsPassword(displayAsPassword)
    , _ok(std::move(ok))
    , _cancel(std::move(cancel))
{}

void PromptDialog::ok(const QString& text)
{
    _cancel = nullptr;
    once(_ok, text);
}

void PromptDialog::cancel()
{
    _ok = nullptr;
    once(_cancel);
}

} // namespace kelvane
