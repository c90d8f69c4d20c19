// SPDX-License-Identifier: GPL-3.0-or-later
// How the keyboard works a button or a cell: Space presses it, and Enter or
// Return as Space, so that a child who reaches for the big key is answered
// too; the arrow keys do not take the focus from one button to the next,
// where a child who cannot see would press what they did not mean to.
#pragma once

#include <QKeyEvent>

namespace ButtonKeys {

// Enter, Return, or Enter on the keypad, with no modifier.
bool isEnter(const QKeyEvent &event);

// An arrow key, with or without the keypad's modifier.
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

} // namespace ButtonKeys
