#include "shell/host/HostBridge.h"

#include "base/ApplicationScope.h"
#include "shell/host/BridgeCommand.h"

namespace kelvane {

HostBridge& HostBridge::instance()
{
    return ApplicationScope::current().instance<HostBridge>();
}

HostBridge::~HostBridge()
{
    // The commands go first, while the bridge is still whole, and report nothing.
    qDeleteAll(findChildren<BridgeCommand*>(Qt::FindDirectChildrenOnly));
}

} // namespace kelvane
