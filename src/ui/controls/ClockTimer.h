#pragma once

#include "base/time/Timer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kelvane {

/// A one-shot delay for the screens that runs on the program's clock, so that tests can advance time.
class ClockTimer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit ClockTimer(QObject* parent = nullptr);

    int interval() const { return _interval; }
    void setInterval(int interval);
    bool running() const { return _timer.isActive(); }

    /// Starts the delay again from now.
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void triggered();
    void intervalChanged();
    void runningChanged();

private:
    int _interval = 1000;
    Timer _timer;
};

} // namespace kelvane
