// SPDX-License-Identifier: GPL-3.0-or-later
// A series played in the real window with the mouse, as a child plays it:
// shapes, colouring, the paint pot, answers, points, messages and the
// congratulation's one-second life.
#include "exercise/rules.h"
#include "tests/support/windowfixture.h"

#include "platform/messagebox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include <cstdlib>

namespace {

// Ten questions of every shape; the last one expects 19 cells.
std::vector<TQuestion> tenQuestions()
{
    return {{12, 1, 2, couleurs[1]},  {15, 1, 3, couleurs[2]},  {16, 1, 4, couleurs[3]},
            {20, 1, 5, couleurs[4]},  {12, 1, 12, couleurs[5]}, {15, 2, 5, couleurs[6]},
            {16, 3, 8, couleurs[7]},  {20, 3, 4, couleurs[8]},  {12, 5, 6, couleurs[9]},
            {20, 19, 20, couleurs[1]}};
}

} // namespace

class TestExercise : public QObject
{
    Q_OBJECT

private slots:
    void init() { window.reset(new WindowFixture); }
    void cleanup() { window.reset(); }

    void startShowsTheExercise();
    void shapeChanges_data();
    void shapeChanges();
    void cellToggles();
    void colouredCellsShow_data();
    void colouredCellsShow();
    void paintPot_data();
    void paintPot();
    void attempts_data();
    void attempts();
    void doubleClickOnValider_data();
    void doubleClickOnValider();
    void quickSlips_data();
    void quickSlips();
    void wholeSeries_data();
    void wholeSeries();
    void congratulationLastsOneInterval();
    void congratulationHiddenWhileBoxIsOpen();
    void messageBoxHoldsTheWindow();

private:
    std::unique_ptr<WindowFixture> window;
};

void TestExercise::startShowsTheExercise()
{
    WindowFixture::click(fm->nouveau);
    QVERIFY(!fm->nouveau->isVisible());
    for (QWidget *w : QList<QWidget *>{fm->consigne, fm->trait, fm->nume, fm->deno, fm->valid,
                                       fm->speed, fm->quit})
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(!fm->felicit->isVisible());
    QCOMPARE(int(play().numQuestion), 1);
    QCOMPARE(int(play().score), 0);
    QCOMPARE(int(play().nbColoriees), 0);
    QVERIFY(play().premierEssai);
    QCOMPARE(WindowFixture::visibleCells(), WindowFixture::cellsOf(play().series.serie[1].nbCases));
    QCOMPARE(fm->nume->text(), QString::number(play().series.serie[1].numerateur));
    QCOMPARE(fm->deno->text(), QString::number(play().series.serie[1].denominateur));
    QCOMPARE(WindowFixture::colouredCells(), 0);
}

void TestExercise::shapeChanges_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    for (int from : {12, 15, 16, 20}) {
        for (int to : {12, 15, 16, 20})
            QTest::addRow("%d to %d", from, to) << from << to;
    }
}

void TestExercise::shapeChanges()
{
    QFETCH(int, from);
    QFETCH(int, to);
    window->startWith({{std::uint8_t(from), 1, 3, couleurs[1]}, {std::uint8_t(to), 1, 4, couleurs[2]}});
    if (from == 15)
        play().series.serie[1].denominateur = 5;
    if (to == 15)
        play().series.serie[2].denominateur = 5;
    QCOMPARE(WindowFixture::visibleCells(), WindowFixture::cellsOf(from));

    // Leave the first question coloured by the paint pot, then fail it twice.
    WindowFixture::click(fm->speed);
    WindowFixture::click(fm->valid);
    WindowFixture::click(fm->valid);
    QCOMPARE(int(play().numQuestion), 2);
    QCOMPARE(WindowFixture::visibleCells(), WindowFixture::cellsOf(to));
    QCOMPARE(WindowFixture::colouredCells(), 0);
    for (EditBox *cell : fm->cases)
        QCOMPARE(cell->colour(), toQColor(clWhite));   // hidden ones too
    QCOMPARE(int(play().nbColoriees), 0);
}

