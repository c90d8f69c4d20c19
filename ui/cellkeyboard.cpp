// SPDX-License-Identifier: GPL-3.0-or-later
// The keys are the window's; which cell lies where is the exercise's.
#include "ui/cellkeyboard.h"

#include "exercise/exercise.h"
#include "platform/editbox.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

CellKeyboard::CellKeyboard(QWidget *window, const Table1<EditBox *, 20> &cells, const Exercise &exercise,
                           std::function<void()> announceQuestion)
    : QObject(window)
    , cells_(cells)
    , exercise_(exercise)
    , announceQuestion_(std::move(announceQuestion))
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
        announceQuestion_();
}

bool CellKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        lastReason_ = static_cast<QFocusEvent *>(event)->reason();
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto *cell = static_cast<EditBox *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~(Qt::KeypadModifier))
        return false;

    Direction direction;
    switch (key->key()) {
    case Qt::Key_Left: direction = Direction::Left; break;
    case Qt::Key_Right: direction = Direction::Right; break;
    case Qt::Key_Up: direction = Direction::Up; break;
    case Qt::Key_Down: direction = Direction::Down; break;
    default: return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto at = std::find(cells_.begin(), cells_.end(), cell);
        const auto i = static_cast<std::uint8_t>(at - cells_.begin() + 1);
        if (const std::uint8_t next = exercise_.neighbour(i, direction))
            cells_[next]->setFocus(Qt::OtherFocusReason);
    }
    return true;
}
