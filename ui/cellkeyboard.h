// Lets the rectangle be played from the keyboard: the arrow keys move
// between the cells as they lie on screen and Space clicks the focused one.
#pragma once

#include <QObject>

class EditBox;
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
};
