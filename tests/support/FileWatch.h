#pragma once

#include <QString>

namespace kelvane {

/// Tells whether anything opened or read a file since the watch began.
class FileWatch
{
public:
    explicit FileWatch(const QString& path);
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    bool touched() const;

private:
    int _fd;
};

} // namespace kelvane