void TestExercise::cellToggles()
{
    window->startWith({{16, 3, 8, couleurs[6]}});
    WindowFixture::click(fm->Edit14);
    QCOMPARE(fm->Edit14->isColoured(), true);
    QCOMPARE(fm->Edit14->colour(), toQColor(couleurs[6]));
    // The colour shows: red 195, green 0, blue 115 in the middle of the cell.
    QCOMPARE(WindowFixture::onScreen(fm->Edit14).pixelColor(20, 20), QColor(195, 0, 115));
    QCOMPARE(int(play().nbColoriees), 1);

    WindowFixture::click(fm->Edit14);   // the same cell again: white, on screen too
    QCOMPARE(fm->Edit14->isColoured(), false);
    QCOMPARE(fm->Edit14->colour(), toQColor(clWhite));
    QCOMPARE(WindowFixture::onScreen(fm->Edit14).pixelColor(20, 20), QColor(Qt::white));
    QCOMPARE(int(play().nbColoriees), 0);

    WindowFixture::click(fm->Edit3);
    WindowFixture::click(fm->Edit14);
    QCOMPARE(int(play().nbColoriees), 2);
    WindowFixture::click(fm->Edit14);
    QCOMPARE(fm->Edit14->isColoured(), false);
    QCOMPARE(fm->Edit14->colour(), toQColor(clWhite));
    QCOMPARE(int(play().nbColoriees), 1);
    QCOMPARE(fm->Edit3->isColoured(), true);

    // A press on one cell released on another is no click.
    QTest::mousePress(fm->Edit5, Qt::LeftButton);
    QTest::mouseRelease(fm->Edit5, Qt::LeftButton, {}, QPoint(60, 60));
    QCOMPARE(fm->Edit5->isColoured(), false);
    // Two quick clicks are two clicks.
    QTest::mouseDClick(fm->Edit6, Qt::LeftButton);
    QCOMPARE(fm->Edit6->isColoured(), false);
    QCOMPARE(int(play().nbColoriees), 1);
}

void TestExercise::colouredCellsShow_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");   // red, green, blue as the child sees them
    QTest::newRow("1, light green") << 1 << QColor(140, 240, 175);
    QTest::newRow("2, peach") << 2 << QColor(250, 190, 130);
    QTest::newRow("3, blue") << 3 << QColor(70, 150, 245);
    QTest::newRow("4, lavender") << 4 << QColor(175, 160, 225);
    QTest::newRow("5, pink") << 5 << QColor(250, 195, 240);
    QTest::newRow("6, purple") << 6 << QColor(195, 0, 115);
    QTest::newRow("7, red") << 7 << QColor(250, 95, 110);
    QTest::newRow("8, green") << 8 << QColor(0, 220, 160);
    QTest::newRow("9, sky blue") << 9 << QColor(0, 190, 250);
}

// Each colour of the table as the screen shows it, and a coloured cell told
// apart from a white one by more than its colour: a frame two pixels wide,
// darker, of the same hue, that stands out from white by 3:1 at least.
void TestExercise::colouredCellsShow()
{
    QFETCH(int, index);
    QFETCH(QColor, colour);
    window->startWith({{16, 1, 4, couleurs[std::size_t(index)]}});
    WindowFixture::click(fm->Edit6);
    const QImage coloured = WindowFixture::onScreen(fm->Edit6);
    const QImage white = WindowFixture::onScreen(fm->Edit7);

    QCOMPARE(coloured.pixelColor(20, 20), colour);
    QCOMPARE(white.pixelColor(20, 20), QColor(Qt::white));
    for (const QPoint &frame : {QPoint(1, 20), QPoint(2, 20), QPoint(20, 1), QPoint(38, 20), QPoint(20, 39)}) {
        const QColor cue = coloured.pixelColor(frame);
        const double ratio = WindowFixture::contrast(cue, Qt::white);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1 against white: %2").arg(cue.name()).arg(ratio)));
        QVERIFY2(cue.lightness() < colour.lightness(), qPrintable(cue.name()));
        QVERIFY2(std::abs(cue.hsvHue() - colour.hsvHue()) <= 4, qPrintable(cue.name()));
        QCOMPARE(white.pixelColor(frame), QColor(Qt::white));
    }
    QCOMPARE(coloured.pixelColor(3, 20), colour);
    // The grid line stays, so the rectangle reads as one grid.
    QCOMPARE(coloured.pixelColor(0, 20), white.pixelColor(0, 20));
    QVERIFY(white.pixelColor(0, 20) != QColor(Qt::white));

    // White again, frame and all.
    WindowFixture::click(fm->Edit6);
    const QImage cleared = WindowFixture::onScreen(fm->Edit6);
    for (const QPoint &p : {QPoint(1, 20), QPoint(2, 20), QPoint(20, 20)})
        QCOMPARE(cleared.pixelColor(p), QColor(Qt::white));
}

