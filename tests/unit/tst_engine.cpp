// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise alone, without a window: whole series played from seeds, the
// child answering each question in its own way, with the points, the
// messages and what a screen reader is told checked at every step.
#include "exercise/exercise.h"
#include "exercise/words.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

namespace {

// How the child answers a question:
//   R right at once, clicking as many cells as the fraction asks;
//   S wrong (nothing coloured), then right: the second attempt;
//   W wrong twice, one cell short each time;
//   P the paint pot, then the cells too many cleared again: right at once;
//   T one cell too many, cleared again before "Valider": right at once.
using Plan = QByteArray;

int pointsOf(char how)
{
    return how == 'S' ? 1 : how == 'W' ? 0 : 2;
}

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

// The cells of a rectangle of n cells, written out: 4 columns of rows 1 to
// 16, and the fifth column 17 to 20.
std::vector<std::uint8_t> cellsOf(int nbCases)
{
    switch (nbCases) {
    case 12: return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    case 15: return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18, 19};
    case 16: return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    default: return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    }
}

QString countSaid(int count, int nbCases)
{
    if (count == 0)
        return QStringLiteral("aucune case coloriée sur %1").arg(nbCases);
    if (count == 1)
        return QStringLiteral("1 case coloriée sur %1").arg(nbCases);
    return QStringLiteral("%1 cases coloriées sur %2").arg(count).arg(nbCases);
}

// A child at the exercise, who checks after each action what it was told.
class Child
{
public:
    explicit Child(Exercise &exercise)
        : e(exercise)
    {
    }

    void click(std::uint8_t cell)
    {
        const bool before = e.coloured(cell);
        const CellChange change = e.toggle(cell);
        QVERIFY(change.changed);
        QCOMPARE(change.cell, cell);
        QCOMPARE(change.coloured, !before);
        QCOMPARE(change.colour, before ? clWhite : e.question().couleur);
        QCOMPARE(e.colourOf(cell), change.colour);
        coloured += before ? -1 : 1;
        QCOMPARE(int(change.count), coloured);
        QCOMPARE(int(e.nbColoriees), coloured);
        QCOMPARE(qs(change.announcement), countSaid(coloured, e.question().nbCases));
    }

    void colour(int n, std::size_t from = 0)
    {
        const std::vector<std::uint8_t> cells = cellsOf(e.question().nbCases);
        for (std::size_t k = from; k < from + std::size_t(n); ++k)
            click(cells.at(k));
    }

    void pot()
    {
        const Filled filled = e.fill();
        const int n = e.question().nbCases;
        QVERIFY(filled.changed);
        QCOMPARE(int(filled.count), n);
        QCOMPARE(filled.colour, e.question().couleur);
        QCOMPARE(qs(filled.announcement),
                 QStringLiteral("Tout le rectangle est colorié, %1 cases coloriées sur %1.").arg(n));
        const std::vector<std::uint8_t> cells = cellsOf(n);
        const std::set<std::uint8_t> rectangle(cells.begin(), cells.end());
        for (std::uint8_t i = 1; i <= 20; ++i)
            QCOMPARE(e.coloured(i), rectangle.count(i) > 0);
        coloured = n;
    }

    // "Valider", with the verdict expected; a question that is over is
    // followed to the next one, whose start is checked.
    Answer validate(Verdict expected)
    {
        const int before = e.score;
        const Answer answer = e.validate();
        [&] {
            QCOMPARE(int(answer.verdict), int(expected));
            QCOMPARE(int(e.score) - before, int(answer.points));
        }();
        return answer;
    }

    void nextQuestion(int number)
    {
        const Next next = e.questionSuivante();
        QVERIFY(!next.ended);
        checkPut(next.question, number);
    }

    void checkPut(const QuestionShown &shown, int number)
    {
        coloured = 0;
        QCOMPARE(int(shown.number), number);
        QCOMPARE(int(e.numQuestion), number);
        QVERIFY(e.premierEssai);
        QCOMPARE(int(e.nbColoriees), 0);
        for (std::uint8_t i = 1; i <= 20; ++i)
            QVERIFY(!e.coloured(i));
        const TQuestion &q = shown.question;
        QCOMPARE(std::tie(q.nbCases, q.numerateur, q.denominateur),
                 std::tie(e.question().nbCases, e.question().numerateur, e.question().denominateur));
        const QString words = qs(fractionInWords(q.numerateur, q.denominateur));
        QCOMPARE(qs(shown.announcement),
                 QStringLiteral("Coloriez %1 du rectangle de %2 cases.").arg(words).arg(q.nbCases));
        QVERIFY(qs(shown.instruction).startsWith(QStringLiteral("Coloriez %1 du rectangle de %2 cases, ")
                                                     .arg(words)
                                                     .arg(q.nbCases)));
    }

