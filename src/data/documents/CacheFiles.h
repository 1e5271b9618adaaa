#pragma once

#include <QString>

#include <optional>

namespace kelvane::datamanager {

/// The name under which a file of this address is cached: its last path component, decoded, as one name that stays
/// inside the item's folder. The query and fragment play no part. A name longer than the 255 bytes of a file name
/// keeps its start and its extension around a digest of the whole name: the same address always gives the same
/// name, and no other address gives it.
QString cachedFileName(const QString& url);

/// The local-files folder, or the folder below it; nothing when the sub-folder would lead out of it.
std::optional<QString> localFilesFolder(const std::optional<QString>& subFolder);

} // namespace kelvane::datamanager
