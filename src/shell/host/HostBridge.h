#pragma once

#include <QObject>

namespace kelvane {

class ApplicationScope;

/// The bridge's state for one run, and the owner of its commands in flight.
class HostBridge : public QObject
{
    Q_OBJECT

public:
    static HostBridge& instance();
    ~HostBridge() override;
    Q_DISABLE_COPY_MOVE(HostBridge)

    quint16 port = 0;
    bool supported = false;

private:
    friend class ApplicationScope;
    HostBridge() = default;
};

} // namespace kelvane
