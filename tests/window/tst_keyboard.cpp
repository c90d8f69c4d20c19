// SPDX-License-Identifier: GPL-3.0-or-later
// Playing without a mouse: the arrow keys move between the cells as they
// lie on screen, Space colours the focused cell, Tab and Space reach and
// press the buttons, and a whole series is played from the keyboard.
#include "exercise/rules.h"
#include "tests/support/windowfixture.h"

#include <QApplication>
#include <QTest>

namespace {

EditBox *focusedCell()
{
    return qobject_cast<EditBox *>(QApplication::focusWidget());
}

void press(int key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init() { window.reset(new WindowFixture); }
    void cleanup() { window.reset(); }

    void arrows_data();
    void arrows();
    void arrowsOnTheKeypad_data();
    void arrowsOnTheKeypad();
    void arrowsGoWhereTheExerciseSays_data();
    void arrowsGoWhereTheExerciseSays();
    void questionSaidOnComingBack_data();
    void questionSaidOnComingBack();
    void spaceActsAsAClick();
    void focusMarkOnlyForTheKeyboard();
    void focusMarkOnEveryControl_data();
    void focusMarkOnEveryControl();
    void heldKeyOnValiderJudgesOnce_data();
    void heldKeyOnValiderJudgesOnce();
    void keysOnACell_data();
    void keysOnACell();
    void enterOnACellClicked();
    void focusAtEachStep();
    void arrowsStayOnButtons_data();
    void arrowsStayOnButtons();
    void wholeSeriesFromTheKeyboard();

private:
    // Tab until the focus is on a cell, then go to the top-left one.
    static void toFirstCell();
    // Colours n cells, row after row, going back and forth.
    static void colourFromKeyboard(int n);
    static void tabTo(QWidget *target);

    std::unique_ptr<WindowFixture> window;
};

void TestKeyboard::arrows_data()
{
    QTest::addColumn<int>("nbCases");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("12: right") << 12 << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("12: left to cell 1") << 12 << 2 << int(Qt::Key_Left) << 1;
    QTest::newRow("12: up to cell 1") << 12 << 5 << int(Qt::Key_Up) << 1;
    QTest::newRow("12: down") << 12 << 7 << int(Qt::Key_Down) << 11;
    QTest::newRow("12: right edge") << 12 << 4 << int(Qt::Key_Right) << 4;
    QTest::newRow("12: bottom edge") << 12 << 10 << int(Qt::Key_Down) << 10;
    QTest::newRow("12: top edge") << 12 << 3 << int(Qt::Key_Up) << 3;
    QTest::newRow("12: left edge") << 12 << 9 << int(Qt::Key_Left) << 9;
    QTest::newRow("15: into the fifth column") << 15 << 8 << int(Qt::Key_Right) << 18;
    QTest::newRow("15: down the fifth column") << 15 << 17 << int(Qt::Key_Down) << 18;
    QTest::newRow("15: no cell 20") << 15 << 19 << int(Qt::Key_Down) << 19;
    QTest::newRow("15: no cell 16") << 15 << 12 << int(Qt::Key_Down) << 12;
    QTest::newRow("15: back from the fifth column") << 15 << 19 << int(Qt::Key_Left) << 12;
    QTest::newRow("16: bottom row") << 16 << 9 << int(Qt::Key_Down) << 13;
    QTest::newRow("16: no fifth column") << 16 << 16 << int(Qt::Key_Right) << 16;
    QTest::newRow("20: to cell 20") << 20 << 16 << int(Qt::Key_Right) << 20;
    QTest::newRow("20: up from cell 17") << 20 << 17 << int(Qt::Key_Up) << 17;
    QTest::newRow("20: left from cell 20") << 20 << 20 << int(Qt::Key_Left) << 16;
}

void TestKeyboard::arrowsOnTheKeypad_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("4: left") << 7 << int(Qt::Key_Left) << 6;
    QTest::newRow("6: right") << 7 << int(Qt::Key_Right) << 8;
    QTest::newRow("8: up") << 7 << int(Qt::Key_Up) << 3;
    QTest::newRow("2: down") << 7 << int(Qt::Key_Down) << 11;
}

