// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of a zoomed window: designed pixels turned into real ones,
// the steps of the zoom keys, and the largest zoom at which a size fits.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QSizeF>

class QWidget;

namespace Zoom {

// The zoom of the window a widget lies in, or of the window that a dialog
// (a message box) belongs to: a window that zooms its content says how much
// in its "zoom" property. 1 elsewhere.
qreal of(const QWidget *widget);

// The zoom of the window being read: the active one, else the first window
// shown that zooms.
qreal active();

// A font as large as the designed one at the zoom.
QFont font(const QFont &designed, qreal zoom);

// A designed rectangle at the zoom. Its edges are rounded rather than its
// size, so that rectangles designed to meet, or to overlap by a pixel as
// the cells do, still meet or overlap at every zoom.
QRect scaled(const QRect &designed, qreal zoom);
QSize scaled(const QSizeF &designed, qreal zoom);

// A designed line width at the zoom: never thinner than one pixel.
int pixels(int designed, qreal zoom);

// The largest zoom at which size lies within space.
qreal fit(const QSizeF &size, const QSizeF &space);

// Whether two zooms are the same zoom, whatever the floating point.
bool same(qreal a, qreal b);

// The zoom keys' next step above and below zoom; zoom itself at either end.
qreal stepAbove(qreal zoom);
qreal stepBelow(qreal zoom);

} // namespace Zoom
