/*
 * Defines the categories with QtInfoMsg as their default threshold, so debug lines stay silent
 * until a logging rule enables them.
 */
#include "base/Logging.h"

namespace kelvane {

Q_LOGGING_CATEGORY(lcBase, "kelvane.base", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSharePoint, "kelvane.sharepoint", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStore, "kelvane.store", QtInfoMsg)
Q_LOGGING_CATEGORY(lcData, "kelvane.data", QtInfoMsg)
Q_LOGGING_CATEGORY(lcShell, "kelvane.shell", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "kelvane.ui", QtInfoMsg)

} // namespace kelvane