void TestExercise::paintPot_data()
{
    QTest::addColumn<int>("nbCases");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("colouredBefore");
    QTest::newRow("12, none before") << 12 << 3 << 0;
    QTest::newRow("15, some before") << 15 << 5 << 4;
    QTest::newRow("16, all but one before") << 16 << 8 << 15;
    QTest::newRow("20, some before") << 20 << 10 << 7;
}

void TestExercise::paintPot()
{
    QFETCH(int, nbCases);
    QFETCH(int, denominator);
    QFETCH(int, colouredBefore);
    window->startWith({{std::uint8_t(nbCases), 1, std::uint8_t(denominator), couleurs[8]}});
    WindowFixture::colour(colouredBefore);
    QCOMPARE(int(play().nbColoriees), colouredBefore);
    WindowFixture::onScreen(fm);   // the child looks before the pot

    WindowFixture::click(fm->speed);
    QCOMPARE(int(play().nbColoriees), nbCases);
    for (std::size_t i = 1; i <= 20; ++i) {
        const bool ofShape = inShape(std::uint8_t(nbCases), std::uint8_t(i));
        QCOMPARE(fm->cases[i]->isColoured(), ofShape);
        QCOMPARE(fm->cases[i]->colour(), toQColor(ofShape ? couleurs[8] : clWhite));
        if (ofShape)   // and the screen shows it: red 0, green 220, blue 160
            QCOMPARE(WindowFixture::onScreen(fm->cases[i]).pixelColor(20, 20), QColor(0, 220, 160));
    }

    WindowFixture::click(fm->Edit2);
    QCOMPARE(fm->Edit2->isColoured(), false);
    QCOMPARE(int(play().nbColoriees), nbCases - 1);
    QCOMPARE(WindowFixture::colouredCells(), nbCases - 1);
}

void TestExercise::attempts_data()
{
    QTest::addColumn<int>("first");    // cells coloured at the first attempt
    QTest::addColumn<int>("second");   // ... at the second, -1 when there is none
    QTest::addColumn<int>("points");
    QTest::addColumn<QStringList>("messages");
    // 2/3 of 15 cells: 10 expected.
    QTest::newRow("right at once") << 10 << -1 << 2 << QStringList{};
    QTest::newRow("right at the second") << 9 << 10 << 1 << QStringList{"Non, essayez encore"};
    QTest::newRow("wrong twice") << 0 << 15 << 0
                                 << QStringList{"Non, essayez encore",
                                                "Non, il fallait colorier 10 cases."};
    QTest::newRow("too many, then too few")
        << 11 << 9 << 0
        << QStringList{"Non, essayez encore", "Non, il fallait colorier 10 cases."};
}

void TestExercise::attempts()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, points);
    QFETCH(QStringList, messages);
    window->startWith({{15, 2, 3, couleurs[2]}, {12, 1, 12, couleurs[3]}});

    WindowFixture::colour(first);
    WindowFixture::click(fm->valid);
    if (second >= 0) {
        QCOMPARE(int(play().numQuestion), 1);   // the question stays, cells as they were
        QVERIFY(!play().premierEssai);
        QCOMPARE(WindowFixture::colouredCells(), first);
        WindowFixture::click(fm->speed);
        for (int i = 15; i > second; --i) {   // uncolour down to `second`
            const std::size_t cell = i <= 12 ? std::size_t(i) : std::size_t(i + 4);
            WindowFixture::click(fm->cases[cell]);
        }
        QCOMPARE(int(play().nbColoriees), second);
        WindowFixture::click(fm->valid);
    }
    QCOMPARE(window->messages, messages);
    QCOMPARE(int(play().numQuestion), 2);
    QCOMPARE(int(play().score), points);
    QVERIFY(play().premierEssai);
    QCOMPARE(fm->felicit->isVisible(), points > 0);

    // An expected count of one keeps " cases.".
    window->messages.clear();
    WindowFixture::click(fm->valid);
    WindowFixture::click(fm->valid);
    QCOMPARE(window->messages.last(), QStringLiteral("Non, il fallait colorier 1 cases."));
}

