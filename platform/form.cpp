// SPDX-License-Identifier: GPL-3.0-or-later
// The frame's thickness is known only once a window manager has framed the
// window, so the client area is trimmed then to keep the outer size.
#include "platform/form.h"

#include "platform/accessibleclass.h"

#include <QEvent>
#include <QScreen>

#include <algorithm>

namespace {

// The least move along one side that keeps a length within an extent; when
// the length is the larger, its start stays in the extent, so that a window
// too large for the screen keeps its title bar and its top-left in view.
int within(int start, int length, int extentStart, int extentLength)
{
    return std::max(extentStart, std::min(start, extentStart + extentLength - length));
}

} // namespace

Form::Form(QWidget *parent)
    : QWidget(parent)
{
    // A screen reader sees the window as a window, titled with its caption;
    // a plain widget would be a nameless "filler" and "read the title" silent.
    AccessibleClass::describeRole("Form", QAccessible::Window);
}

void Form::setBounds(int left, int top, int width, int height)
{
    bounds_ = QRect(left, top, width, height);
    resize(width, height);
    move(left, top);
    // Placed there, the window is on the screen it opens on. The free area of
    // that screen is in the same device-independent pixels as the designed
    // numbers, whatever the scale.
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        bounds_.moveTo(within(left, width, area.left(), area.width()),
                       within(top, height, area.top(), area.height()));
        move(bounds_.topLeft());
    }
}

bool Form::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        fitFrameToBounds();
        break;
    case QEvent::Paint:
        // Asking for the frame costs a trip to the display server: it waits
        // until the first frame is on screen. A window manager that frames
        // the window later moves it, which asks again.
        if (!firstPainted_) {
            firstPainted_ = true;
            QMetaObject::invokeMethod(this, &Form::fitFrameToBounds, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return handled;
}

void Form::fitFrameToBounds()
{
    // Once only: after that the size is the user's to change.
    if (framed_ || bounds_.isNull() || !isVisible() || isMaximized() || isFullScreen())
        return;
    const QRect frame = frameGeometry();
    if (frame.size() == size())
        return;
    framed_ = true;
    resize(bounds_.width() - (frame.width() - width()), bounds_.height() - (frame.height() - height()));
    move(bounds_.topLeft());
}
