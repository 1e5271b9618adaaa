#pragma once

#include "base/async/Callback.h"

#include <QFileInfo>

#include <optional>

namespace kelvane {

/// The platform's side of the files that other programs open: where the shared folder is, and handing a file to
/// the program that the device chooses for it.
class IFileManagment
{
public:
    virtual ~IFileManagment() = default;

    /// Whether a file, or any file when none is given, can be opened in another program.
    virtual bool fileSupported(const std::optional<QFileInfo>& file) const = 0;
    /// Starts opening the file elsewhere and returns at once. A failure that comes later reaches `onError` as the
    /// host's code; one that is known at once is thrown as an ErrorBase. Success is not reported.
    virtual void openIn(const QFileInfo& file, Callback<int> onError) = 0;
    /// The file of that name in the shared folder, whether it exists or not; nothing is created.
    virtual QFileInfo resolvePath(const QString& name) const = 0;
};

} // namespace kelvane
