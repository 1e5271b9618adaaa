#pragma once

#include "presenters/files/IFileManagment.h"

#include <QUrl>

#include <functional>

namespace kelvane {

/// The shell's side of the files handed to other programs: the native host opens them when it answered the
/// start-up ping, and the system's handler otherwise.
class FileManagement : public IFileManagment
{
public:
    /// `openUrl` hands an address to the system's handler and tells whether it took it.
    explicit FileManagement(std::function<bool(const QUrl&)> openUrl);

    /// True for every file.
    bool fileSupported(const std::optional<QFileInfo>& file) const override;
    /// Through the host, whose failures come later; or through the system's handler, which reports nothing later
    /// and throws when it refuses the file.
    void openIn(const QFileInfo& file, Callback<int> onError) override;
    /// The shared folder's path and the name, unchanged; an empty name gives the folder.
    QFileInfo resolvePath(const QString& name) const override;

private:
    std::function<bool(const QUrl&)> _openUrl;
};

} // namespace kelvane
