// SPDX-License-Identifier: GPL-3.0-or-later
// The frame's thickness is known only once a window manager has framed the
// window, so the client area is trimmed then to keep the outer size.
// A zoom is real geometry, not a magnified picture: each control is given
// its designed rectangle times the zoom and the font its size times the
// zoom, so that text is drawn sharp at its size, and clicks, taps, keys and
// the places a screen reader or a magnifier reads all stay true.
#include "platform/form.h"

#include "platform/accessibleclass.h"
#include "platform/zoom.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>

namespace {

// The least move along one side that keeps a length within an extent; when
// the length is the larger, its start stays in the extent, so that a window
// too large for the screen keeps its title bar and its top-left in view.
int within(int start, int length, int extentStart, int extentLength)
{
    return std::max(extentStart, std::min(start, extentStart + extentLength - length));
}

// What the window's own keys do.
enum class WindowAction { ZoomIn, ZoomOut, ResetZoom, FullScreen };

struct WindowKey
{
    Qt::Key key;
    bool zoom;   // a zoom key: with Ctrl, Shift or not; else alone
    WindowAction action;
};

// The window's keys, the same on every platform. Qt's standard key
// sequences are not: full screen is Alt+Enter on Windows, Ctrl+F11 in GNOME
// and none in the offscreen and X11 themes, and zooming in is Ctrl+plus
// alone. Shift is left aside with the zoom keys, for the keyboards that
// give the key only with it: Ctrl+plus is Ctrl+Shift+= on US and UK
// keyboards, Ctrl+0 is Ctrl+Shift+à on a French one. The keypad's keys
// count as the others.
constexpr WindowKey windowKeys[] = {
    {Qt::Key_Plus, true, WindowAction::ZoomIn},
    {Qt::Key_Equal, true, WindowAction::ZoomIn},      // the plus key of US and UK keyboards
    {Qt::Key_Minus, true, WindowAction::ZoomOut},
    {Qt::Key_0, true, WindowAction::ResetZoom},
    {Qt::Key_Agrave, true, WindowAction::ResetZoom},  // the 0 key of a French keyboard
    {Qt::Key_F11, false, WindowAction::FullScreen},
};

const WindowKey *windowKey(const QKeyEvent &event)
{
    for (const WindowKey &candidate : windowKeys) {
        const Qt::KeyboardModifiers aside =
            Qt::KeypadModifier | (candidate.zoom ? Qt::ShiftModifier : Qt::NoModifier);
        const Qt::KeyboardModifiers needed = candidate.zoom ? Qt::ControlModifier : Qt::NoModifier;
        if (event.key() == candidate.key && (event.modifiers() & ~aside) == needed)
            return &candidate;
    }
    return nullptr;
}

constexpr Qt::WindowStates notNormal = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;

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
    designedSize_ = bounds_.size();
    resize(width, height);
    move(left, top);
    // Placed there, the window is on the screen it opens on. The free area of
    // that screen is in the same device-independent pixels as the designed
    // numbers, whatever the scale.
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        if (width > area.width() || height > area.height()) {
            // Zoomed down by the least needed; the controls, made after,
            // are placed at this zoom.
            zoom_ = Zoom::fit(bounds_.size(), area.size());
            normalZoom_ = zoom_;
            bounds_.setSize(Zoom::scaled(QSizeF(bounds_.size()), zoom_).boundedTo(area.size()));
            resize(bounds_.size());
        }
        bounds_ = withinFreeArea(bounds_, area);
        move(bounds_.topLeft());
    }
}

void Form::placeControl(QWidget *control, const QRect &designed, Sizing sizing)
{
    placed_.push_back({control, designed, sizing});
    control->setGeometry(placeOf(designed));
    if (sizing == Sizing::ToContent)
        control->adjustSize();
}

void Form::moveControl(QWidget *control, QPoint designedTopLeft)
{
    for (Placed &placed : placed_) {
        if (placed.control == control) {
            placed.designed.moveTopLeft(designedTopLeft);
            control->move(placeOf(placed.designed).topLeft());
            return;
        }
    }
}

