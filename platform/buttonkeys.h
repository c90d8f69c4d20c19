// SPDX-License-Identifier: GPL-3.0-or-later
// How the keyboard works a button: Space presses it, and Enter or Return
// as Space, so that a child who reaches for the big key is answered
// too; the arrow keys do not take the focus from one button to the next,
// where a child who cannot see would press what they did not mean to.
#pragma once

#include <QKeyEvent>

namespace ButtonKeys {

// Enter, Return, or Enter on the keypad, with no other modifier.
bool isEnter(const QKeyEvent &event);

// An arrow key, whatever the modifiers held with it.
bool isArrow(const QKeyEvent &event);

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

// A key pressed on a button: an arrow, with Shift, Ctrl or none, is left
// to the window, which does nothing with it, rather than moving the focus
// to the next button; the others go to the button's own handler, Enter as
// Space.
template <typename Handler>
void handleButtonPress(QKeyEvent *event, Handler &&handler)
{
    if (isArrow(*event))
        return event->ignore();
    handleEnterAsSpace(event, handler);
}

} // namespace ButtonKeys
