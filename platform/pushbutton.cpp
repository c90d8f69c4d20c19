// SPDX-License-Identifier: GPL-3.0-or-later
// Push buttons never become the window's default button: Enter in a cell
// must not press one behind the child's back. Enter presses the focused
// button itself, as Space does.
#include "platform/pushbutton.h"

#include "platform/buttonkeys.h"
#include "platform/focusmark.h"
#include "platform/zoom.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QStylePainter>

PushButton::PushButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    FocusMark::watchInput();
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    ButtonKeys::handleButtonPress(event, [this](QKeyEvent *key) { QPushButton::keyPressEvent(key); });
}

void PushButton::keyReleaseEvent(QKeyEvent *event)
{
    ButtonKeys::handleEnterAsSpace(event, [this](QKeyEvent *key) { QPushButton::keyReleaseEvent(key); });
}

void PushButton::mousePressEvent(QMouseEvent *event)
{
    // By the events' own times, which the platform gave them as the child
    // pressed, however late the program reads them. The second press of a
    // double-click comes here too, from QWidget's mouseDoubleClickEvent().
    const quint64 at = event->timestamp();
    const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    repeatsQuickly_ = event->type() == QEvent::MouseButtonDblClick
        || (lastPress_ && at >= *lastPress_ && at - *lastPress_ < interval);
    lastPress_ = at;
    QPushButton::mousePressEvent(event);
}

void PushButton::mouseReleaseEvent(QMouseEvent *event)
{
    QPushButton::mouseReleaseEvent(event);   // clicks
    repeatsQuickly_ = false;
}

void PushButton::paintEvent(QPaintEvent *)
{
    // The style's own focus frame is a thin line; the ring of every control
    // is drawn instead, and only while the keyboard is in use.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButton, option);
    if (FocusMark::shows(this)) {
        const int ring = Zoom::pixels(2, Zoom::of(this));
        FocusMark::draw(painter, rect().adjusted(ring, ring, -ring, -ring), ring);
    }
}
