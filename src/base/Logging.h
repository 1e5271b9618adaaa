#pragma once

#include <QLoggingCategory>

// One category a layer. Passwords, cookies, keys and the contents of items are never logged.
// The back end turns the debug lines on at start-up; QT_LOGGING_RULES="kelvane.*.debug=false" turns them off.

namespace kelvane {

Q_DECLARE_LOGGING_CATEGORY(lcBase)
Q_DECLARE_LOGGING_CATEGORY(lcSharePoint)
Q_DECLARE_LOGGING_CATEGORY(lcStore)
Q_DECLARE_LOGGING_CATEGORY(lcData)
Q_DECLARE_LOGGING_CATEGORY(lcShell)
Q_DECLARE_LOGGING_CATEGORY(lcUi)

} // namespace kelvane
