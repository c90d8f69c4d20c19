// SPDX-License-Identifier: GPL-3.0-or-later
// What a zoomed window should give, worked out apart from the window's own
// code: a designed rectangle or width at a zoom.
#pragma once

#include <QPoint>
#include <QRect>

#include <algorithm>

// The designed rectangle at the zoom, its edges rounded (so that cells that
// share a border still do), moved by offset.
inline QRect zoomed(const QRect &designed, double zoom, QPoint offset = {})
{
    const int left = qRound(designed.left() * zoom);
    const int top = qRound(designed.top() * zoom);
    return QRect(left, top, qRound((designed.left() + designed.width()) * zoom) - left,
                 qRound((designed.top() + designed.height()) * zoom) - top)
        .translated(offset);
}

// A designed line width at the zoom: never thinner than a pixel.
inline int pixels(int designed, double zoom)
{
    return std::max(1, qRound(designed * zoom));
}
