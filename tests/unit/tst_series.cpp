// SPDX-License-Identifier: GPL-3.0-or-later
// The question draw: distinct questions, fields from their tables, the
// order of the draws, the distributions and the reach of the draw.
#include "exercise/rules.h"
#include "exercise/series.h"
#include "tests/support/questiontable.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The series the tests draw, with its random source.
Series draw;

using Key = std::tuple<int, int, int>;

Key keyOf(const TQuestion &q)
{
    return {q.nbCases, q.denominateur, q.numerateur};
}

template <typename Table>
bool contains(const Table &table, int value)
{
    return std::find(table.begin(), table.end(), value) != table.end();
}

// Pearson's chi-square of observed counts against equal expectations.
double chiSquare(const std::vector<long> &observed)
{
    long total = 0;
    for (long n : observed)
        total += n;
    const double expected = double(total) / double(observed.size());
    double sum = 0;
    for (long n : observed)
        sum += (n - expected) * (n - expected) / expected;
    return sum;
}

// An upper bound of the chi-square law with k degrees of freedom that a
// fair draw exceeds with probability about 1e-6 (Wilson-Hilferty).
double chiSquareBound(int k)
{
    const double z = 4.75;
    const double a = 2.0 / (9.0 * k);
    return k * std::pow(1.0 - a + z * std::sqrt(a), 3);
}

// Answers each draw from a script and records the range each one asks for.
// Once the script is spent it answers in turn 0, 1, 2, ... (modulo the
// range), and gives up after a bounded number of such draws, so that a
// draw that never ends fails the test at once instead of filling memory.
class ScriptedSource
{
public:
    explicit ScriptedSource(std::vector<unsigned> script)
        : script_(std::move(script))
    {
        draw.random.steer([this](unsigned n) { return answer(n); });
    }
    ~ScriptedSource() { draw.random.steer({}); }

    // Draws a series; false when it took more draws than the bound allows.
    bool drawSeries()
    {
        try {
            draw.genererSerie();
            return true;
        } catch (const RunawayDraw &) {
            return false;
        }
    }

    std::vector<unsigned> asked;
    static constexpr unsigned extraDraws = 10000;

private:
    struct RunawayDraw {};

    unsigned answer(unsigned n)
    {
        asked.push_back(n);
        if (at_ < script_.size())
            return script_[at_++];
        if (extra_ == extraDraws)
            throw RunawayDraw{};
        return extra_++ % n;
    }

    std::vector<unsigned> script_;
    std::size_t at_ = 0;
    unsigned extra_ = 0;
};

const char *const runaway = "the draw went on past its script and 10,000 more numbers";

} // namespace

class TestSeries : public QObject
{
    Q_OBJECT

private slots:

    void seriesAreDistinctAndFromTheTables();
    void drawOrder();
    void rejectedQuestionIsDrawnAgainInPlace();
    void estNouvelleComparesSizeFractionOnly();
    void distributions();
    void everyQuestionIsReachable();
    void clockSeedsDiffer();
};

void TestSeries::seriesAreDistinctAndFromTheTables()
{
    draw.random.randomizeWith(20261215);
    for (int run = 0; run < 2000; ++run) {
        draw.genererSerie();
        std::set<Key> seen;
        for (const TQuestion &q : draw.drawn()) {
            QVERIFY(seen.insert(keyOf(q)).second);
            QVERIFY(denominatorsBySize.count(q.nbCases));
            QVERIFY(contains(denominatorsBySize.at(q.nbCases), q.denominateur));
            QVERIFY(q.numerateur >= 1 && q.numerateur < q.denominateur);
            QVERIFY(contains(couleurs, int(q.couleur)));
            QCOMPARE(q.nbCases % q.denominateur, 0);
            const int expected = expectedCount(q);
            QVERIFY(expected > 0 && expected < q.nbCases);
        }
    }
}

