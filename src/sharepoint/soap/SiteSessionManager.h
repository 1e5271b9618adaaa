#pragma once

#include <QHash>
#include <QString>

namespace kelvane {

/// The forms-login state of each site, by the site's URL as exact text. It lives as long as the service.
class SiteSessionManager
{
public:
    enum State {
        /// A Login has been sent and not yet answered.
        STATE_ACTIVATION_REQUESTED = 1,
        /// The last Login succeeded, and no call has found the session ended since.
        STATE_ACTIVE = 2,
        /// The last Login failed, or the session ended.
        STATE_INACTIVE = 3,
    };

    bool isActive(const QString& url) const { return _states.value(url) == STATE_ACTIVE; }
    void setState(const QString& url, State state) { _states.insert(url, state); }

private:
    QHash<QString, State> _states;
};

} // namespace kelvane
