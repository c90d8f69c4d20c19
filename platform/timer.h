// SPDX-License-Identifier: GPL-3.0-or-later
// A timer that fires every interval while it is enabled.
#pragma once

#include <QObject>
#include <QTimer>

class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(QObject *parent = nullptr);

    bool enabled() const { return enabled_; }
    // True starts it, false stops it; the same value again changes nothing,
    // so a running timer is not restarted.
    void setEnabled(bool enabled);

    int interval() const { return interval_; }
    void setInterval(int milliseconds);

signals:
    void timer();

private:
    void update();

    QTimer clock_;
    bool enabled_ = false;
    int interval_ = 1000;
};
