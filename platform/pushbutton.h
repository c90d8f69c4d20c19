// SPDX-License-Identifier: GPL-3.0-or-later
// A push button with a caption; clicked() is its click.
#pragma once

#include <QPushButton>

#include <optional>

class PushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButton(QWidget *parent = nullptr);

    // While clicked() is being emitted: whether this click's press came
    // within the platform's double-click interval of the press before it,
    // as the second click of a double-click and the third of a triple
    // click do.
    bool clickRepeatsQuickly() const { return repeatsQuickly_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool repeatsQuickly_ = false;
    // The time of the last press of a mouse button here, by the platform's
    // clock, which the interval is counted on; none yet.
    std::optional<quint64> lastPress_;
};
