// The window fixture: a window per test, message boxes answered by the test.
#include "tests/windowfixture.h"

#include "exercise/rules.h"
#include "exercise/state.h"
#include "platform/messagebox.h"
#include "ui/exercisescreen.h"

#include <QTest>

// Puts a real window on screen for one test and plays it with mouse clicks, while a handler
// records each message box and returns at once. The fixture sets the global fm that the exercise
// routines draw on, and clears it at the end. Questions go straight into the shared serie, so a
// test knows which shape and fraction it gets.
WindowFixture::WindowFixture()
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

WindowFixture::~WindowFixture()
{
    // The handler holds this fixture's address, so it goes before the members it writes to.
    MessageBox::setHandler({});
    fm = nullptr;
}

void WindowFixture::setSerie(const std::vector<TQuestion> &questions)
{
    std::size_t k = 1;
    for (const TQuestion &q : questions)
        serie[k++] = q;
}

void WindowFixture::click(QWidget *widget)
{
    QVERIFY2(widget->isVisible(), qPrintable(widget->objectName() + " is hidden"));
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void WindowFixture::startWith(const std::vector<TQuestion> &questions)
{
    // The click presents a drawn question, so the given ones need afficherQuestion again to show.
    click(fm->nouveau);
    setSerie(questions);
    afficherQuestion();
}

void WindowFixture::colour(int n)
{
    for (std::uint8_t i = 1; i <= nbCasesMax && n > 0; ++i) {
        // A click on a coloured cell clears it, so start from a blank question.
        if (caseDeLaForme(serie[numQuestion].nbCases, i)) {
            click(cases[i]);
            --n;
        }
    }
}

int WindowFixture::colouredCells()
{
    int n = 0;
    // A tag is 1 when coloured and 0 otherwise.
    for (EditBox *cell : cases)
        n += cell->tag();
    return n;
}

QList<int> WindowFixture::visibleCells()
{
    QList<int> shown;
    for (std::size_t i = 1; i <= cases.size(); ++i) {
        if (cases[i]->isVisible())
            shown << int(i);
    }
    return shown;
}

QList<int> WindowFixture::cellsOf(int nbCases)
{
    QList<int> cells;
    for (int i = 1; i <= nbCasesMax; ++i) {
        if (caseDeLaForme(std::uint8_t(nbCases), std::uint8_t(i)))
            cells << i;
    }
    return cells;
}
