// The rules of the exercise on every question the draw can make: the shape,
// the expected count, the points, the messages and the fraction in words.
#include "exercise/rules.h"
#include "exercise/series.h"
#include "exercise/words.h"
#include "tests/questiontable.h"

#include <QTest>

// Checks the exercise's rules as plain functions, without a window. Each _data method fills a
// table and the method of the same name runs once per row, fetching the columns by name and type.
// Where the questions are many, the rows are generated by loops that work out the answer in their
// own way, and a few results are also written out by hand. Points and the end of the series have
// so few cases that they are checked directly, without a table.
class TestRules : public QObject
{
    Q_OBJECT

private slots:
    void shapes_data();
    void shapes();
    void expectedCount_data();
    void expectedCount();
    void pointsAndEnd();
    void messages_data();
    void messages();
    void fractionWords_data();
    void fractionWords();
};

void TestRules::shapes_data()
{
    QTest::addColumn<int>("nbCases");
    QTest::addColumn<QList<int>>("cells");
    QTest::newRow("12: 4 x 3") << 12 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // A shape is not simply the first nbCases numbers: 15 cells are the first twelve plus 17, 18
    // and 19, while 13 to 16 belong only to the shapes of 16 and 20.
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
    QList<int> inShape;
    // Runs one past each end of the cells 1 to 20, so a rule that accepted 0 or 21 would add it to
    // the list and fail.
    for (int i = 0; i <= 21; ++i) {
        if (caseDeLaForme(std::uint8_t(nbCases), std::uint8_t(i)))
            inShape << i;
    }
    QCOMPARE(inShape, cells);
    // Also guards the table itself: a row listing too few or too many cells fails even if the rule
    // agrees with it.
    QCOMPARE(inShape.size(), nbCases);
}

void TestRules::expectedCount_data()
{
    QTest::addColumn<int>("nbCases");
    QTest::addColumn<int>("numerateur");
    QTest::addColumn<int>("denominateur");
    QTest::addColumn<int>("expected");
    // Every question the draw can make: 104 rows.
    for (const auto &[size, denominators] : denominatorsBySize) {
        for (int d : denominators) {
            // n stops below d, so the whole rectangle is never asked and a denominator d gives d -
            // 1 rows.
            for (int n = 1; n < d; ++n) {
                // Multiplies before dividing, so nothing is lost to rounding: 3/4 of 20 is 60 / 4
                // = 15.
                QTest::addRow("%d/%d of %d", n, d, size) << size << n << d << size * n / d;
            }
        }
    }
}

void TestRules::expectedCount()
{
    QFETCH(int, nbCases);
    QFETCH(int, numerateur);
    QFETCH(int, denominateur);
    QFETCH(int, expected);
    // The order is cells, numerator, denominator, colour. The first three are all small integers,
    // so swapping two of them would still compile. The casts are needed because braces refuse a
    // narrowing int.
    const TQuestion q{std::uint8_t(nbCases), std::uint8_t(numerateur), std::uint8_t(denominateur),
                      couleurs[1]};
    QCOMPARE(int(nombreAttendu(q)), expected);
}

void TestRules::pointsAndEnd()
{
    // Two points at the first attempt and one at the second, so ten questions give at most the 20
    // that the end message counts out of.
    QCOMPARE(int(pointsGagnes(true)), 2);
    QCOMPARE(int(pointsGagnes(false)), 1);
    for (int k = 1; k <= 9; ++k)
        QVERIFY(!derniereQuestion(std::uint8_t(k)));
    QVERIFY(derniereQuestion(10));
}

void TestRules::messages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first wrong") << QString::fromStdString(messageEssayezEncore())
                                 << QStringLiteral("Non, essayez encore");
    // The plural "cases" stays even for a single cell; the text is compared letter for letter.
    QTest::newRow("second wrong, 1 cell") << QString::fromStdString(messageIlFallait(1))
                                          << QStringLiteral("Non, il fallait colorier 1 cases.");
    QTest::newRow("second wrong, 19 cells")
        << QString::fromStdString(messageIlFallait(19))
        << QStringLiteral("Non, il fallait colorier 19 cases.");
    // 0 and 20 are the two ends of the score.
    QTest::newRow("end, 0") << QString::fromStdString(messageTermine(0))
                            << QStringLiteral("C'est terminé ! Votre score est 0 sur 20");
    QTest::newRow("end, 20") << QString::fromStdString(messageTermine(20))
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
    QTest::addColumn<int>("numerateur");
    QTest::addColumn<int>("denominateur");
    QTest::addColumn<QString>("words");
    // Indexed by the number itself, so the empty entry only fills place 0. It stops at 19 because
    // the largest denominator is 20 and n stays below it.
    const char *cardinals[] = {"",        "un",       "deux",     "trois",    "quatre",
                               "cinq",    "six",      "sept",     "huit",     "neuf",
                               "dix",     "onze",     "douze",    "treize",   "quatorze",
                               "quinze",  "seize",    "dix-sept", "dix-huit", "dix-neuf"};
    const std::pair<int, const char *> nouns[] = {
        {2, "demi"},      {3, "tiers"},     {4, "quart"},      {5, "cinquième"},
        {6, "sixième"},   {8, "huitième"},  {10, "dixième"},   {12, "douzième"},
        {15, "quinzième"}, {16, "seizième"}, {20, "vingtième"}};
    // Every fraction the draw can make, each once.
    for (const auto &[d, noun] : nouns) {
        // Fractions are not reduced: 2/4 must read "deux quarts", not "un demi". The eleven
        // denominators give 90 rows.
        for (int n = 1; n < d; ++n) {
            QString word = QString::fromUtf8(noun);
            // The noun takes an s from two parts on, except "tiers", which already ends in one:
            // "trois quarts" but "deux tiers".
            if (n > 1 && d != 3)
                word += QLatin1Char('s');
            QTest::addRow("%d/%d", n, d) << n << d << (QString::fromUtf8(cardinals[n]) + ' ' + word);
        }
    }
    // With 0/0 the words must be empty; a null QString compares equal to an empty one.
    QTest::newRow("no question yet") << 0 << 0 << QString();
    // The irregular and plural forms, written out.
    QTest::newRow("un demi") << 1 << 2 << "un demi";
    QTest::newRow("un tiers") << 1 << 3 << "un tiers";
    QTest::newRow("deux tiers") << 2 << 3 << "deux tiers";
    QTest::newRow("trois quarts") << 3 << 4 << "trois quarts";
    QTest::newRow("un cinquième") << 1 << 5 << "un cinquième";
    QTest::newRow("onze douzièmes") << 11 << 12 << "onze douzièmes";
    QTest::newRow("dix-sept vingtièmes") << 17 << 20 << "dix-sept vingtièmes";
}

void TestRules::fractionWords()
{
    QFETCH(int, numerateur);
    QFETCH(int, denominateur);
    QFETCH(QString, words);
    // fromStdString reads the bytes as UTF-8, so accented words such as "cinquième" match only if
    // the function returns UTF-8.
    QCOMPARE(QString::fromStdString(fractionEnMots(numerateur, denominateur)), words);
}

QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
