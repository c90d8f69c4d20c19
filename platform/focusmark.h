// SPDX-License-Identifier: GPL-3.0-or-later
// The mark of the control that has the keyboard focus: shown while the
// child plays with the keyboard, never to a mouse player.
#pragma once

class QColor;
class QPainter;
class QRect;
class QWidget;

namespace FocusMark {

// Whether the widget shows the mark: it has the focus, and the keyboard is
// in use (a key was pressed, or the focus moved by Tab, since the last
// press of a mouse button).
bool shows(const QWidget *widget);

// A ring two pixels of black outside and two of white inside, drawn just
// inside outer: whatever colour lies next to it, one of the two stands out.
// In a zoomed window each is as many pixels as two designed ones.
void draw(QPainter &painter, const QRect &outer, int width = 2);

// A square ring of the given width, just inside outer.
void fillRing(QPainter &painter, const QRect &outer, int width, const QColor &colour);

// Starts watching the input, once for the whole application; each control
// that draws the mark calls it when it is made.
void watchInput();

} // namespace FocusMark