// The source is scripted: each draw states the range it expects to be asked
// for and the value it answers, so the test sees the order of the draws.
void TestSeries::drawOrder()
{
    struct Draw { unsigned n; unsigned value; };
    std::vector<Draw> script;
    // Question k: size (k - 1) % 4 + 1, the last denominator of that size's
    // table (the size itself), a numerator equal to it (refused) and then
    // 1 + (k - 1) / 4, and colour k % 9 + 1.
    const unsigned denominatorRange[] = {5, 3, 4, 5};
    for (unsigned k = 1; k <= 10; ++k) {
        const unsigned range = denominatorRange[(k - 1) % 4];
        script.push_back({4, (k - 1) % 4});
        script.push_back({range, range - 1});
        script.push_back({19, unsigned(tailles[(k - 1) % 4 + 1]) - 1});   // equal: refused
        script.push_back({19, (k - 1) / 4});
        script.push_back({9, k % 9});
    }
    std::vector<unsigned> answers;
    std::vector<unsigned> expectedRanges;
    for (const Draw &d : script) {
        answers.push_back(d.value);
        expectedRanges.push_back(d.n);
    }
    ScriptedSource source(answers);
    QVERIFY2(source.drawSeries(), runaway);
    QCOMPARE(source.asked, expectedRanges);
    for (unsigned k = 1; k <= 10; ++k) {
        const int size = tailles[(k - 1) % 4 + 1];
        QCOMPARE(keyOf(draw.serie[k]), Key(size, size, int(1 + (k - 1) / 4)));
        QCOMPARE(draw.serie[k].couleur, couleurs[k % 9 + 1]);
    }
}

void TestSeries::rejectedQuestionIsDrawnAgainInPlace()
{
    // Question 2 repeats question 1 twice before a new one comes; no colour
    // is drawn for a refused question.
    const std::vector<unsigned> answers = {
        0, 0, 0, 4,      // 12 cells, 1/2, colour 5
        0, 0, 0,         // the same again: refused
        0, 0, 0,         // and again
        3, 4, 6, 8,      // 20 cells, 7/20, colour 9
    };
    ScriptedSource source(answers);
    QVERIFY2(source.drawSeries(), runaway);
    const std::vector<unsigned> firstAsked(source.asked.begin(), source.asked.begin() + 14);
    QCOMPARE(firstAsked, (std::vector<unsigned>{4, 5, 19, 9, 4, 5, 19, 4, 5, 19, 4, 5, 19, 9}));
    QCOMPARE(keyOf(draw.serie[1]), Key(12, 2, 1));
    QCOMPARE(draw.serie[1].couleur, couleurs[5]);
    QCOMPARE(keyOf(draw.serie[2]), Key(20, 20, 7));
    QCOMPARE(draw.serie[2].couleur, couleurs[9]);
}

void TestSeries::estNouvelleComparesSizeFractionOnly()
{
    draw.serie[1] = {12, 1, 2, couleurs[1]};
    draw.serie[2] = {16, 1, 2, couleurs[1]};   // same fraction, other size
    draw.serie[3] = {16, 2, 4, couleurs[2]};   // equivalent fraction, same size
    draw.serie[4] = {12, 1, 2, couleurs[3]};   // question 1 in another colour
    draw.serie[5] = {12, 1, 3, couleurs[1]};
    QVERIFY(draw.estNouvelle(1, 0));
    QVERIFY(draw.estNouvelle(2, 1));
    QVERIFY(draw.estNouvelle(3, 2));
    QVERIFY(!draw.estNouvelle(4, 3));
    QVERIFY(draw.estNouvelle(5, 4));
    QVERIFY(!draw.estNouvelle(1, 1));   // a question equals itself
}

