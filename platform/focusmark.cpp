// SPDX-License-Identifier: GPL-3.0-or-later
// Which device the child is using is watched on the whole application, so
// that every control agrees; the focused control is repainted when it
// changes.
#include "platform/focusmark.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

namespace {

// Remembers whether the keyboard or the mouse was used last and paints a two-tone ring.
// watchInput() puts one filter on the application, which sees events before their receivers do and
// lets them through. shows() joins its flag with the widget's focus, and draw() nests two
// fillRing() calls. Until watchInput() has run with an application in place, shows() is false.
class InputWatcher : public QObject
{
public:
    bool keyboardInUse = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            setKeyboardInUse(true);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            setKeyboardInUse(false);
            break;
        // Focus moved for another reason, such as by code, leaves the flag as it was.
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                setKeyboardInUse(true);
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void setKeyboardInUse(bool inUse)
    {
        // Held keys and repeated clicks stop here, so only a change of device asks for a repaint.
        if (inUse == keyboardInUse)
            return;
        keyboardInUse = inUse;
        if (QWidget *focused = QApplication::focusWidget())
            focused->update();
    }
};

QPointer<InputWatcher> watcher;

} // namespace

namespace FocusMark {

void watchInput()
{
    // The pointer goes null when the application deletes its child, so a later application gets a
    // new watcher.
    if (watcher || !qApp)
        return;
    watcher = new InputWatcher;
    watcher->setParent(qApp);
    qApp->installEventFilter(watcher);
}

bool shows(const QWidget *widget)
{
    return widget->hasFocus() && watcher && watcher->keyboardInUse;
}

void draw(QPainter &painter, const QRect &outer, int width)
{
    fillRing(painter, outer, width, Qt::black);
    // At width 2, a 20-pixel square is black from 20 in to 16, then white from 16 to 12.
    fillRing(painter, outer.adjusted(width, width, -width, -width), width, Qt::white);
}

void fillRing(QPainter &painter, const QRect &outer, int width, const QColor &colour)
{
    QPainterPath ring;   // filled odd-even: the outer square less the inner one
    ring.addRect(outer);
    ring.addRect(outer.adjusted(width, width, -width, -width));
    painter.fillPath(ring, colour);
}

} // namespace FocusMark
