// SPDX-License-Identifier: GPL-3.0-or-later
// Lets the rectangle be played from the keyboard: the arrow keys, with no
// modifier but the keypad's, move between the cells as they lie on screen,
// and coming onto the rectangle with Tab reads the question again. A cell
// itself answers Space alone, with no modifier, and colours or clears
// itself when it is let go; Enter does nothing on a cell, and the window's
// own keys (F11, the zoom keys) pass through it to the window.
#pragma once

#include "exercise/series.h"

#include <QObject>

class EditBox;
class QWidget;
class Tfm;

class CellKeyboard : public QObject
{
    Q_OBJECT

public:
    // Watches the window's cells; owned by the window.
    CellKeyboard(Tfm *window, const Table1<EditBox *, 20> &cells);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EditBox *neighbour(EditBox *from, int key) const;
    bool isCell(const QWidget *widget) const;
    void focusChanged(QWidget *from, QWidget *to);

    Tfm *window_;
    Table1<EditBox *, 20> cells_;
    Qt::FocusReason lastReason_ = Qt::NoFocusReason;
};
