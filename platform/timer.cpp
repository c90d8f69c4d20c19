// SPDX-License-Identifier: GPL-3.0-or-later
// The timer over QTimer.
#include "platform/timer.h"

// Relays a QTimer's timeout as timer(); both setters, on a change, go through update(), which
// alone starts or stops the clock.
Timer::Timer(QObject *parent)
    : QObject(parent)
{
    clock_.setTimerType(Qt::PreciseTimer);
    connect(&clock_, &QTimer::timeout, this, &Timer::timer);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    update();
}

void Timer::setInterval(int milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    update();
}

void Timer::update()
{
    clock_.stop();
    // An interval of 0 leaves it stopped, where QTimer would fire on every pass of the event loop.
    if (enabled_ && interval_ > 0)
        clock_.start(interval_);
}
