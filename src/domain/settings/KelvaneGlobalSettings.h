#pragma once

namespace kelvane {

/// The program's own settings. A record made here holds 0, false, 0, false; the settings manager always fills all
/// four, from the settings file or from its defaults.
struct KelvaneGlobalSettings
{
    /// Seconds without data from the server after which a request fails. The settings dialog refuses less than 15.
    int maxTimeOut = 0;
    /// Delete the local file of a library document once it has been uploaded.
    bool removeLocalFilesAfterUpload = false;
    /// Seconds from arming the background synchronisation to its start.
    int syncIdleTime = 0;
    /// After a file was opened in another program, ask what to do with its shared copy.
    bool showOpenInOptions = false;

    bool operator==(const KelvaneGlobalSettings&) const = default;
};

} // namespace kelvane