    Exercise &e;
    int coloured = 0;
};

} // namespace

class TestEngine : public QObject
{
    Q_OBJECT

private slots:
    void wholeSeries_data();
    void wholeSeries();
    void sameSeedSameSeries();
    void knownSeries_data();
    void knownSeries();
    void outOfTurn();
};

void TestEngine::wholeSeries_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<Plan>("plan");
    QTest::newRow("right first time") << 1u << Plan("RRRRRRRRRR");
    QTest::newRow("right second time") << 2u << Plan("SSSSSSSSSS");
    QTest::newRow("wrong twice") << 3u << Plan("WWWWWWWWWW");
    QTest::newRow("the paint pot") << 4u << Plan("PPPPPPPPPP");
    QTest::newRow("toggling back") << 5u << Plan("TTTTTTTTTT");
    QTest::newRow("a bit of everything") << 6u << Plan("RSWPTWSRPT");
    QTest::newRow("the last question right second time") << 7u << Plan("RRRRRRRRRS");
    QTest::newRow("the last question wrong twice") << 8u << Plan("PPPPPPPPPW");
}

void TestEngine::wholeSeries()
{
    QFETCH(quint32, seed);
    QFETCH(Plan, plan);
    Exercise e;
    e.randomizeWith(seed);
    QVERIFY(!e.running());
    Child child(e);
    child.checkPut(e.start(), 1);
    QVERIFY(e.running());
    QVERIFY(e.wouldBeEmptyFirstAnswer());
    QStringList messages;
    int points = 0;
    for (int k = 1; k <= 10; ++k) {
        const TQuestion q = e.question();
        const int expected = q.nbCases * q.numerateur / q.denominateur;
        const char how = plan.at(k - 1);
        Answer answer;
        switch (how) {
        case 'R':
            child.colour(expected);
            answer = child.validate(Verdict::Right);
            break;
        case 'S':
            QCOMPARE(qs(child.validate(Verdict::TryAgain).message), QStringLiteral("Non, essayez encore"));
            QVERIFY(!e.premierEssai);
            QVERIFY(!e.wouldBeEmptyFirstAnswer());   // a second answer, even empty, is judged
            child.colour(expected);
            answer = child.validate(Verdict::Right);
            break;
        case 'W':
            child.colour(expected - 1);
            QVERIFY(!child.validate(Verdict::TryAgain).movesOn);
            messages << QStringLiteral("Non, essayez encore");
            answer = child.validate(Verdict::Wrong);
            break;
        case 'P':
            child.pot();
            for (std::size_t c = 0; c < std::size_t(q.nbCases - expected); ++c)
                child.click(cellsOf(q.nbCases).at(c));
            answer = child.validate(Verdict::Right);
            break;
        case 'T':
            child.colour(expected + 1);
            child.click(cellsOf(q.nbCases).at(std::size_t(expected)));
            answer = child.validate(Verdict::Right);
            break;
        }
        if (QTest::currentTestFailed())
            return;
        if (how == 'S')
            messages << QStringLiteral("Non, essayez encore");
        points += pointsOf(how);
        QCOMPARE(int(answer.points), pointsOf(how));
        QCOMPARE(int(e.score), points);
        QVERIFY(answer.movesOn);
        // What a gradebook records of the answer, the engine's own count.
        QCOMPARE(int(answer.given), how == 'W' ? expected - 1 : expected);
        QCOMPARE(int(answer.expected), expected);
        QCOMPARE(qs(answer.identifier),
                 QStringLiteral("s1-q%1-%2of%3-%4cells").arg(k).arg(q.numerateur).arg(q.denominateur).arg(q.nbCases));
        QCOMPARE(int(answer.score), points);
        QCOMPARE(int(answer.maxScore), 20);
        QCOMPARE(answer.endsSeries, k == 10);
        if (how == 'W') {
            QCOMPARE(qs(answer.message), QStringLiteral("Non, il fallait colorier %1 cases.").arg(expected));
            messages << qs(answer.message);
        } else {
            QCOMPARE(qs(answer.message), QStringLiteral("Bonne réponse !"));
        }
        // Answered, the question takes no second answer.
        QCOMPARE(int(e.validate().verdict), int(Verdict::None));
        if (k < 10) {
            child.nextQuestion(k + 1);
        } else {
            const Next end = e.questionSuivante();
            QVERIFY(end.ended);
            QCOMPARE(int(end.finalScore), points);
            messages << qs(end.endMessage);
        }
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(messages.last(), QStringLiteral("C'est terminé ! Votre score est %1 sur 20").arg(points));
    QCOMPARE(messages.size(), int(plan.count('S') + 2 * plan.count('W') + 1));
    // Back to idle: nothing answers until the next series, which starts
    // from question 1 and a score of 0.
    QVERIFY(!e.running());
    QCOMPARE(int(e.score), 0);
    QVERIFY(!e.toggle(1).changed);
    QVERIFY(!e.fill().changed);
    QCOMPARE(int(e.validate().verdict), int(Verdict::None));
    child.checkPut(e.start(), 1);
    QCOMPARE(int(e.score), 0);
    // The second series of the run, as its identifiers say.
    const Answer first = e.validate();
    QVERIFY(qs(first.identifier).startsWith(QStringLiteral("s2-q1-")));
    QCOMPARE(int(first.given), 0);
    QVERIFY(!first.endsSeries);
}

// A seed replays its series, questions and colours; two seeds give two.
void TestEngine::sameSeedSameSeries()
{
    const auto seriesOf = [](std::uint32_t seed) {
        Exercise e;
        e.randomizeWith(seed);
        std::vector<std::tuple<int, int, int, TColor>> questions;
        for (int round = 0; round < 3; ++round) {
            e.start();
            for (const TQuestion &q : e.series.drawn())
                questions.emplace_back(q.nbCases, q.numerateur, q.denominateur, q.couleur);
        }
        return questions;
    };
    QCOMPARE(seriesOf(42), seriesOf(42));
    QVERIFY(seriesOf(42) != seriesOf(43));
}

// The series a seed gives, the same on every platform and in every build:
// the page's engine is checked against the same table, knownseries.json.
void TestEngine::knownSeries_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("series");
    QFile file(QStringLiteral(":/knownseries.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray rows = QJsonDocument::fromJson(file.readAll()).array();
    QVERIFY(!rows.isEmpty());
    for (const QJsonValue &row : rows) {
        QStringList questions;
        for (const QJsonValue &q : row[QStringLiteral("series")].toArray())
            questions << q.toString();
        const auto seed = quint32(row[QStringLiteral("seed")].toInteger());
        QTest::addRow("seed %u", seed) << seed << questions.join(QStringLiteral(", "));
    }
}

void TestEngine::knownSeries()
{
    QFETCH(quint32, seed);
    QFETCH(QString, series);
    Exercise e;
    e.randomizeWith(seed);
    e.start();
    QStringList drawn;
    for (const TQuestion &q : e.series.drawn())
        drawn << QStringLiteral("%1/%2 of %3, colour %4")
                     .arg(q.numerateur)
                     .arg(q.denominateur)
                     .arg(q.nbCases)
                     .arg(std::find(couleurs.begin(), couleurs.end(), q.couleur) - couleurs.begin() + 1);
    QCOMPARE(drawn.join(QStringLiteral(", ")), series);
}

// What a face may ask at the wrong moment changes nothing: a cell outside
// the rectangle, a next question before an answer.
void TestEngine::outOfTurn()
{
    Exercise e;
    e.randomizeWith(9);
    QCOMPARE(int(e.questionSuivante().ended), 0);
    e.start();
    e.series.serie[1] = {12, 1, 2, couleurs[1]};
    e.afficherQuestion();
    for (std::uint8_t cell : {0, 13, 17, 20, 21})
        QVERIFY(!e.toggle(cell).changed);
    QCOMPARE(int(e.nbColoriees), 0);
    const Next early = e.questionSuivante();
    QVERIFY(!early.ended);
    QCOMPARE(int(early.question.number), 0);
    QCOMPARE(int(e.numQuestion), 1);
    QVERIFY(e.fill().changed);
    QCOMPARE(int(e.nbColoriees), 12);
    QVERIFY(!e.toggle(13).changed);
}

QTEST_GUILESS_MAIN(TestEngine)
#include "tst_engine.moc"
