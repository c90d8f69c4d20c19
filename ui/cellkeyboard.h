// SPDX-License-Identifier: GPL-3.0-or-later
// Lets the rectangle be played from the keyboard: the arrow keys move
// between the cells as they lie on screen (a cell itself answers Space,
// and nothing else), and coming onto the rectangle with Tab reads the
// question again.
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
