/*
 * Carries options to a pop-over, passes the chosen one to a callback at most once, and deletes
 * itself when the pop-over has closed.
 */
#include "ui/windows/FileOptionsRequest.h"

namespace kelvane {

FileOptionsRequest::FileOptionsRequest(QList<DialogOption> options, QObject* anchor,
                                       std::function<void(const DialogOption&)> chosen, QObject* parent)
    : QObject(parent)
    , _options(std::move(options))
    , _anchor(anchor)
    , _chosen(std::move(chosen))
{}

QVariantList FileOptionsRequest::options() const
{
    QVariantList options;
    // The order is kept, because choose() takes a position in this same list.
    for (const DialogOption& option : _options)
        options.append(QVariantMap{{u"label"_qs, option.label}, {u"value"_qs, option.value}});
    return options;
}

void FileOptionsRequest::choose(int index)
{
    if (index < 0 || index >= _options.size() || !_chosen)
        return;
    // Once: the pop-over closes after a choice.
    const auto chosen = std::exchange(_chosen, nullptr);
    chosen(_options.at(index));
}

void FileOptionsRequest::closed()
{
    // Deferred to the event loop, so that the object outlives the call being made on it.
    deleteLater();
}

} // namespace kelvane
