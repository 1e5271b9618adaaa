#pragma once

#include "domain/records/KelvaneSite.h"

#include <QHash>
#include <QString>

namespace kelvane {

/// The forms-login state of each site and account, by keyOf. It lives as long as the service.
class SiteSessionManager
{
public:
    /// The site's URL as exact text and its user name: two accounts on one address sign in each for themselves.
    static QString keyOf(const KelvaneSite& site)
    {
        return site.url.value_or(QString()) + u'\n' + site.userName.value_or(QString());
    }

    enum State {
        /// A Login has been sent and not yet answered.
        STATE_ACTIVATION_REQUESTED = 1,
        /// The last Login succeeded, and no call has found the session ended since.
        STATE_ACTIVE = 2,
        /// The last Login failed, or the session ended.
        STATE_INACTIVE = 3,
    };

    bool isActive(const QString& key) const { return _states.value(key) == STATE_ACTIVE; }
    void setState(const QString& key, State state) { _states.insert(key, state); }

private:
    QHash<QString, State> _states;
};

} // namespace kelvane