void TestExercise::doubleClickOnValider_data()
{
    QTest::addColumn<int>("coloured");   // cells coloured before, 6 are expected
    QTest::addColumn<bool>("quick");     // the second click within the double-click interval
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("firstAttempt");   // at question 2, afterwards
    QTest::newRow("right, double-click: the new question is not judged")
        << 6 << true << QStringList{} << 2 << true;
    QTest::newRow("right, then a second click: judged")
        << 6 << false << QStringList{"Non, essayez encore"} << 2 << false;
    QTest::newRow("wrong twice by a double-click: both judged")
        << 0 << true
        << QStringList{"Non, essayez encore", "Non, il fallait colorier 6 cases."} << 0 << true;
}

// A child's double-click: the first click presents the next question, and
// the second, within the platform's double-click interval, must not judge
// it unseen. Two clicks slower than that are two answers.
void TestExercise::doubleClickOnValider()
{
    QFETCH(int, coloured);
    QFETCH(bool, quick);
    QFETCH(QStringList, messages);
    QFETCH(int, points);
    QFETCH(bool, firstAttempt);
    window->startWith({{12, 1, 2, couleurs[1]}, {20, 3, 4, couleurs[2]}});
    WindowFixture::colour(coloured);
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    WindowFixture::clickTwice(fm->valid, quick ? interval / 3 : interval + 100);
    QCOMPARE(window->messages, messages);
    QCOMPARE(int(play().numQuestion), 2);
    QCOMPARE(int(play().score), points);
    QCOMPARE(play().premierEssai, firstAttempt);

    // The double-click is over: the next press of "Valider", by the
    // keyboard or a screen reader, judges the question, fresh or not.
    fm->valid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fm->valid, Qt::Key_Space);
    QCOMPARE(window->messages.size(), messages.size() + 1);
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(fm->valid);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(window->messages.size(), messages.size() + 2);   // pressed after a moment, as seen
}

void TestExercise::wholeSeries_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("final");
    QTest::newRow("all right at once") << true << "C'est terminé ! Votre score est 20 sur 20";
    QTest::newRow("all wrong twice") << false << "C'est terminé ! Votre score est 0 sur 20";
}

void TestExercise::wholeSeries()
{
    QFETCH(bool, right);
    QFETCH(QString, final);
    for (int round = 1; round <= 2; ++round) {
        window->messages.clear();
        window->titles.clear();
        window->startWith(tenQuestions());
        QCOMPARE(int(play().score), 0);
        QCOMPARE(int(play().numQuestion), 1);
        for (int k = 1; k <= 10; ++k) {
            QCOMPARE(int(play().numQuestion), k);
            if (right) {
                WindowFixture::colour(expectedCount(play().series.serie[std::size_t(k)]));
                WindowFixture::click(fm->valid);
            } else {
                WindowFixture::click(fm->valid);
                WindowFixture::click(fm->valid);
            }
        }
        QCOMPARE(window->messages.size(), right ? 1 : 21);
        QCOMPARE(window->messages.last(), final);
        if (!right)
            QCOMPARE(window->messages.at(19), QStringLiteral("Non, il fallait colorier 19 cases."));
        for (const QString &title : window->titles)
            QCOMPARE(title, QStringLiteral("tst_exercise"));

        // Back to the idle screen; the series counters start again. The
        // last congratulation, the box closed at once, still goes by itself.
        QVERIFY(fm->nouveau->isVisible());
        for (QWidget *w : QList<QWidget *>{fm->consigne, fm->trait, fm->nume, fm->deno, fm->valid,
                                           fm->speed})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QCOMPARE(fm->felicit->isVisible(), right);
        QTRY_VERIFY_WITH_TIMEOUT(!fm->felicit->isVisible(), 3000);
        QCOMPARE(WindowFixture::visibleCells(), QList<int>{});
        QCOMPARE(int(play().score), 0);
        QCOMPARE(int(play().numQuestion), 1);
    }
}

