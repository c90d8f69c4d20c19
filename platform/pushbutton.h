// SPDX-License-Identifier: GPL-3.0-or-later
// A push button with a caption; clicked() is its click.
#pragma once

#include <QPushButton>

class PushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButton(QWidget *parent = nullptr);

    // While clicked() is being emitted: whether this click is the second of
    // a double-click, by the platform's double-click interval.
    bool clickEndsDoubleClick() const { return secondOfDoubleClick_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool secondOfDoubleClick_ = false;
};