QRect Form::placeOf(const QRect &designed) const
{
    if (zoom_ == 1.0 && offset_.isNull())
        return designed;
    return Zoom::scaled(designed, zoom_).translated(offset_);
}

void Form::setZoom(qreal zoom)
{
    if (isFullScreen() || zoom <= 0 || Zoom::same(zoom, zoom_))
        return;
    if (windowState() & notNormal) {
        // The screen holds the window's size: the content alone is zoomed,
        // and the window takes the zoom when it is restored.
        layOut(zoom, QPoint());
        return;
    }
    const QSizeF unzoomed = unzoomedSize();
    zoomNormalWindow(zoom, unzoomed);
    const QSize frame = frameGeometry().size() - size();
    const QPoint at = pos();
    resize(zoomedSize_);
    moveIntoFreeArea(QRect(at, zoomedSize_ + frame));
}

void Form::zoomNormalWindow(qreal zoom, const QSizeF &unzoomed)
{
    layOut(zoom, QPoint());
    normalZoom_ = zoom;
    unzoomedSize_ = unzoomed;
    zoomedSize_ = Zoom::scaled(unzoomed, zoom);
}

void Form::leaveNormalState()
{
    // Qt's record of the window as it was: the platform's own, or the
    // geometry before it changed, as some platforms change the state first
    // and others the geometry.
    normalGeometry_ = normalGeometry().isValid() ? normalGeometry() : geometry();
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    normalFrame_ = QMargins(client.left() - frame.left(), client.top() - frame.top(),
                            frame.right() - client.right(), frame.bottom() - client.bottom());
}

void Form::restoreNormalState()
{
    // The window the platform gives back has the size and place it had
    // before, made for the zoom it had then. It takes the zoom chosen
    // meanwhile, or the largest that fits the free area, its size with it,
    // its top-left kept where the free area allows. Some platforms give the
    // size back after telling the state: the one it had is taken from the
    // record, and its client area placed as such, whatever frame the
    // window manager gives it meanwhile.
    if (normalGeometry_.isEmpty())
        return;
    const QSize normal = normalGeometry_.size();
    const QSizeF unzoomed = normal == zoomedSize_ ? unzoomedSize_ : QSizeF(normal) / normalZoom_;
    qreal zoom = zoom_;
    const QScreen *screen = this->screen();
    if (screen) {
        const QSize frame(normalFrame_.left() + normalFrame_.right(), normalFrame_.top() + normalFrame_.bottom());
        zoom = std::min(zoom, Zoom::fit(unzoomed, QSizeF(screen->availableGeometry().size() - frame)));
    }
    zoomNormalWindow(zoom, unzoomed);
    const QRect outer = QRect(normalGeometry_.topLeft(), zoomedSize_) + normalFrame_;
    bounds_ = screen ? withinFreeArea(outer, screen->availableGeometry()) : outer;
    setGeometry(bounds_ - normalFrame_);
}

void Form::zoomIn()
{
    if (isFullScreen())
        return;
    const qreal next = std::min(Zoom::stepAbove(zoom_), largestZoom());
    if (next > zoom_)
        setZoom(next);
}

void Form::zoomOut()
{
    setZoom(Zoom::stepBelow(zoom_));
}

void Form::resetZoom()
{
    if (isFullScreen())
        return;
    setZoom(std::min(1.0, largestZoom()));
}

void Form::toggleFullScreen()
{
    if (!isFullScreen()) {
        geometryBeforeFullScreen_ = geometry();
        showFullScreen();
        return;
    }
    // Given back exactly as it was, whatever the window manager remembers;
    // put in full screen by the window manager, as it remembers.
    const QRect before = geometryBeforeFullScreen_;
    if (maximizedBeforeFullScreen_) {
        showMaximized();
    } else {
        showNormal();
        if (before.isValid())
            setGeometry(before);
    }
}

QSizeF Form::unzoomedSize() const
{
    return size() == zoomedSize_ ? unzoomedSize_ : QSizeF(size()) / normalZoom_;
}

