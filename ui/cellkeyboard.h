// SPDX-License-Identifier: GPL-3.0-or-later
// Lets the rectangle be played from the keyboard: the arrow keys move
// between the cells as they lie on screen (a cell itself answers Space and
// Enter), and coming onto the rectangle with Tab reads the question again.
#pragma once

#include <QObject>

class EditBox;
class QWidget;
class Tfm;

class CellKeyboard : public QObject
{
    Q_OBJECT

public:
    explicit CellKeyboard(Tfm *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static EditBox *neighbour(EditBox *from, int key);
    static bool isCell(const QWidget *widget);
    void focusChanged(QWidget *from, QWidget *to);

    Qt::FocusReason lastReason_ = Qt::NoFocusReason;
};
