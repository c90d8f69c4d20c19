// SPDX-License-Identifier: GPL-3.0-or-later
// A fixture for tests that drive the real window: it builds the window as
// the program does, answers the message boxes and plays like a child.
#pragma once

#include "exercise/series.h"
#include "ui/mainwindow.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// The series being played in the window.
inline Exercise &play()
{
    return fm->exercise();
}

class WindowFixture
{
public:
    WindowFixture();
    ~WindowFixture();

    // Replaces the series just drawn, as if chance had drawn these questions.
    static void setSerie(const std::vector<TQuestion> &questions);

    // A click of the mouse in the middle of a control that shows.
    static void click(QWidget *widget);

    // A click of the mouse in the middle of a control that shows, as the
    // window system delivers it: not to a window that a modal box blocks.
    static void clickOnScreen(QWidget *widget);

    // Two clicks of the mouse in the middle of a control that shows, the
    // second gapMs after the first, through the platform, which makes them a
    // double-click when the gap is within its double-click interval.
    static void clickTwice(QWidget *widget, int gapMs);

    // Press and release through the platform, the press at time `time` by
    // its clock (the release 40 ms later), to the widget's window, as a
    // person's are: a click in the middle of the widget, or a key to the
    // window's focus.
    static void platformClick(QWidget *widget, int time);
    static void platformKey(QWidget *widget, int key, int time);

    // Starts a series, then puts the given questions in its place and
    // presents the first of them.
    void startWith(const std::vector<TQuestion> &questions);

    // Colours the first n cells of the current shape, one click each.
    static void colour(int n);

    static int colouredCells();
    // The numbers of the cells that show, in number order.
    static QList<int> visibleCells();
    // The numbers of the cells of the rectangle of nbCases cells.
    static QList<int> cellsOf(int nbCases);

    // What the screen shows of a widget once every pending paint is done:
    // the screen's own copy of the window, not a repaint made on demand.
    static QImage onScreen(QWidget *widget);
    // The contrast ratio of two colours, 1 to 21, as accessibility
    // guidelines measure it.
    static double contrast(const QColor &a, const QColor &b);

    QStringList titles;
    QStringList messages;
    std::function<void()> whileBoxOpen;

private:
    std::unique_ptr<Tfm> window_;
};