// With Num Lock off, the keypad's 4, 6, 8 and 2 are arrows, which the
// platform marks as coming from the keypad: they move the same way.
void TestKeyboard::arrowsOnTheKeypad()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    window->startWith({{20, 1, 4, couleurs[1]}});
    fm->cases[std::size_t(from)]->setFocus(Qt::TabFocusReason);
    press(key, Qt::KeypadModifier);
    QCOMPARE(focusedCell(), fm->cases[std::size_t(to)]);
    QCOMPARE(int(play().nbColoriees), 0);
}

void TestKeyboard::arrowsGoWhereTheExerciseSays_data()
{
    QTest::addColumn<int>("nbCases");
    for (int nbCases : {12, 15, 16, 20})
        QTest::addRow("%d", nbCases) << nbCases;
}

// Every arrow from every cell of each rectangle: the window goes where the
// exercise says the cell lies, and stays at the rectangle's edge.
void TestKeyboard::arrowsGoWhereTheExerciseSays()
{
    QFETCH(int, nbCases);
    window->startWith({{std::uint8_t(nbCases), 1, std::uint8_t(nbCases), couleurs[1]}});
    const std::pair<int, Direction> arrows[] = {{Qt::Key_Left, Direction::Left}, {Qt::Key_Right, Direction::Right},
                                                {Qt::Key_Up, Direction::Up}, {Qt::Key_Down, Direction::Down}};
    for (int i : WindowFixture::cellsOf(nbCases)) {
        for (const auto &[key, direction] : arrows) {
            fm->cases[std::size_t(i)]->setFocus(Qt::TabFocusReason);
            press(key);
            const std::uint8_t expected = neighbourOf(std::uint8_t(nbCases), std::uint8_t(i), direction);
            QCOMPARE(focusedCell(), fm->cases[expected ? expected : std::size_t(i)]);
        }
    }
}

void TestKeyboard::arrows()
{
    QFETCH(int, nbCases);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    window->startWith({{std::uint8_t(nbCases), 1, std::uint8_t(nbCases), couleurs[1]}});
    fm->cases[std::size_t(from)]->setFocus(Qt::TabFocusReason);
    press(key);
    QCOMPARE(focusedCell(), fm->cases[std::size_t(to)]);
    QCOMPARE(int(play().nbColoriees), 0);   // moving colours nothing
}

void TestKeyboard::spaceActsAsAClick()
{
    window->startWith({{16, 1, 4, couleurs[4]}});
    fm->Edit6->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    QCOMPARE(fm->Edit6->isColoured(), true);
    QCOMPARE(fm->Edit6->colour(), toQColor(couleurs[4]));
    QCOMPARE(int(play().nbColoriees), 1);
    press(Qt::Key_Right);
    press(Qt::Key_Space);
    QCOMPARE(fm->Edit7->isColoured(), true);
    press(Qt::Key_Left);
    press(Qt::Key_Space);   // the same as a second click: white again
    QCOMPARE(fm->Edit6->isColoured(), false);
    QCOMPARE(fm->Edit6->colour(), toQColor(clWhite));
    QCOMPARE(int(play().nbColoriees), 1);
    // Letters do nothing to a cell.
    press(Qt::Key_A);
    QCOMPARE(fm->Edit6->isColoured(), false);
    QCOMPARE(int(play().nbColoriees), 1);
}

void TestKeyboard::focusMarkOnlyForTheKeyboard()
{
    window->startWith({{12, 1, 3, couleurs[1]}});
    fm->Edit3->setFocus(Qt::TabFocusReason);
    QVERIFY(fm->Edit3->showsFocusMark());
    press(Qt::Key_Down);
    QVERIFY(!fm->Edit3->showsFocusMark());
    QVERIFY(fm->Edit7->showsFocusMark());

    // The ring shows in the picture, around the middle of the cell.
    const QImage marked = fm->Edit7->grab().toImage();
    WindowFixture::click(fm->Edit8);   // the mouse: focus, but no ring
    QCOMPARE(QApplication::focusWidget(), fm->Edit8);
    QVERIFY(!fm->Edit8->showsFocusMark());
    WindowFixture::click(fm->Edit8);
    const QImage plain = fm->Edit7->grab().toImage();
    QVERIFY(marked != plain);
    QCOMPARE(marked.pixelColor(4, 20), QColor(Qt::black));
    QCOMPARE(plain.pixelColor(4, 20), QColor(Qt::white));
}

