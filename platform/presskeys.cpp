// Enter is turned into Space before a control sees it, so that it is
// handled by the same code, auto-repeat included.
#include "platform/presskeys.h"

namespace PressKeys {

bool isEnter(const QKeyEvent &event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        && !(event.modifiers() & ~Qt::KeypadModifier);
}

QKeyEvent asSpace(const QKeyEvent &event)
{
    return QKeyEvent(event.type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                     event.isAutoRepeat(), ushort(event.count()));
}

} // namespace PressKeys
