#pragma once

#include "domain/settings/KelvaneGlobalSettings.h"

#include <QString>

namespace kelvane {

class ApplicationScope;

/// Keeps the four global settings in "globalsettings.xml" in the program's storage folder.
///
/// A file that is missing is written with the defaults; one that cannot be read or parsed gives the defaults and is
/// left as it is until the next save. Neither reading nor writing reports a failure. A time below 1 second, read or
/// saved, counts as its default.
class GlobalSettingsManager
{
public:
    /// The one manager of the current scope; the first call reads the file.
    static GlobalSettingsManager& getInstance();

    /// Reads the file again and makes its settings current.
    void openSettings();

    /// A copy of the current settings: changing it changes nothing until it is saved.
    KelvaneGlobalSettings getGlobalSettings() const { return _settings; }

    /// Writes all four settings of the record and makes them current, also when the file could not be written.
    /// The file is replaced whole, so a failed write leaves the previous one.
    void saveGlobalSettings(const KelvaneGlobalSettings& settings);

    /// 60, false, 30, true.
    static KelvaneGlobalSettings defaults();

    const QString& filePath() const { return _path; }

private:
    friend class ApplicationScope;
    GlobalSettingsManager();

    QString _path;
    KelvaneGlobalSettings _settings = defaults();
};

} // namespace kelvane
