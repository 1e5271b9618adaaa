#pragma once

#include <QString>

namespace kelvane {

/// The native path of a local file that is given as a file URL or as a native path.
QString localFilePath(const QString& file);

/// The name of that file as the disk has it: a file URL's escapes undone, a native path's name as it stands, so that
/// a file named "50%41.txt" keeps its name.
QString localFileName(const QString& file);

} // namespace kelvane
