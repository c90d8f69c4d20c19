// A fixture for tests that drive the real window: it builds the window as
// the program does, answers the message boxes and plays like a child.
#pragma once

#include "exercise/series.h"
#include "ui/mainwindow.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class WindowFixture
{
public:
    WindowFixture();
    ~WindowFixture();

    // Replaces the series just drawn, as if chance had drawn these questions.
    static void setSerie(const std::vector<TQuestion> &questions);

    // A click of the mouse in the middle of a control that shows.
    static void click(QWidget *widget);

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

    QStringList titles;
    QStringList messages;
    std::function<void()> whileBoxOpen;

private:
    std::unique_ptr<Tfm> window_;
};
