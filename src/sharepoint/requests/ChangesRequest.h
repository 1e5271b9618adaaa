#pragma once

#include "domain/records/KelvaneList.h"

namespace kelvane {

/// Lists.GetListItemChangesSinceToken for one page of a list's changes through its synchronisation view. Without a
/// token the server answers with the whole list; without a page position, from the first page.
QString changesParameters(const KelvaneList& list, const KelvaneView* view, const std::optional<QString>& changeToken,
                          const std::optional<QString>& page);

} // namespace kelvane
