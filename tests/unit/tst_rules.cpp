// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the exercise on every question the draw can make: the shape,
// the cell an arrow goes to, the frame of a coloured cell, the expected
// count, the points, the messages and the fraction in words.
#include "exercise/colours.h"
#include "exercise/rules.h"
#include "exercise/series.h"
#include "exercise/words.h"
#include "tests/support/questiontable.h"

#include <QColor>
#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(Direction)

class TestRules : public QObject
{
    Q_OBJECT

private slots:
    void shapes_data();
    void shapes();
    void neighbours_data();
    void neighbours();
    void frameColours_data();
    void frameColours();
    void frameColourAsTheWindowDrewIt();
    void expectedCount_data();
    void expectedCount();
    void pointsAndEnd();
    void messages_data();
    void messages();
    void fractionWords_data();
    void fractionWords();
    void everyFractionHasItsOwnWords();
    void spokenTexts_data();
    void spokenTexts();
};

// The expected cells are written out rather than computed. Numbers 1 to 16 fill four columns row
// by row and 17 to 20 run down the fifth, so 5 x 3 takes 1 to 12, skips the fourth row (13 to 16)
// and ends with 17, 18, 19.
void TestRules::shapes_data()
{
    // QFETCH finds a column by this name and this exact type; a change to either must be made in
    // shapes() as well. The same holds for the other tables.
    QTest::addColumn<int>("nbCases");
    QTest::addColumn<QList<int>>("cells");
    QTest::newRow("12: 4 x 3") << 12 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    QTest::newRow("15: 5 x 3") << 15 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18, 19};
    QTest::newRow("16: 4 x 4")
        << 16 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    QTest::newRow("20: 5 x 4") << 20 << QList<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                   11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
}

void TestRules::shapes()
{
    QFETCH(int, nbCases);
    QFETCH(QList<int>, cells);
    QList<int> shown;
    // Starts one below the first cell number and ends one above the last, so a shape that let in 0
    // or 21 would fail.
    for (int i = 0; i <= 21; ++i) {
        if (inShape(std::uint8_t(nbCases), std::uint8_t(i)))
            shown << i;
    }
    // List equality depends on order, so the rows must list their cells in ascending order, as the
    // loop finds them.
    QCOMPARE(shown, cells);
    // Given the equality above, this checks the table itself: a row must list as many cells as its
    // size.
    QCOMPARE(shown.size(), nbCases);
}

void TestRules::neighbours_data()
{
    QTest::addColumn<int>("nbCases");
    QTest::addColumn<int>("cell");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("neighbour");   // 0: none
    using enum Direction;
    // Within the four rows of four.
    QTest::newRow("12: right from 1") << 12 << 1 << Right << 2;
    QTest::newRow("12: down from 1") << 12 << 1 << Down << 5;
    QTest::newRow("12: left from 6") << 12 << 6 << Left << 5;
    QTest::newRow("12: up from 6") << 12 << 6 << Up << 2;
    // At the edges, nowhere.
    QTest::newRow("12: left from 1") << 12 << 1 << Left << 0;
    QTest::newRow("12: up from 1") << 12 << 1 << Up << 0;
    QTest::newRow("12: right from 4") << 12 << 4 << Right << 0;
    QTest::newRow("12: down from 9") << 12 << 9 << Down << 0;
    QTest::newRow("12: right from 12") << 12 << 12 << Right << 0;
    // The fifth column, 17 to 20, beside 4, 8, 12 and 16.
    QTest::newRow("15: right from 4") << 15 << 4 << Right << 17;
    QTest::newRow("15: right from 12") << 15 << 12 << Right << 19;
    QTest::newRow("15: left from 18") << 15 << 18 << Left << 8;
    QTest::newRow("15: down from 17") << 15 << 17 << Down << 18;
    QTest::newRow("15: down from 19") << 15 << 19 << Down << 0;
    QTest::newRow("15: down from 12") << 15 << 12 << Down << 0;
    QTest::newRow("16: down from 12") << 16 << 12 << Down << 16;
    QTest::newRow("16: right from 16") << 16 << 16 << Right << 0;
    QTest::newRow("16: up from 13") << 16 << 13 << Up << 9;
    QTest::newRow("20: right from 16") << 20 << 16 << Right << 20;
    QTest::newRow("20: up from 20") << 20 << 20 << Up << 19;
    QTest::newRow("20: up from 17") << 20 << 17 << Up << 0;
    QTest::newRow("20: right from 20") << 20 << 20 << Right << 0;
    // A cell the rectangle does not show goes nowhere.
    QTest::newRow("12: from 13") << 12 << 13 << Up << 0;
    QTest::newRow("16: from 17") << 16 << 17 << Left << 0;
    QTest::newRow("no cell 0") << 20 << 0 << Right << 0;
}

