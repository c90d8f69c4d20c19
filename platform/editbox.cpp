// SPDX-License-Identifier: GPL-3.0-or-later
// A cell is drawn as a flat read-only edit box filled with its colour. It is
// a plain widget rather than a QLineEdit: it never holds text, and twenty
// text editors cost start-up time that a child waits through.
#include "platform/editbox.h"

#include "platform/accessibleclass.h"
#include "platform/focusmark.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The relative luminance of a colour on an sRGB screen, from 0 (black) to
// 1 (white), as contrast ratios are measured.
double luminance(const QColor &colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green())
        + 0.0722 * linear(colour.blue());
}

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

QColor toQColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QColor cueColor(const QColor &fill)
{
    // Against white, 4.5:1 is a luminance of 0.183 at most; half the fill's
    // own keeps the frame visible on the darkest colours too.
    const double target = std::min(0.18, luminance(fill) / 2);
    QColor cue = fill;
    while (luminance(cue) > target)
        cue = cue.darker(110);   // the same hue and saturation, less light
    return cue;
}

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

void EditBox::setColor(TColor color)
{
    if (color == color_)
        return;
    const bool wasColoured = isColoured();
    color_ = color;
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
    // that pixel, so the rectangle reads as one grid of thin lines.
    QPainter painter(this);
    const QColor fill = toQColor(color_);
    painter.fillRect(rect(), fill);
    painter.setPen(QColor(122, 122, 122));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // A coloured cell is framed inside in a darker shade of its colour, so
    // that it shows as coloured without telling colours apart: on a pale
    // projector, in greyscale, to a child who sees colours differently.
    if (isColoured())
        FocusMark::fillRing(painter, rect().adjusted(1, 1, -1, -1), 2, cueColor(fill));

    // An edit box shows focus by its caret; a cell has none, so it draws a
    // ring that a child can see on any colour, inside the frame.
    if (showsFocusMark())
        FocusMark::draw(painter, rect().adjusted(4, 4, -4, -4));
}
