// The keys that press the focused control: Space, and Enter or Return as
// Space, so that a child who reaches for the big key is answered too.
#pragma once

#include <QKeyEvent>

namespace PressKeys {

// Enter, Return, or Enter on the keypad, with no modifier.
bool isEnter(const QKeyEvent &event);

// The same key stroke as Space: pressed, released or repeated alike.
QKeyEvent asSpace(const QKeyEvent &event);

// Hands the event to a control's own handler, Enter turned into Space.
template <typename Handler>
void handleEnterAsSpace(QKeyEvent *event, Handler &&handler)
{
    if (!isEnter(*event)) {
        handler(event);
        return;
    }
    QKeyEvent space = asSpace(*event);
    handler(&space);
    event->setAccepted(space.isAccepted());
}

} // namespace PressKeys
