#pragma once

#include <QObject>

#include <functional>
#include <vector>

namespace kelvane {

/// The hub of the back key: a press reaches only the handler registered last among those still registered, and
/// never leaves the program. The main window, the busy overlay, the dialog frames and the view wrappers register here.
class BackButtonManager
{
public:
    using Handler = std::function<void()>;

    /// Registers the owner's handler, replacing one that it registered before; it then runs before every earlier
    /// registration. The registration ends with the owner.
    void addEventListener(const QObject* owner, Handler handler);
    /// Nothing when the owner has no registration.
    void removeEventListener(const QObject* owner);

    /// A press of the back key: runs the newest handler, if any. The key is consumed either way.
    void backKeyPressed();

    bool hasHandler(const QObject* owner) const;

private:
    struct Registration
    {
        const QObject* owner;
        Handler handler;
        QMetaObject::Connection gone;
        unsigned priority;
    };

    std::vector<Registration> _registrations;
    unsigned _counter = 0;
};

} // namespace kelvane
