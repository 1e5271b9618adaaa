/*
 * Runs a one-shot delay and signals changes of its running state; a new interval counts from the
 * next start.
 */
#include "ui/controls/ClockTimer.h"

namespace kelvane {

ClockTimer::ClockTimer(QObject* parent)
    : QObject(parent)
{}

void ClockTimer::setInterval(int interval)
{
    if (interval == _interval)
        return;
    _interval = interval;
    Q_EMIT intervalChanged();
}

void ClockTimer::start()
{
    const bool wasRunning = running();
    _timer.start(std::chrono::milliseconds(_interval), [this] {
        Q_EMIT runningChanged();
        Q_EMIT triggered();
    });
    // A restart while running changes no state, so only triggered follows later.
    if (!wasRunning)
        Q_EMIT runningChanged();
}

void ClockTimer::stop()
{
    if (!running())
        return;
    _timer.stop();
    Q_EMIT runningChanged();
}

} // namespace kelvane