void TestSeries::distributions()
{
    draw.random.randomizeWith(7);
    const int runs = 40000;
    std::map<int, long> sizes;
    std::map<int, std::map<int, long>> denominators;
    std::map<int, std::map<int, long>> numerators;   // by denominator
    std::vector<long> colours(9, 0);
    std::vector<long> colourBySize(36, 0);
    // The first question of a series is never refused, so its fields follow
    // the draw's own laws; it is the one to measure.
    for (int run = 0; run < runs; ++run) {
        draw.genererSerie();
        const TQuestion &q = draw.serie[1];
        ++sizes[q.nbCases];
        ++denominators[q.nbCases][q.denominateur];
        ++numerators[q.denominateur][q.numerateur];
        const int c = int(std::find(couleurs.begin(), couleurs.end(), q.couleur) - couleurs.begin());
        ++colours[std::size_t(c)];
        const int s = int(std::find(tailles.begin(), tailles.end(), q.nbCases) - tailles.begin());
        ++colourBySize[std::size_t(s * 9 + c)];
    }

    std::vector<long> sizeCounts;
    for (auto [size, n] : sizes)
        sizeCounts.push_back(n);
    QCOMPARE(sizeCounts.size(), std::size_t(4));
    QVERIFY2(chiSquare(sizeCounts) < chiSquareBound(3), "sizes are not drawn evenly");

    for (const auto &[size, table] : denominatorsBySize) {
        std::vector<long> counts;
        for (int d : table)
            counts.push_back(denominators[size][d]);
        QCOMPARE(denominators[size].size(), table.size());
        QVERIFY2(chiSquare(counts) < chiSquareBound(int(table.size()) - 1),
                 qPrintable(QString("denominators of %1 cells are not drawn evenly").arg(size)));
    }

    for (const auto &[d, counts] : numerators) {
        if (d == 2) {
            QCOMPARE(counts.size(), std::size_t(1));   // always 1/2
            continue;
        }
        std::vector<long> observed;
        for (int n = 1; n < d; ++n)
            observed.push_back(counts.count(n) ? counts.at(n) : 0);
        QCOMPARE(counts.size(), std::size_t(d - 1));
        QVERIFY2(chiSquare(observed) < chiSquareBound(d - 2),
                 qPrintable(QString("numerators over %1 are not uniform").arg(d)));
    }

    QVERIFY2(chiSquare(colours) < chiSquareBound(8), "colours are not drawn evenly");
    // Independence of colour and size: the joint table against the product
    // of its margins.
    double independence = 0;
    for (int s = 0; s < 4; ++s) {
        const double sizeShare = double(sizes[tailles[std::size_t(s + 1)]]) / runs;
        for (int c = 0; c < 9; ++c) {
            const double expected = sizeShare * double(colours[std::size_t(c)]);
            const double o = double(colourBySize[std::size_t(s * 9 + c)]);
            independence += (o - expected) * (o - expected) / expected;
        }
    }
    QVERIFY2(independence < chiSquareBound(24), "the colour depends on the size");
}

void TestSeries::everyQuestionIsReachable()
{
    draw.random.randomizeWith(104);
    std::set<Key> seen;
    for (int run = 0; run < 3000 && seen.size() < 104; ++run) {
        draw.genererSerie();
        for (const TQuestion &q : draw.drawn())
            seen.insert(keyOf(q));
    }
    QCOMPARE(seen.size(), std::size_t(104));
    std::map<int, int> bySize;
    for (const auto &[size, d, n] : seen)
        ++bySize[size];
    QCOMPARE(bySize, (std::map<int, int>{{12, 22}, {15, 20}, {16, 26}, {20, 36}}));
}

void TestSeries::clockSeedsDiffer()
{
    draw.random.randomize();
    draw.genererSerie();
    const TSerie first = draw.serie;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    draw.random.randomize();
    draw.genererSerie();
    bool same = true;
    for (std::size_t k = 1; k <= nbQuestions; ++k)
        same = same && keyOf(first[k]) == keyOf(draw.serie[k]) && first[k].couleur == draw.serie[k].couleur;
    QVERIFY(!same);
}

QTEST_GUILESS_MAIN(TestSeries)
#include "tst_series.moc"
