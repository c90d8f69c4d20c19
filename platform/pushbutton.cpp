// Push buttons never become the window's default button: Enter in a cell
// must not press one behind the child's back.
#include "platform/pushbutton.h"

PushButton::PushButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
}
