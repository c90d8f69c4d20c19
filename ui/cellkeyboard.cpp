// SPDX-License-Identifier: GPL-3.0-or-later
// The next cell in a direction is the nearest visible one whose centre
// lies that way, preferring the same row or column.
#include "ui/cellkeyboard.h"

#include "ui/mainwindow.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <cstdlib>
#include <limits>

// Filters the events of the window's cells so that plain arrow keys move the focus between them by
// screen position. The filter also keeps the reason of the latest focus-in, which focusChanged
// reads to announce the question only on entry by Tab or Backtab from a widget that is no cell.
// The cells must exist before construction, since the table is copied and each gets the filter
// here.
CellKeyboard::CellKeyboard(Tfm *window, const Table1<EditBox *, 20> &cells)
    : QObject(window)
    , window_(window)
    , cells_(cells)
{
    for (EditBox *cell : cells_)
        cell->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &CellKeyboard::focusChanged);
}

bool CellKeyboard::isCell(const QWidget *widget) const
{
    return std::find(cells_.begin(), cells_.end(), widget) != cells_.end();
}

void CellKeyboard::focusChanged(QWidget *from, QWidget *to)
{
    // The cell's focus event, which knows the reason, came just before.
    if (from && !isCell(from) && isCell(to)
        && (lastReason_ == Qt::TabFocusReason || lastReason_ == Qt::BacktabFocusReason))
        window_->announceQuestion();
}

bool CellKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        lastReason_ = static_cast<QFocusEvent *>(event)->reason();
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    // The filter is installed on cells alone, so the cast holds.
    auto *cell = static_cast<EditBox *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~(Qt::KeypadModifier))
        return false;

    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (event->type() == QEvent::KeyPress) {
            if (EditBox *next = neighbour(cell, key->key()))
                next->setFocus(Qt::OtherFocusReason);
        }
        // Releases and arrows with no neighbour are consumed too, so the cell never sees them.
        return true;
    default:
        return false;
    }
}

EditBox *CellKeyboard::neighbour(EditBox *from, int key) const
{
    const QPoint origin = from->geometry().center();
    EditBox *best = nullptr;
    int bestCost = std::numeric_limits<int>::max();
    for (EditBox *cell : cells_) {
        if (cell == from || !cell->isVisible())
            continue;
        const QPoint d = cell->geometry().center() - origin;
        int along = 0;
        int across = 0;
        switch (key) {
        case Qt::Key_Left: along = -d.x(); across = d.y(); break;
        case Qt::Key_Right: along = d.x(); across = d.y(); break;
        case Qt::Key_Up: along = -d.y(); across = d.x(); break;
        default: along = d.y(); across = d.x(); break;
        }
        // Level with or behind the origin: no wrapping round at an edge.
        if (along <= 0)
            continue;
        // Sideways distance weighs four times: 40 pixels straight ahead costs 40, but 10 ahead and
        // 20 aside costs 90.
        const int cost = along + 4 * std::abs(across);
        // On equal costs the earlier cell in the table stays.
        if (cost < bestCost) {
            bestCost = cost;
            best = cell;
        }
    }
    return best;
}