void TestKeyboard::focusMarkOnEveryControl_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inSeries");
    QTest::newRow("Nouvelle série") << "nouveau" << false;
    QTest::newRow("Quitter") << "quit" << false;
    QTest::newRow("Valider") << "valid" << true;
    QTest::newRow("paint pot") << "speed" << true;
    QTest::newRow("white cell") << "Edit2" << true;
    QTest::newRow("pale coloured cell") << "Edit3" << true;
    QTest::newRow("dark coloured cell") << "Edit4" << true;
}

namespace {

// The longest run of pixels, walking from `from` by `step`, that the mark
// changed by a contrast of 3:1 at least from what was there without it.
int markWidth(const QImage &marked, const QImage &plain, QPoint from, QPoint step)
{
    // Half-way in: the other side is measured on its own.
    const int steps = step.x() != 0 ? marked.width() / 2 : marked.height() / 2;
    int longest = 0;
    int run = 0;
    QPoint p = from;
    for (int i = 0; i < steps; ++i, p += step) {
        run = WindowFixture::contrast(marked.pixelColor(p), plain.pixelColor(p)) >= 3.0 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

} // namespace

// Every control that takes the focus shows a mark at least two pixels
// thick on each side, 3:1 against what it covers, while the keyboard is in
// use; a mouse press takes it away.
void TestKeyboard::focusMarkOnEveryControl()
{
    QFETCH(QString, name);
    QFETCH(bool, inSeries);
    if (inSeries) {
        window->startWith({{12, 1, 3, couleurs[5]}});
        WindowFixture::click(fm->Edit3);                    // pale pink
        play().series.serie[1].couleur = couleurs[6];
        WindowFixture::click(fm->Edit4);                    // dark purple
    }
    auto *control = fm->findChild<QWidget *>(name);
    QVERIFY(control);
    control->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(fm, Qt::LeftButton, {}, QPoint(20, 460));   // the mouse is in use
    QCOMPARE(QApplication::focusWidget(), control);
    const QImage plain = WindowFixture::onScreen(control);

    QTest::keyClick(control, Qt::Key_Shift);                       // the keyboard is in use
    const QImage marked = WindowFixture::onScreen(control);
    const int w = marked.width();
    const int h = marked.height();
    const struct { QPoint from; QPoint step; const char *side; } sides[] = {
        {{0, h / 2}, {1, 0}, "left"},  {{w - 1, h / 2}, {-1, 0}, "right"},
        {{w / 2, 0}, {0, 1}, "top"},   {{w / 2, h - 1}, {0, -1}, "bottom"}};
    for (const auto &side : sides) {
        const int width = markWidth(marked, plain, side.from, side.step);
        QVERIFY2(width >= 2, qPrintable(QStringLiteral("%1 side: %2 pixels").arg(side.side).arg(width)));
    }

    QTest::mouseClick(fm, Qt::LeftButton, {}, QPoint(20, 460));
    QCOMPARE(QApplication::focusWidget(), control);
    QCOMPARE(WindowFixture::onScreen(control), plain);
}

void TestKeyboard::heldKeyOnValiderJudgesOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

// A key held down on "Valider" repeats; it judges once, when let go.
void TestKeyboard::heldKeyOnValiderJudgesOnce()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    window->startWith({{12, 1, 2, couleurs[1]}});
    fm->valid->setFocus(Qt::TabFocusReason);
    QTest::simulateEvent(fm->valid, true, key, modifiers, QString(), false);
    for (int repeat = 0; repeat < 5; ++repeat) {
        QTest::simulateEvent(fm->valid, false, key, modifiers, QString(), true);
        QTest::simulateEvent(fm->valid, true, key, modifiers, QString(), true);
    }
    QVERIFY(window->messages.isEmpty());   // not while it is held
    QTest::simulateEvent(fm->valid, false, key, modifiers, QString(), false);
    QCOMPARE(window->messages, QStringList{"Non, essayez encore"});
}

void TestKeyboard::keysOnACell_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("repeats");   // auto-repeated strokes while held
    QTest::addColumn<bool>("pressedHere");
    QTest::addColumn<int>("toggled");
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 0 << true << 1;
    QTest::newRow("Space held") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 7 << true << 1;
    // Enter means "Valider" to a child who has just coloured with the mouse:
    // it leaves the focused cell as it is.
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 0 << true << 0;
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                         << 0 << true << 0;
    QTest::newRow("Return held") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 7 << true << 0;
    // The end of a stroke begun on the button that sent the focus here.
    QTest::newRow("Space let go only") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 0 << false << 0;
    QTest::newRow("Return let go only") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 0 << false << 0;
    // Nothing can be typed into a cell, nor pasted, nor erased from it.
    QTest::newRow("a letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << 0 << true << 0;
    QTest::newRow("a digit") << int(Qt::Key_1) << Qt::KeyboardModifiers() << 0 << true << 0;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << 0 << true << 0;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << 0 << true << 0;
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << true << 0;
}

// A cell answers Space as a check box does: once for a stroke, however
// long the key is held, when it is let go. Enter does nothing there.
void TestKeyboard::keysOnACell()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, repeats);
    QFETCH(bool, pressedHere);
    QFETCH(int, toggled);
    window->startWith({{12, 1, 3, couleurs[2]}});
    fm->Edit6->setFocus(Qt::TabFocusReason);
    if (pressedHere)
        QTest::simulateEvent(fm->Edit6, true, key, modifiers, QString(), false);
    for (int i = 0; i < repeats; ++i) {
        QTest::simulateEvent(fm->Edit6, false, key, modifiers, QString(), true);
        QTest::simulateEvent(fm->Edit6, true, key, modifiers, QString(), true);
    }
    QCOMPARE(fm->Edit6->isColoured(), false);   // nothing while it is held
    QTest::simulateEvent(fm->Edit6, false, key, modifiers, QString(), false);
    QCOMPARE(int(fm->Edit6->isColoured()), toggled);
    QCOMPARE(int(play().nbColoriees), toggled);
    QCOMPARE(WindowFixture::onScreen(fm->Edit6).pixelColor(20, 20),
             toggled ? QColor(250, 190, 130) : QColor(Qt::white));
}