// Timers of the same event loop fire in the order of their deadlines, late
// or not: a reference timer tells how long the congratulation showed
// without reading a clock, whatever else the machine is doing.
void TestExercise::congratulationLastsOneInterval()
{
    window->startWith({{12, 1, 2, couleurs[1]}, {16, 1, 2, couleurs[2]}, {20, 1, 2, couleurs[3]}});
    WindowFixture::colour(6);
    WindowFixture::click(fm->valid);
    QVERIFY(fm->felicit->isVisible());
    QCOMPARE(int(play().numQuestion), 2);   // the next question is there at once
    // Still there just before its second is over.
    bool shownAt900 = false;
    bool checkedAt900 = false;
    QTimer::singleShot(900, this, [&] {
        shownAt900 = fm->felicit->isVisible();
        checkedAt900 = true;
    });

    // A second right answer within the second does not prolong it: it is
    // gone by 700 ms after that answer, 1,200 ms or more after the first.
    QTest::qWait(500);
    if (!fm->felicit->isVisible())
        QSKIP("the machine was too busy to answer twice within the second");
    WindowFixture::colour(8);
    WindowFixture::click(fm->valid);
    QCOMPARE(int(play().numQuestion), 3);
    bool shownAfterSecond = true;
    bool checkedAfterSecond = false;
    QTimer::singleShot(700, this, [&] {
        shownAfterSecond = fm->felicit->isVisible();
        checkedAfterSecond = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(checkedAt900 && checkedAfterSecond, 10000);
    QVERIFY(shownAt900);
    QVERIFY(!shownAfterSecond);
    QVERIFY(!fm->Timer1->isActive());
}

void TestExercise::congratulationHiddenWhileBoxIsOpen()
{
    window->startWith(tenQuestions());
    for (int k = 1; k < 10; ++k) {
        WindowFixture::click(fm->valid);
        WindowFixture::click(fm->valid);
    }
    bool shownAtOpen = false;
    bool hiddenBeforeClose = false;
    window->whileBoxOpen = [&] {
        if (!window->messages.last().startsWith("C'est terminé"))
            return;
        shownAtOpen = fm->felicit->isVisible();
        QTRY_VERIFY_WITH_TIMEOUT(!fm->felicit->isVisible(), 3000);
        hiddenBeforeClose = true;
    };
    WindowFixture::colour(19);
    WindowFixture::click(fm->valid);
    QCOMPARE(window->messages.last(), QStringLiteral("C'est terminé ! Votre score est 2 sur 20"));
    QVERIFY(shownAtOpen);
    QVERIFY(hiddenBeforeClose);
    QVERIFY(fm->nouveau->isVisible());
}

namespace {

QList<QMessageBox *> openBoxes()
{
    QList<QMessageBox *> boxes;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            boxes << box;
    }
    return boxes;
}

} // namespace

// While a real message box is open, the window behind it answers no click:
// no cell is coloured and "Valider" opens no second box over the first.
void TestExercise::messageBoxHoldsTheWindow()
{
    window->startWith({{12, 1, 2, couleurs[1]}});
    MessageBox::setHandler({});
    int mostBoxes = 0;
    bool cellColoured = true;
    QTimer::singleShot(0, this, [&] {
        QTRY_COMPARE(openBoxes().size(), 1);
        QMessageBox *const first = openBoxes().first();
        WindowFixture::clickOnScreen(fm->Edit3);
        cellColoured = fm->Edit3->isColoured();
        // A second box, were one opened, is counted and closed from its own loop.
        QTimer::singleShot(0, this, [&, first] {
            mostBoxes = std::max(mostBoxes, int(openBoxes().size()));
            for (QMessageBox *box : openBoxes()) {
                if (box != first)
                    box->accept();
            }
        });
        WindowFixture::clickOnScreen(fm->valid);
        QTRY_VERIFY(mostBoxes > 0);
        const QList<QMessageBox *> boxes = openBoxes();
        for (QMessageBox *box : boxes)
            box->accept();
    });
    WindowFixture::click(fm->valid);   // no cell coloured: wrong
    QCOMPARE(mostBoxes, 1);
    QVERIFY(!cellColoured);
    QCOMPARE(int(play().nbColoriees), 0);
    QVERIFY(!play().premierEssai);   // the one answer judged
    QCOMPARE(int(play().numQuestion), 1);
}

// A child's quick slips: the rest of a double press that closed a box, or
// the third click of a triple click on "Valider", within the platform's
// double-click interval. Given the platform's own times, as a person's
// presses have them, so that the machine's load changes nothing.
enum class Slip { EnterTwiceOnOk, SpaceTwiceOnOk, DoubleClickOnOk, TripleClickOnValider, EnterClickEnter };
Q_DECLARE_METATYPE(Slip)

void TestExercise::quickSlips_data()
{
    QTest::addColumn<Slip>("slip");
    QTest::addColumn<bool>("quick");               // within the interval
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("question");             // then on
    QTest::addColumn<bool>("firstAttempt");
    QTest::addColumn<bool>("cellColoured");        // the cell clicked behind OK
    const QString again = QStringLiteral("Non, essayez encore");
    const QString expected = QStringLiteral("Non, il fallait colorier 6 cases.");
    QTest::newRow("Enter twice on OK") << Slip::EnterTwiceOnOk << true << QStringList{again} << 1 << false << false;
    QTest::newRow("Space twice on OK") << Slip::SpaceTwiceOnOk << true << QStringList{again} << 1 << false << false;
    QTest::newRow("a double-click on OK") << Slip::DoubleClickOnOk << true << QStringList{again} << 1 << false
                                          << false;
    QTest::newRow("a triple click on Valider") << Slip::TripleClickOnValider << true << QStringList{} << 2 << true
                                               << false;
    // Slower than the interval, the second press is a press of its own.
    QTest::newRow("Enter, then Enter again") << Slip::EnterTwiceOnOk << false << QStringList{again, expected} << 2
                                             << true << false;
    QTest::newRow("a click on OK, then on the cell") << Slip::DoubleClickOnOk << false << QStringList{again} << 1
                                                     << false << true;
    // A click after Enter is the child's next move, and the box it opens
    // takes its own Enter, however soon.
    QTest::newRow("Enter on OK, a click on Valider, Enter on OK")
        << Slip::EnterClickEnter << true << QStringList{again, expected} << 2 << true << false;
}

void TestExercise::quickSlips()
{
    QFETCH(Slip, slip);
    QFETCH(bool, quick);
    QFETCH(QStringList, messages);
    QFETCH(int, question);
    QFETCH(bool, firstAttempt);
    QFETCH(bool, cellColoured);
    window->startWith({{12, 1, 2, couleurs[1]}, {16, 1, 2, couleurs[2]}, {20, 1, 2, couleurs[3]}});
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const int gap = quick ? interval / 3 : interval + 100;
    // After every press the test has made, the click that opens the box
    // (QTest's clock, 10 s on) included.
    const int time = QTest::lastMouseTimestamp + 30000;

    if (slip == Slip::TripleClickOnValider) {
        WindowFixture::colour(6);
        for (int click = 0; click < 3; ++click)
            WindowFixture::platformClick(fm->valid, time + click * gap);
    } else {
        // Real boxes: the first closed by the slip's first press, any
        // other at once.
        MessageBox::setHandler({});
        QStringList shown;
        QTimer answering;
        connect(&answering, &QTimer::timeout, this, [&] {
            for (QMessageBox *box : openBoxes()) {
                answering.stop();
                shown << box->text();
                auto *ok = box->findChild<QAbstractButton *>();
                if (shown.size() > 1 && slip == Slip::EnterClickEnter)
                    WindowFixture::platformKey(ok, Qt::Key_Return, time + 2 * gap);
                else if (shown.size() > 1)
                    box->accept();
                else if (slip == Slip::DoubleClickOnOk)
                    WindowFixture::platformClick(ok, time);
                else
                    WindowFixture::platformKey(ok, slip == Slip::SpaceTwiceOnOk ? Qt::Key_Space : Qt::Key_Return,
                                               time);
                answering.start();
            }
        });
        answering.start(10);
        fm->valid->setFocus(Qt::TabFocusReason);
        WindowFixture::clickOnScreen(fm->valid);   // nothing coloured: wrong
        QTRY_VERIFY(!shown.isEmpty() && openBoxes().isEmpty());
        // The second press, on what the box leaves behind it.
        if (slip == Slip::DoubleClickOnOk)
            WindowFixture::platformClick(fm->Edit6, time + gap);
        else if (slip == Slip::EnterClickEnter)
            WindowFixture::platformClick(fm->valid, time + gap);
        else
            WindowFixture::platformKey(fm->valid, slip == Slip::EnterTwiceOnOk ? Qt::Key_Return : Qt::Key_Space,
                                       time + gap);
        QTRY_VERIFY(openBoxes().isEmpty());
        answering.stop();
        window->messages = shown;
    }
    QTest::lastMouseTimestamp = time + 10 * interval;
    QCOMPARE(window->messages, messages);
    QCOMPARE(int(play().numQuestion), question);
    QCOMPARE(play().premierEssai, firstAttempt);
    QCOMPARE(fm->Edit6->isColoured(), cellColoured);
}

QTEST_MAIN(TestExercise)
#include "tst_exercise.moc"
