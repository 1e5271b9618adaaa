#pragma once

#include <QUrl>

namespace kelvane {

/// Which addresses leave the program. Addresses and pages come from servers, so only the web and mail reach the
/// system's handler, and only the web reaches the viewer; a file goes out only from the shared folder, where the
/// program put it to be opened.
class SystemLinks
{
public:
    /// http and https.
    static bool isWebAddress(const QUrl& url);
    /// http, https and mailto, and the files of the shared folder.
    static bool mayOpenExternally(const QUrl& url);
};

} // namespace kelvane
