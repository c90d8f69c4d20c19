// SPDX-License-Identifier: GPL-3.0-or-later
// Rounded to whole pixels at the last moment, from the designed numbers, so
// that zooming in and out again gives back exactly the designed pixels.
#include "platform/zoom.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Round numbers for a child or a teacher to recognise; 100% is the design.
constexpr std::array steps{0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};

// Zooms closer than this are the same zoom.
constexpr qreal tolerance = 1e-3;

// The property a zooming window gives its zoom by.
constexpr const char *zoomProperty = "zoom";

bool zooms(const QWidget *window)
{
    return window->property(zoomProperty).isValid();
}

} // namespace

namespace Zoom {

qreal of(const QWidget *widget)
{
    for (const QWidget *window = widget ? widget->window() : nullptr; window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr) {
        if (zooms(window))
            return window->property(zoomProperty).toReal();
    }
    return 1.0;
}

qreal active()
{
    if (const QWidget *window = QApplication::activeWindow())
        return of(window);
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto shown = std::find_if(windows.begin(), windows.end(),
                                    [](const QWidget *window) { return window->isVisible() && zooms(window); });
    return shown == windows.end() ? 1.0 : of(*shown);
}

QFont font(const QFont &designed, qreal zoom)
{
    QFont zoomed = designed;
    if (designed.pixelSize() > 0)
        zoomed.setPixelSize(pixels(designed.pixelSize(), zoom));
    else
        zoomed.setPointSizeF(designed.pointSizeF() * zoom);
    return zoomed;
}

QRect scaled(const QRect &designed, qreal zoom)
{
    const int left = qRound(designed.left() * zoom);
    const int top = qRound(designed.top() * zoom);
    const int right = qRound((designed.left() + designed.width()) * zoom);
    const int bottom = qRound((designed.top() + designed.height()) * zoom);
    return QRect(left, top, right - left, bottom - top);
}

QSize scaled(const QSizeF &designed, qreal zoom)
{
    return QSize(qRound(designed.width() * zoom), qRound(designed.height() * zoom));
}

int pixels(int designed, qreal zoom)
{
    return std::max(1, qRound(designed * zoom));
}

qreal fit(const QSizeF &size, const QSizeF &space)
{
    if (size.isEmpty())
        return 1.0;
    return std::min(space.width() / size.width(), space.height() / size.height());
}

bool same(qreal a, qreal b)
{
    return std::abs(a - b) < tolerance;
}

qreal stepAbove(qreal zoom)
{
    const auto next = std::find_if(steps.begin(), steps.end(),
                                   [zoom](qreal step) { return step > zoom && !same(step, zoom); });
    return next == steps.end() ? zoom : *next;
}

qreal stepBelow(qreal zoom)
{
    const auto next = std::find_if(steps.rbegin(), steps.rend(),
                                   [zoom](qreal step) { return step < zoom && !same(step, zoom); });
    return next == steps.rend() ? zoom : *next;
}

} // namespace Zoom
