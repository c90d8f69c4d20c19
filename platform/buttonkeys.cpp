// SPDX-License-Identifier: GPL-3.0-or-later
// Enter is turned into Space before a control sees it, so that it is
// handled by the same code, auto-repeat included.
#include "platform/buttonkeys.h"

namespace ButtonKeys {

bool isEnter(const QKeyEvent &event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        && !(event.modifiers() & ~Qt::KeypadModifier);
}

bool isArrow(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

QKeyEvent asSpace(const QKeyEvent &event)
{
    return QKeyEvent(event.type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                     event.isAutoRepeat(), ushort(event.count()));
}

} // namespace ButtonKeys
