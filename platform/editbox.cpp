// SPDX-License-Identifier: GPL-3.0-or-later
// A cell is drawn as a flat read-only edit box filled with its colour. It is
// a plain widget rather than a QLineEdit: it never holds text, and twenty
// text editors cost start-up time that a child waits through.
#include "platform/editbox.h"

#include "platform/accessibleclass.h"
#include "platform/focusmark.h"
#include "platform/zoom.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>


namespace {

// A screen reader sees a cell as a check box: checked when it is coloured,
// which it says as the state changes under the focus; it presses a cell as
// it ticks a box.
class AccessibleEditBox : public QAccessibleWidget
{
public:
    explicit AccessibleEditBox(EditBox *box)
        : QAccessibleWidget(box, QAccessible::CheckBox)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = static_cast<EditBox *>(widget())->isColoured();
        return state;
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << pressAction() << toggleAction();
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction() || name == toggleAction())
            static_cast<EditBox *>(widget())->click();
        else
            QAccessibleWidget::doAction(name);
    }
};

} // namespace

EditBox::EditBox(QWidget *parent)
    : QWidget(parent)
{
    AccessibleClass::describe("EditBox", [](QWidget *widget) {
        return new AccessibleEditBox(static_cast<EditBox *>(widget));
    });
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    FocusMark::watchInput();
}

bool EditBox::showsFocusMark() const
{
    return FocusMark::shows(this);
}

void EditBox::setColour(const QColor &fill, const QColor &frame)
{
    if (fill == colour_ && frame == frame_)
        return;
    const bool wasColoured = isColoured();
    colour_ = fill;
    frame_ = frame;
    update();
    // Told for every cell, as a check box tells it: a screen reader or a
    // magnifier keeps its own copy of each cell's state, which would go
    // stale when the paint pot, a new question or the mouse changes cells
    // away from the focus. A screen reader speaks the change of the focused
    // cell only.
    if (isColoured() != wasColoured) {
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent changed(this, checked);
        QAccessible::updateAccessibility(&changed);
    }
}

void EditBox::keyPressEvent(QKeyEvent *event)
{
    // Space only, the key of a check box. Enter is what a child presses
    // meaning "Valider" after colouring with the mouse; on the cell clicked
    // last, which has the focus, it would change the answer unseen.
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier)
        return QWidget::keyPressEvent(event);
    if (!event->isAutoRepeat())
        keyPressed_ = true;
    event->accept();
}

void EditBox::keyReleaseEvent(QKeyEvent *event)
{
    // A click when the key is let go, as on a button: once however long it
    // was held, and only if it was pressed here, so that the end of a key
    // stroke begun elsewhere (on the button that moved the focus here) does
    // nothing.
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier)
        return QWidget::keyReleaseEvent(event);
    event->accept();
    if (event->isAutoRepeat() || !keyPressed_)
        return;
    keyPressed_ = false;
    click();
}

void EditBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        if (focusPolicy() & Qt::ClickFocus)
            setFocus(Qt::MouseFocusReason);
    }
    event->accept();
}

void EditBox::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint()))
        click();
}

void EditBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click counts as a press of its own, so
    // two quick clicks toggle the cell twice.
    mousePressEvent(event);
}

void EditBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void EditBox::focusOutEvent(QFocusEvent *event)
{
    keyPressed_ = false;
    QWidget::focusOutEvent(event);
    update();
}

void EditBox::paintEvent(QPaintEvent *)
{
    // A square box with a one-pixel border: neighbouring cells overlap by
    // that pixel, so the rectangle reads as one grid of thin lines. Every
    // width is a designed one, as thick as the window is zoomed.
    const qreal zoom = Zoom::of(this);
    const int border = Zoom::pixels(1, zoom);
    const int ring = Zoom::pixels(2, zoom);
    const int inset = Zoom::pixels(4, zoom);
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    const QColor grey(122, 122, 122);
    if (border == 1) {
        painter.setPen(grey);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        FocusMark::fillRing(painter, rect(), border, grey);
    }

    // A coloured cell is framed inside in a darker shade of its colour, so
    // that it shows as coloured without telling colours apart: on a pale
    // projector, in greyscale, to a child who sees colours differently.
    if (isColoured())
        FocusMark::fillRing(painter, rect().adjusted(border, border, -border, -border), ring, frame_);

    // An edit box shows focus by its caret; a cell has none, so it draws a
    // ring that a child can see on any colour, inside the frame.
    if (showsFocusMark())
        FocusMark::draw(painter, rect().adjusted(inset, inset, -inset, -inset), ring);
}