// The child who colours with the mouse and presses Enter for "Valider"
// finds the last cell clicked as it was, and the answer unjudged.
void TestKeyboard::enterOnACellClicked()
{
    window->startWith({{12, 1, 3, couleurs[2]}});
    WindowFixture::colour(4);
    QCOMPARE(QApplication::focusWidget(), fm->Edit4);
    press(Qt::Key_Return);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(fm->Edit4->isColoured(), true);
    QCOMPARE(int(play().nbColoriees), 4);
    QVERIFY(window->messages.isEmpty());
    QCOMPARE(int(play().numQuestion), 1);
}

void TestKeyboard::questionSaidOnComingBack_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("said");
    QTest::newRow("Tab from Quitter") << "quit" << int(Qt::Key_Tab) << true;
    QTest::newRow("Shift+Tab from Valider") << "valid" << int(Qt::Key_Backtab) << true;
    QTest::newRow("Tab within the rectangle") << "Edit6" << int(Qt::Key_Tab) << false;
    QTest::newRow("Shift+Tab within the rectangle") << "Edit6" << int(Qt::Key_Backtab) << false;
    QTest::newRow("an arrow within the rectangle") << "Edit6" << int(Qt::Key_Right) << false;
    QTest::newRow("Tab out of the rectangle") << "Edit12" << int(Qt::Key_Tab) << false;
}

// Coming back onto the rectangle from the buttons, either way round, the
// question is said again; moving within it, or out of it, it is not.
void TestKeyboard::questionSaidOnComingBack()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(bool, said);
    window->startWith({{12, 3, 4, couleurs[1]}});
    auto *start = fm->findChild<QWidget *>(from);
    QVERIFY(start);
    start->setFocus(Qt::TabFocusReason);
    const QString nothing = QStringLiteral("(nothing yet)");
    fm->announce(nothing.toStdString());
    press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(QApplication::focusWidget() != start);
    QCOMPARE(fm->announcer()->lastSaid(),
             said ? QStringLiteral("Coloriez trois quarts du rectangle de 12 cases.") : nothing);
}

