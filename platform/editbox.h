// SPDX-License-Identifier: GPL-3.0-or-later
// A cell: a read-only edit box that shows only its colour, and answers a
// click of the mouse, or Space as a check box does.
#pragma once

#include <QColor>
#include <QWidget>

class EditBox : public QWidget
{
    Q_OBJECT

public:
    explicit EditBox(QWidget *parent = nullptr);

    QColor colour() const { return colour_; }
    QColor frame() const { return frame_; }
    // A coloured cell: filled with its colour and framed inside with a
    // darker one, so that it shows as coloured without telling colours
    // apart. An empty one: white, with no frame (an invalid colour).
    void setColour(const QColor &fill, const QColor &frame = QColor());
    bool isColoured() const { return frame_.isValid(); }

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
    QColor colour_ = Qt::white;
    QColor frame_;
    bool pressed_ = false;      // by the mouse, on this cell
    bool keyPressed_ = false;   // by Space, on this cell
};
