// SPDX-License-Identifier: GPL-3.0-or-later
// A cell: a read-only edit box that shows only its colour, answers a click
// (of the mouse, or Space as on a check box) and carries an integer mark
// for its owner.
#pragma once

#include <QWidget>

#include "platform/color.h"

class EditBox : public QWidget
{
    Q_OBJECT

public:
    explicit EditBox(QWidget *parent = nullptr);

    TColor color() const { return color_; }
    void setColor(TColor color);
    // Filled with a colour other than white: a coloured cell.
    bool isColoured() const { return color_ != clWhite; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Nothing can be typed into a cell.
    bool isReadOnly() const { return true; }

    // Acts as a click of the mouse would.
    void click() { emit clicked(this); }

    // Whether the focus ring shows: only while the keyboard is in use.
    bool showsFocusMark() const;

    QSize sizeHint() const override { return {41, 41}; }

signals:
    void clicked(EditBox *sender);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    TColor color_ = clWhite;
    int tag_ = 0;
    bool pressed_ = false;      // by the mouse, on this cell
    bool keyPressed_ = false;   // by Space, on this cell
};

// The Qt colour of a 0x00BBGGRR value.
QColor toQColor(TColor color);

// The frame that marks a coloured cell: a darker shade of its colour that
// stands out from white by at least 4.5:1 and from the colour itself.
QColor cueColor(const QColor &fill);
