// A fixture for tests that drive the real window: it builds the window as
// the program does, answers the message boxes and plays like a child.
#pragma once

#include "../exercise/exercisescreen.h"
#include "../exercise/rules.h"
#include "../exercise/series.h"
#include "../exercise/state.h"
#include "../platform/messagebox.h"
#include "../ui/mainwindow.h"

#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

class WindowFixture
{
public:
    WindowFixture()
    {
        // First, so that no real box can ever wait for a person.
        MessageBox::setHandler([this](const QString &title, const QString &text) {
            titles << title;
            messages << text;
            if (whileBoxOpen)
                whileBoxOpen();
        });
        window_.reset(new Tfm());
        fm = window_.get();
        fm->show();
        QVERIFY(QTest::qWaitForWindowExposed(fm));
        QCoreApplication::processEvents();   // the frame is fitted after the first paint
    }

    ~WindowFixture()
    {
        MessageBox::setHandler({});
        fm = nullptr;
    }

    // Replaces the series just drawn, as if chance had drawn these questions.
    static void setSerie(const std::vector<TQuestion> &questions)
    {
        std::size_t k = 1;
        for (const TQuestion &q : questions)
            serie[k++] = q;
    }

    static void click(QWidget *widget)
    {
        QVERIFY2(widget->isVisible(), qPrintable(widget->objectName() + " is hidden"));
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // Starts a series, then puts the given questions in its place and
    // presents the first of them.
    void startWith(const std::vector<TQuestion> &questions)
    {
        click(fm->nouveau);
        setSerie(questions);
        afficherQuestion();
    }

    // Colours the first n cells of the current shape, one click each.
    static void colour(int n)
    {
        for (std::uint8_t i = 1; i <= 20 && n > 0; ++i) {
            if (caseDeLaForme(serie[numQuestion].nbCases, i)) {
                click(cases[i]);
                --n;
            }
        }
    }

    static int colouredCells()
    {
        int n = 0;
        for (EditBox *cell : cases)
            n += cell->tag();
        return n;
    }

    QStringList titles;
    QStringList messages;
    std::function<void()> whileBoxOpen;

private:
    std::unique_ptr<Tfm> window_;
};