void TestRules::neighbours()
{
    QFETCH(int, nbCases);
    QFETCH(int, cell);
    QFETCH(Direction, direction);
    QFETCH(int, neighbour);
    QCOMPARE(int(neighbourOf(std::uint8_t(nbCases), std::uint8_t(cell), direction)), neighbour);
}

void TestRules::frameColours_data()
{
    QTest::addColumn<uint>("fill");
    QTest::addColumn<uint>("frame");
    for (const auto &[fill, frame] : std::initializer_list<std::pair<TColor, TColor>>{
             {0x00AFF08C, 0x005A7B48}, {0x0082BEFA, 0x00496B8D}, {0x00F59646, 0x00A76630},
             {0x00E1A0AF, 0x009A6D78}, {0x00F0C3FA, 0x007B6480}, {0x007300C3, 0x004F0085},
             {0x006E5FFA, 0x004B41AB}, {0x00A0DC00, 0x005A7C00}, {0x00FABE00, 0x009B7600}})
        QTest::addRow("%06X", fill) << uint(fill) << uint(frame);
}

// Each colour's frame, which stands out from white by 4.5:1 at least, and
// from the colour itself, the darkest included.
void TestRules::frameColours()
{
    QFETCH(uint, fill);
    QFETCH(uint, frame);
    QCOMPARE(uint(frameColour(fill)), frame);
    const auto contrast = [](TColor a, TColor b) {
        const double la = luminance(a);
        const double lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    QVERIFY2(contrast(frame, clWhite) >= 4.5, qPrintable(QString::number(contrast(frame, clWhite))));
    QVERIFY2(contrast(frame, fill) >= 1.5, qPrintable(QString::number(contrast(frame, fill))));
}

// The window drew its frames by darkening with Qt's QColor::darker(110)
// until the same luminance was reached: the rule gives those same pixels,
// so a cell looks as it did, for any colour.
void TestRules::frameColourAsTheWindowDrewIt()
{
    const auto channel = [](double c) {
        c /= 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto luminanceOf = [&](const QColor &c) {
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    for (int r = 0; r < 256; r += 15) {
        for (int g = 0; g < 256; g += 17) {
            for (int b = 0; b < 256; b += 5) {
                const QColor fill(r, g, b);
                QColor frame = fill;
                const double target = std::min(0.18, luminanceOf(fill) / 2);
                while (luminanceOf(frame) > target)
                    frame = frame.darker(110);
                const TColor got = frameColour(TColor(r) | TColor(g) << 8 | TColor(b) << 16);
                QCOMPARE(QColor(got & 0xFF, (got >> 8) & 0xFF, (got >> 16) & 0xFF).rgb(), frame.rgb());
            }
        }
    }
}

void TestRules::expectedCount_data()
{
    QTest::addColumn<int>("nbCases");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QList<int>>("expected");   // for numerators 1, 2, ...
    QTest::newRow("12, halves") << 12 << 2 << QList<int>{6};
    QTest::newRow("12, thirds") << 12 << 3 << QList<int>{4, 8};
    QTest::newRow("12, quarters") << 12 << 4 << QList<int>{3, 6, 9};
    QTest::newRow("12, sixths") << 12 << 6 << QList<int>{2, 4, 6, 8, 10};
    QTest::newRow("12, twelfths") << 12 << 12 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    QTest::newRow("15, thirds") << 15 << 3 << QList<int>{5, 10};
    QTest::newRow("15, fifths") << 15 << 5 << QList<int>{3, 6, 9, 12};
    QTest::newRow("15, fifteenths") << 15 << 15 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    QTest::newRow("16, halves") << 16 << 2 << QList<int>{8};
    QTest::newRow("16, quarters") << 16 << 4 << QList<int>{4, 8, 12};
    QTest::newRow("16, eighths") << 16 << 8 << QList<int>{2, 4, 6, 8, 10, 12, 14};
    QTest::newRow("16, sixteenths") << 16 << 16
                                    << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    QTest::newRow("20, halves") << 20 << 2 << QList<int>{10};
    QTest::newRow("20, quarters") << 20 << 4 << QList<int>{5, 10, 15};
    QTest::newRow("20, fifths") << 20 << 5 << QList<int>{4, 8, 12, 16};
    QTest::newRow("20, tenths") << 20 << 10 << QList<int>{2, 4, 6, 8, 10, 12, 14, 16, 18};
    QTest::newRow("20, twentieths")
        << 20 << 20 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
}

// Every question the draw can make: 104 of them in the 17 rows.
void TestRules::expectedCount()
{
    QFETCH(int, nbCases);
    QFETCH(int, denominator);
    QFETCH(QList<int>, expected);
    QCOMPARE(expected.size(), denominator - 1);
    for (int n = 1; n < denominator; ++n) {
        const TQuestion q{std::uint8_t(nbCases), std::uint8_t(n), std::uint8_t(denominator), couleurs[1]};
        QCOMPARE(int(::expectedCount(q)), expected[n - 1]);
    }
}

void TestRules::pointsAndEnd()
{
    // The argument tells whether this is the first attempt. Ten questions at 2 points make the 20
    // of the end message.
    QCOMPARE(int(pointsFor(true)), 2);
    QCOMPARE(int(pointsFor(false)), 1);
    for (int k = 1; k <= 9; ++k)
        QVERIFY(!isLastQuestion(std::uint8_t(k)));
    QVERIFY(isLastQuestion(10));
}

void TestRules::messages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first wrong") << QString::fromStdString(tryAgainMessage())
                                 << QStringLiteral("Non, essayez encore");
    QTest::newRow("second wrong, 1 cell") << QString::fromStdString(expectedMessage(1))
                                          << QStringLiteral("Non, il fallait colorier 1 cases.");
    QTest::newRow("second wrong, 19 cells")
        << QString::fromStdString(expectedMessage(19))
        << QStringLiteral("Non, il fallait colorier 19 cases.");
    // 0 and 20 are the two ends of the score's range.
    QTest::newRow("end, 0") << QString::fromStdString(endMessage(0))
                            << QStringLiteral("C'est terminé ! Votre score est 0 sur 20");
    QTest::newRow("end, 20") << QString::fromStdString(endMessage(20))
                             << QStringLiteral("C'est terminé ! Votre score est 20 sur 20");
}

void TestRules::messages()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestRules::fractionWords_data()
{
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QString>("words");
    // Every denominator, singular and plural; every numerator up to 19.
    QTest::newRow("1/2") << 1 << 2 << "un demi";
    // "tiers" already ends in s, so 1/3 and 2/3 share the same part word.
    QTest::newRow("1/3") << 1 << 3 << "un tiers";
    QTest::newRow("2/3") << 2 << 3 << "deux tiers";
    QTest::newRow("1/4") << 1 << 4 << "un quart";
    QTest::newRow("3/4") << 3 << 4 << "trois quarts";
    QTest::newRow("1/5") << 1 << 5 << "un cinquième";
    QTest::newRow("4/5") << 4 << 5 << "quatre cinquièmes";
    QTest::newRow("1/6") << 1 << 6 << "un sixième";
    QTest::newRow("5/6") << 5 << 6 << "cinq sixièmes";
    QTest::newRow("1/8") << 1 << 8 << "un huitième";
    // Fractions are said as put, not reduced: 6/8 must not become "trois quarts".
    QTest::newRow("6/8") << 6 << 8 << "six huitièmes";
    QTest::newRow("7/8") << 7 << 8 << "sept huitièmes";
    QTest::newRow("1/10") << 1 << 10 << "un dixième";
    QTest::newRow("8/10") << 8 << 10 << "huit dixièmes";
    QTest::newRow("9/10") << 9 << 10 << "neuf dixièmes";
    QTest::newRow("1/12") << 1 << 12 << "un douzième";
    QTest::newRow("10/12") << 10 << 12 << "dix douzièmes";
    QTest::newRow("11/12") << 11 << 12 << "onze douzièmes";
    QTest::newRow("1/15") << 1 << 15 << "un quinzième";
    QTest::newRow("12/15") << 12 << 15 << "douze quinzièmes";
    QTest::newRow("13/15") << 13 << 15 << "treize quinzièmes";
    QTest::newRow("14/15") << 14 << 15 << "quatorze quinzièmes";
    QTest::newRow("1/16") << 1 << 16 << "un seizième";
    QTest::newRow("15/16") << 15 << 16 << "quinze seizièmes";
    QTest::newRow("1/20") << 1 << 20 << "un vingtième";
    QTest::newRow("16/20") << 16 << 20 << "seize vingtièmes";
    QTest::newRow("17/20") << 17 << 20 << "dix-sept vingtièmes";
    QTest::newRow("18/20") << 18 << 20 << "dix-huit vingtièmes";
    QTest::newRow("19/20") << 19 << 20 << "dix-neuf vingtièmes";
    // A null QString equals an empty one, so an empty text from fractionInWords passes.
    QTest::newRow("no question yet") << 0 << 0 << QString();
}

void TestRules::fractionWords()
{
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(QString, words);
    QCOMPARE(QString::fromStdString(fractionInWords(numerator, denominator)), words);
}

// Every fraction the draw can make is said, and said apart from the others
// (1/2 and 2/4 included), two words: a number and a part.
void TestRules::everyFractionHasItsOwnWords()
{
    QSet<QString> said;
    int fractions = 0;
    for (const auto &[size, denominators] : denominatorsBySize) {
        for (int d : denominators) {
            for (int n = 1; n < d; ++n) {
                const QString words = QString::fromStdString(fractionInWords(n, d));
                // This also skips a different fraction that happens to have the same words; the
                // count at the end is what catches it, by falling short.
                if (said.contains(words))
                    continue;   // the same fraction on another size
                // The hyphen keeps "dix-sept" a single word, so 17/20 still splits into two.
                QVERIFY2(words.split(' ').size() == 2, qPrintable(QString("%1/%2: %3").arg(n).arg(d).arg(words)));
                said.insert(words);
                ++fractions;
            }
        }
    }
    // One term for each distinct denominator, 2, 3, 4, 5, 6, 8, 10, 12, 15, 16 and 20, each giving
    // d - 1 fractions: 90 in all. The 104 questions are more because 2, 3, 4 and 5 serve several
    // sizes.
    QCOMPARE(fractions, 1 + 2 + 3 + 4 + 5 + 7 + 9 + 11 + 14 + 15 + 19);
}

void TestRules::spokenTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The run of spaces is part of the expected text: it is the gap where the stacked fraction is
    // placed.
    QTest::newRow("the instruction on screen")
        << QString::fromStdString(instructionOnScreen())
        << "Coloriez            du rectangle (clique sur une case pour la colorier ou la décolorer)";
    // The arguments are numerator, denominator, then size. Read aloud, the fraction's words take
    // the place of the gap.
    QTest::newRow("the instruction read")
        << QString::fromStdString(instructionInWords(3, 4, 12))
        << "Coloriez trois quarts du rectangle de 12 cases, clique sur une case pour la colorier ou "
           "la décolorer.";
    QTest::newRow("the question announced") << QString::fromStdString(questionInWords(7, 20, 20))
                                            << "Coloriez sept vingtièmes du rectangle de 20 cases.";
    QTest::newRow("a cell") << QString::fromStdString(cellName(3, 5)) << "Ligne 3, colonne 5";
    // None, one and several have different wording, so each gets its row.
    QTest::newRow("no cell coloured") << QString::fromStdString(colouredCount(0, 15))
                                      << "aucune case coloriée sur 15";
    QTest::newRow("one cell coloured") << QString::fromStdString(colouredCount(1, 16))
                                       << "1 case coloriée sur 16";
    QTest::newRow("cells coloured") << QString::fromStdString(colouredCount(19, 20))
                                    << "19 cases coloriées sur 20";
    QTest::newRow("the paint pot") << QString::fromStdString(allColoured(12))
                                   << "Tout le rectangle est colorié, 12 cases coloriées sur 12.";
}

void TestRules::spokenTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

// Runs under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
