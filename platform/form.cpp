// The frame's thickness is known only once a window manager has framed the
// window, so the client area is trimmed then to keep the outer size.
#include "platform/form.h"

#include <QEvent>

Form::Form(QWidget *parent)
    : QWidget(parent)
{
}

void Form::setBounds(int left, int top, int width, int height)
{
    bounds_ = QRect(left, top, width, height);
    resize(width, height);
    move(left, top);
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
