#pragma once

#include <QString>

#include <optional>

namespace kelvane::datamanager {

/// The name under which a file of this address is cached: its last path component, decoded, as one name that stays
/// inside the item's folder. The query and fragment play no part.
QString cachedFileName(const QString& url);

/// The local-files folder, or the folder below it; nothing when the sub-folder would lead out of it.
std::optional<QString> localFilesFolder(const std::optional<QString>& subFolder);

} // namespace kelvane::datamanager