// Each new question starts on the rectangle's first cell, wherever it came
// from; the end of the series comes back to "Nouvelle série". A mouse
// player sees no focus ring for it.
void TestKeyboard::focusAtEachStep()
{
    QCOMPARE(QApplication::focusWidget(), fm->nouveau);
    press(Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), fm->Edit1);
    QVERIFY(fm->Edit1->showsFocusMark());
    WindowFixture::setSerie({{12, 1, 12, couleurs[1]}, {12, 1, 2, couleurs[2]}, {12, 1, 3, couleurs[3]},
                             {12, 1, 4, couleurs[4]}, {12, 1, 6, couleurs[5]}, {15, 1, 3, couleurs[6]},
                             {15, 1, 5, couleurs[7]}, {16, 1, 2, couleurs[8]}, {16, 1, 4, couleurs[9]},
                             {20, 1, 2, couleurs[1]}});
    press(Qt::Key_Space);   // the one cell 1/12 asks for
    tabTo(fm->valid);
    press(Qt::Key_Return);   // right
    QCOMPARE(int(play().numQuestion), 2);
    QCOMPARE(QApplication::focusWidget(), fm->Edit1);
    tabTo(fm->valid);
    press(Qt::Key_Space);   // wrong: the question stays, and so does the focus
    QCOMPARE(QApplication::focusWidget(), fm->valid);
    press(Qt::Key_Space);   // wrong again: the next question
    QCOMPARE(int(play().numQuestion), 3);
    QCOMPARE(QApplication::focusWidget(), fm->Edit1);

    WindowFixture::click(fm->valid);   // with the mouse
    WindowFixture::click(fm->valid);
    QCOMPARE(int(play().numQuestion), 4);
    QCOMPARE(QApplication::focusWidget(), fm->Edit1);
    QVERIFY(!fm->Edit1->showsFocusMark());

    for (int k = 4; k <= 10; ++k) {
        WindowFixture::click(fm->valid);
        WindowFixture::click(fm->valid);
    }
    QVERIFY(fm->nouveau->isVisible());
    QCOMPARE(QApplication::focusWidget(), fm->nouveau);
}

void TestKeyboard::arrowsStayOnButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Valider") << "valid";
    QTest::newRow("paint pot") << "speed";
    QTest::newRow("Quitter") << "quit";
}

// The arrow keys and Escape do not move the focus from a button to the
// next, where a child who cannot see would press what they did not mean.
void TestKeyboard::arrowsStayOnButtons()
{
    QFETCH(QString, name);
    window->startWith({{12, 1, 3, couleurs[1]}});
    auto *button = fm->findChild<QWidget *>(name);
    button->setFocus(Qt::TabFocusReason);
    for (int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Escape}) {
        press(key);
        QCOMPARE(QApplication::focusWidget(), button);
    }
    QVERIFY(fm->isVisible());
    QCOMPARE(int(play().nbColoriees), 0);
    QVERIFY(window->messages.isEmpty());
}

void TestKeyboard::tabTo(QWidget *target)
{
    for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target);
}

void TestKeyboard::toFirstCell()
{
    for (int i = 0; i < 40 && !focusedCell(); ++i)
        press(Qt::Key_Tab);
    QVERIFY(focusedCell());
    for (int i = 0; i < 5; ++i) {
        press(Qt::Key_Left);
        press(Qt::Key_Up);
    }
    QCOMPARE(focusedCell(), fm->cases[1]);
}

void TestKeyboard::colourFromKeyboard(int n)
{
    int direction = Qt::Key_Right;
    for (int coloured = 0; coloured < n;) {
        EditBox *cell = focusedCell();
        QVERIFY(cell);
        press(Qt::Key_Space);
        ++coloured;
        if (coloured == n)
            break;
        press(direction);
        if (focusedCell() == cell) {   // end of the row: down and back
            press(Qt::Key_Down);
            QVERIFY(focusedCell() != cell);
            direction = direction == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
        }
    }
}

void TestKeyboard::wholeSeriesFromTheKeyboard()
{
    // At start the focus is on "Nouvelle série", the first control that Tab reaches.
    QCOMPARE(QApplication::focusWidget(), fm->nouveau);
    press(Qt::Key_Space);
    QVERIFY(fm->valid->isVisible());
    for (int k = 1; k <= 10; ++k) {
        QCOMPARE(int(play().numQuestion), k);
        toFirstCell();
        colourFromKeyboard(expectedCount(play().series.serie[play().numQuestion]));
        QCOMPARE(int(play().nbColoriees), int(expectedCount(play().series.serie[play().numQuestion])));
        tabTo(fm->valid);
        press(Qt::Key_Space);
    }
    QCOMPARE(window->messages, QStringList{"C'est terminé ! Votre score est 20 sur 20"});
    QVERIFY(fm->nouveau->isVisible());

    // The paint pot too answers the keyboard.
    tabTo(fm->nouveau);
    press(Qt::Key_Space);
    tabTo(fm->speed);
    press(Qt::Key_Space);
    QCOMPARE(int(play().nbColoriees), int(play().series.serie[1].nbCases));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
