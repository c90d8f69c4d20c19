// A click is a left press and release on the same box; the box takes the
// focus on the press like any edit box but lets no text be selected.
#include "editbox.h"

#include <QMouseEvent>
#include <QPainter>

QColor toQColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

EditBox::EditBox(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setColor(clWhite);
}

void EditBox::setColor(TColor color)
{
    color_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Base, toQColor(color));
    setPalette(p);
}

void EditBox::setTag(int tag)
{
    if (tag == tag_)
        return;
    tag_ = tag;
    emit tagChanged();
}

void EditBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        if (focusFromKeyboard_) {
            focusFromKeyboard_ = false;
            update();
        }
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

void EditBox::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void EditBox::focusInEvent(QFocusEvent *event)
{
    focusFromKeyboard_ = event->reason() != Qt::MouseFocusReason;
    QLineEdit::focusInEvent(event);
}

void EditBox::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    // A plain edit box shows focus by its caret; a cell has none, so it
    // draws a ring that a child can see on any colour. A mouse user sees no
    // ring: the pointer already shows where they are.
    if (!showsFocusMark())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen outer(Qt::black, 2, Qt::SolidLine);
    painter.setPen(outer);
    painter.drawRect(rect().adjusted(4, 4, -5, -5));
    QPen inner(Qt::white, 1, Qt::DotLine);
    painter.setPen(inner);
    painter.drawRect(rect().adjusted(6, 6, -7, -7));
}
