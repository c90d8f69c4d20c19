// SPDX-License-Identifier: GPL-3.0-or-later
// Lets the rectangle be played from the keyboard: the arrow keys, with no
// modifier but the keypad's, move to the cell the exercise says lies that
// way, and coming onto the rectangle with Tab reads the question again. A cell
// itself answers Space alone, with no modifier, and colours or clears
// itself when it is let go; Enter does nothing on a cell, and the window's
// own keys (F11, the zoom keys) pass through it to the window.
#pragma once

#include "exercise/tables.h"

#include <QObject>

#include <functional>

class EditBox;
class Exercise;
class QWidget;

class CellKeyboard : public QObject
{
    Q_OBJECT

public:
    // Watches the window's cells, owned by the window, for the series
    // being played; announceQuestion says the question again.
    CellKeyboard(QWidget *window, const Table1<EditBox *, 20> &cells, const Exercise &exercise,
                 std::function<void()> announceQuestion);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isCell(const QWidget *widget) const;
    void focusChanged(QWidget *from, QWidget *to);

    Table1<EditBox *, 20> cells_;
    const Exercise &exercise_;
    std::function<void()> announceQuestion_;
    Qt::FocusReason lastReason_ = Qt::NoFocusReason;
};