qreal Form::largestZoom() const
{
    if (isMaximized())
        return Zoom::fit(QSizeF(designedSize_), QSizeF(size()));
    const QScreen *screen = this->screen();
    if (!screen)
        return zoom_;
    const QSize frame = frameGeometry().size() - size();
    return Zoom::fit(unzoomedSize(), QSizeF(screen->availableGeometry().size() - frame));
}

QRect Form::withinFreeArea(const QRect &outer, const QRect &area)
{
    return outer.translated(within(outer.left(), outer.width(), area.left(), area.width()) - outer.left(),
                            within(outer.top(), outer.height(), area.top(), area.height()) - outer.top());
}

void Form::moveIntoFreeArea(const QRect &outer)
{
    const QScreen *screen = this->screen();
    const QRect placed = screen ? withinFreeArea(outer, screen->availableGeometry()) : outer;
    move(placed.topLeft());
    // Not yet framed, the frame is fitted to this place and size.
    bounds_ = placed;
}

void Form::layOut(qreal zoom, QPoint offset)
{
    if (zoom == zoom_ && offset == offset_)
        return;
    zoom_ = zoom;
    offset_ = offset;
    applyFont();   // first: the labels size themselves to it
    for (const Placed &placed : placed_) {
        if (!placed.control)
            continue;
        const QRect at = placeOf(placed.designed);
        if (placed.sizing == Sizing::ToContent) {
            placed.control->move(at.topLeft());
            placed.control->adjustSize();
        } else {
            placed.control->setGeometry(at);
        }
    }
}

void Form::layOutFullScreen()
{
    if (designedSize_.isEmpty())
        return;
    const qreal zoom = Zoom::fit(QSizeF(designedSize_), QSizeF(size()));
    const QSize content = Zoom::scaled(QSizeF(designedSize_), zoom);
    layOut(zoom, QPoint((width() - content.width()) / 2, (height() - content.height()) / 2));
}

void Form::applyFont()
{
    settingFont_ = true;
    setFont(Zoom::font(designedFont_, zoom_));
    settingFont_ = false;
}

bool Form::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Resize:
        if (isFullScreen())
            layOutFullScreen();
        fitFrameToBounds();
        break;
    case QEvent::Move:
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
    case QEvent::FontChange:
        // The font set on the window is the designed one; the zoom scales it.
        if (!settingFont_) {
            designedFont_ = font();
            if (zoom_ != 1.0)
                applyFont();
        }
        break;
    case QEvent::WindowStateChange: {
        // By F11, the maximise box or the window manager's own request alike.
        const Qt::WindowStates old = static_cast<QWindowStateChangeEvent *>(event)->oldState();
        if (!(old & notNormal) && (windowState() & notNormal))
            leaveNormalState();
        if (isFullScreen() != fullScreen_) {
            fullScreen_ = isFullScreen();
            if (fullScreen_) {
                zoomBeforeFullScreen_ = zoom_;
                maximizedBeforeFullScreen_ =
                    static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMaximized;
                layOutFullScreen();
            } else {
                geometryBeforeFullScreen_ = QRect();
                layOut(zoomBeforeFullScreen_, QPoint());
            }
        }
        if ((old & notNormal) && !(windowState() & notNormal) && !Zoom::same(zoom_, normalZoom_))
            restoreNormalState();
        break;
    }
    default:
        break;
    }
    return handled;
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // In full screen the zoom keys are taken and do nothing.
    const WindowKey *key = windowKey(*event);
    if (!key)
        return QWidget::keyPressEvent(event);
    event->accept();
    switch (key->action) {
    case WindowAction::ZoomIn:
        zoomIn();
        break;
    case WindowAction::ZoomOut:
        zoomOut();
        break;
    case WindowAction::ResetZoom:
        resetZoom();
        break;
    case WindowAction::FullScreen:
        toggleFullScreen();
        break;
    }
}

void Form::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return QWidget::wheelEvent(event);
    event->accept();
    // A notch is 120; a touchpad sends many small turns that add up.
    wheelAngle_ += event->angleDelta().y();
    for (; wheelAngle_ >= 120; wheelAngle_ -= 120)
        zoomIn();
    for (; wheelAngle_ <= -120; wheelAngle_ += 120)
        zoomOut();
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
