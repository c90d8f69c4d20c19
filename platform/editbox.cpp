// A cell is drawn as a flat read-only edit box filled with its colour. It is
// a plain widget rather than a QLineEdit: it never holds text, and twenty
// text editors cost start-up time that a child waits through.
#include "platform/editbox.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

QColor toQColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

namespace {

// A screen reader sees a cell as a button it can press.
class AccessibleEditBox : public QAccessibleWidget
{
public:
    explicit AccessibleEditBox(EditBox *box)
        : QAccessibleWidget(box, QAccessible::Button)
    {
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << pressAction();
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction())
            static_cast<EditBox *>(widget())->click();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface *accessibleEditBox(const QString &className, QObject *object)
{
    if (className == QLatin1String("EditBox") && object && object->isWidgetType())
        return new AccessibleEditBox(static_cast<EditBox *>(object));
    return nullptr;
}

} // namespace

EditBox::EditBox(QWidget *parent)
    : QWidget(parent)
{
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleEditBox);
        return true;
    }();
    Q_UNUSED(accessible);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void EditBox::setColor(TColor color)
{
    if (color == color_)
        return;
    color_ = color;
    update();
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

void EditBox::focusInEvent(QFocusEvent *event)
{
    focusFromKeyboard_ = event->reason() != Qt::MouseFocusReason;
    QWidget::focusInEvent(event);
    update();
}

void EditBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void EditBox::paintEvent(QPaintEvent *)
{
    // A square box with a one-pixel border: neighbouring cells overlap by
    // that pixel, so the rectangle reads as one grid of thin lines.
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(color_));
    painter.setPen(QColor(122, 122, 122));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // An edit box shows focus by its caret; a cell has none, so it draws a
    // ring that a child can see on any colour. A mouse user sees no ring:
    // the pointer already shows where they are.
    if (!showsFocusMark())
        return;
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(rect().adjusted(4, 4, -5, -5));
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(6, 6, -7, -7));
}
