// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's choices: read from settings as written in the page's
// address, each wrong one ignored with its reason; the series drawn from
// them, as long as asked and distinct where they allow; the score out of
// twice the number of questions; the paint pot taken away.
#include "exercise/choices.h"
#include "exercise/exercise.h"
#include "exercise/teacherpage.h"

#include <QTest>

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace {

using Settings = std::map<std::string, std::string>;
using Bytes = std::vector<std::uint8_t>;

// The settings of an address's query, as the page gives them.
Settings fromQuery(const QString &query)
{
    Settings settings;
    for (const QString &pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        settings[pair.left(eq).toStdString()] = eq < 0 ? std::string() : pair.mid(eq + 1).toStdString();
    }
    return settings;
}

QString settingsOf(const std::vector<std::string> &reasons)
{
    QStringList names;
    for (const std::string &reason : reasons)
        names << QString::fromStdString(reason.substr(0, reason.find('=')));
    return names.join(QLatin1Char(' '));
}

} // namespace

Q_DECLARE_METATYPE(Bytes)

class TestChoices : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void seriesNumberRead_data();
    void seriesNumberRead();
    void reasonsSayWhat();
    void valuesQuoted_data();
    void valuesQuoted();
    void addressReadsBack_data();
    void addressReadsBack();
    void draws_data();
    void draws();
    void noChoiceIsTheDesign();
    void scoreOutOfTwiceTheQuestions_data();
    void scoreOutOfTwiceTheQuestions();
    void noPaintPot();
    void seriesNumberGivesTheSeries();
    void voiceRead_data();
    void voiceRead();
    void teacherPageLabels();
};

void TestChoices::read_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<Bytes>("rectangles");
    QTest::addColumn<Bytes>("denominators");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("pot");
    QTest::addColumn<QString>("ignored");   // the settings whose reasons are given

    const Bytes all{12, 15, 16, 20};
    const Bytes every{2, 3, 4, 5, 6, 8, 10, 12, 15, 16, 20};
    QTest::newRow("nothing") << "" << all << every << 10 << true << "";
    QTest::newRow("the example") << "rectangles=12,16&denominators=2,4&questions=5&pot=0" << Bytes{12, 16}
                                 << Bytes{2, 4} << 5 << false << "";
    QTest::newRow("unknown names left alone") << "lang=de&colour=red" << all << every << 10 << true << "";
    QTest::newRow("order, repeats and spaces")
        << "rectangles=20, 12 ,12&denominators= 4,2,4" << Bytes{12, 20} << Bytes{2, 4} << 10 << true << "";
    QTest::newRow("the rectangles' own denominators")
        << "rectangles=15" << Bytes{15} << Bytes{3, 5, 15} << 10 << true << "";
    QTest::newRow("a denominator of one chosen rectangle only")
        << "rectangles=12,15&denominators=2" << Bytes{12, 15} << Bytes{2} << 10 << true << "";
    QTest::newRow("the ends of the range") << "questions=1&pot=1" << all << every << 1 << true << "";
    // Spaces around a value, as a settings file may have them.
    QTest::newRow("spaces around each value") << "rectangles= 12,16 &questions= 5 &pot= 0 " << Bytes{12, 16}
                                              << Bytes{2, 3, 4, 6, 8, 12, 16} << 5 << false << "";
    QTest::newRow("twenty questions") << "questions=20" << all << every << 20 << true << "";

    // Each wrong setting ignored for its designed value; the others kept.
    QTest::newRow("a rectangle that is none") << "rectangles=12,14&questions=5" << all << every << 5 << true
                                              << "rectangles";
    QTest::newRow("an empty list") << "rectangles=&pot=0" << all << every << 10 << false << "rectangles";
    QTest::newRow("a word for a list") << "denominators=halves" << all << every << 10 << true << "denominators";
    QTest::newRow("an empty item") << "denominators=2,,4" << all << every << 10 << true << "denominators";
    QTest::newRow("a denominator no chosen rectangle allows")
        << "rectangles=15&denominators=3,4" << Bytes{15} << Bytes{3, 5, 15} << 10 << true << "denominators";
    QTest::newRow("a denominator no rectangle allows")
        << "denominators=7" << all << every << 10 << true << "denominators";
    QTest::newRow("none questions") << "questions=0" << all << every << 10 << true << "questions";
    QTest::newRow("too many questions") << "questions=21" << all << every << 10 << true << "questions";
    QTest::newRow("a negative number") << "questions=-5" << all << every << 10 << true << "questions";
    QTest::newRow("a big number") << "questions=100000000000" << all << every << 10 << true << "questions";
    QTest::newRow("a fraction of a question") << "questions=2.5" << all << every << 10 << true << "questions";
    QTest::newRow("pot neither 0 nor 1") << "pot=no" << all << every << 10 << true << "pot";
    QTest::newRow("everything wrong")
        << "rectangles=13&denominators=x&questions=x&pot=2" << all << every << 10 << true
        << "rectangles denominators questions pot";
    // A wrong rectangle list leaves the four, and then a denominator of 15
    // is allowed.
    QTest::newRow("rectangles wrong, denominators kept")
        << "rectangles=11&denominators=5" << all << Bytes{5} << 10 << true << "rectangles";
}

void TestChoices::seriesNumberRead_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("series");
    QTest::addColumn<QString>("ignored");
    QTest::newRow("unset") << "questions=5" << 0 << "";
    QTest::newRow("the least") << "series=1" << 1 << "";
    QTest::newRow("the most") << "series=9999" << 9999 << "";
    QTest::newRow("spaces around") << "series= 4271 " << 4271 << "";
    QTest::newRow("zeros before, four digits") << "series=0042" << 42 << "";
    QTest::newRow("zero") << "series=0" << 0 << "series";
    QTest::newRow("one too many") << "series=10000" << 0 << "series";
    QTest::newRow("five digits") << "series=00042" << 0 << "series";
    QTest::newRow("negative") << "series=-1" << 0 << "series";
    QTest::newRow("a word") << "series=quatre" << 0 << "series";
    QTest::newRow("empty") << "series=" << 0 << "series";
    QTest::newRow("a fraction") << "series=42.5" << 0 << "series";
    // The others apply whatever the series number.
    QTest::newRow("with a wrong pot") << "series=7&pot=2" << 7 << "pot";
}

// The series number read as the other settings are: a wrong one ignored,
// with its reason, and the draw left to the clock.
void TestChoices::seriesNumberRead()
{
    QFETCH(QString, query);
    QFETCH(int, series);
    QFETCH(QString, ignored);
    const ReadChoices read = readChoices(fromQuery(query));
    QCOMPARE(int(read.choices.seriesNumber), series);
    QCOMPARE(settingsOf(read.reasons), ignored);
    if (ignored == QLatin1String("series")) {
        const QString value = query.section(QLatin1Char('='), 1).trimmed();
        QCOMPARE(QString::fromStdString(read.reasons[0]),
                 QStringLiteral("series=%1 est ignoré : il faut un nombre de 1 à 9999. Chaque série est tirée "
                                "au hasard.").arg(value));
    }
}

void TestChoices::valuesQuoted_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << QByteArray("12,16") << "12,16";
    QTest::newRow("letters of the six languages") << QByteArray("Écolé ÆØÅ ñ ß") << "Écolé ÆØÅ ñ ß";
    QTest::newRow("a NUL, which would end a line") << QByteArray("1\0" "2", 3) << "1\\x002";
    QTest::newRow("an escape for the terminal") << QByteArray("\x1b[2J") << "\\x1B[2J";
    QTest::newRow("a tab and a line feed") << QByteArray("5\t\n6") << "5\\x09\\x0A6";
    QTest::newRow("DEL") << QByteArray("\x7f") << "\\x7F";
    QTest::newRow("a control of Latin-1") << QByteArray("\xc2\x85") << "\\u0085";
    QTest::newRow("a right-to-left override") << QByteArray("5\xe2\x80\xae" "1") << "5\\u202E1";
    QTest::newRow("a space that is not seen") << QByteArray("\xe2\x80\x8b") << "\\u200B";
    QTest::newRow("a byte order mark") << QByteArray("\xef\xbb\xbf" "1") << "\\uFEFF1";
    QTest::newRow("Latin-1 where UTF-8 goes") << QByteArray("1\xe9") << "1\\xE9";
    QTest::newRow("a lone continuation byte") << QByteArray("\x80") << "\\x80";
    QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << "\\xC0\\xAF";
    QTest::newRow("a surrogate") << QByteArray("\xed\xa0\x80") << "\\xED\\xA0\\x80";
    QTest::newRow("cut short") << QByteArray("\xe2\x82") << "\\xE2\\x82";
    QTest::newRow("forty characters, whole") << QByteArray(40, '7') << QString(40, '7');
    QTest::newRow("forty-one, cut") << QByteArray(41, '7') << QString(40, '7') + QStringLiteral("… (41 caractères)");
    QTest::newRow("a megabyte, cut") << QByteArray(1 << 20, 'x')
                                     << QString(40, 'x') + QStringLiteral("… (1048576 caractères)");
    QTest::newRow("accents counted as characters")
        << QString(41, QChar(0xE9)).toUtf8() << QString(40, QChar(0xE9)) + QStringLiteral("… (41 caractères)");
}

// A value shows in its reason as it can be read and mended, in a log or on
// a page, whatever it holds.
void TestChoices::valuesQuoted()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, quoted);
    QCOMPARE(QString::fromStdString(::quoted(value.toStdString())), quoted);
    const std::vector<std::string> reasons = readChoices({{"questions", value.toStdString()}}).reasons;
    if (value != "12,16") {
        QCOMPARE(int(reasons.size()), 1);
        QCOMPARE(QString::fromStdString(reasons[0]).section(QStringLiteral(" est ignoré"), 0, 0),
                 QStringLiteral("questions=") + quoted);
    }
}

void TestChoices::read()
{
    QFETCH(QString, query);
    QFETCH(Bytes, rectangles);
    QFETCH(Bytes, denominators);
    QFETCH(int, questions);
    QFETCH(bool, pot);
    QFETCH(QString, ignored);
    const ReadChoices read = readChoices(fromQuery(query));
    QCOMPARE(read.choices.rectangles, rectangles);
    QCOMPARE(read.choices.denominators, denominators);
    QCOMPARE(int(read.choices.questions), questions);
    QCOMPARE(read.choices.pot, pot);
    QCOMPARE(settingsOf(read.reasons), ignored);
}

// A reason names the value as written, what was expected and what is used
// instead, so that whoever set it can mend it.
void TestChoices::reasonsSayWhat()
{
    const auto reasons = readChoices(fromQuery("rectangles=12,16&denominators=2,5&questions=30&pot=oui")).reasons;
    QCOMPARE(int(reasons.size()), 3);
    QCOMPARE(QString::fromStdString(reasons[0]),
             QStringLiteral("denominators=5 est ignoré : aucun des rectangles 12,16 ne se partage ainsi ; "
                            "ils permettent 2,3,4,6,8,12,16. Tous ceux-là sont utilisés."));
    QCOMPARE(QString::fromStdString(reasons[1]),
             QStringLiteral("questions=30 est ignoré : il faut un nombre de 1 à 20. La série a 10 questions."));
    QVERIFY(QString::fromStdString(reasons[2]).startsWith(QStringLiteral("pot=oui est ignoré")));
}

void TestChoices::addressReadsBack_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("address");
    QTest::newRow("the design") << "" << "";
    QTest::newRow("the design, written out")
        << "rectangles=12,15,16,20&denominators=2,3,4,5,6,8,10,12,15,16,20&questions=10&pot=1" << "";
    QTest::newRow("the example") << "rectangles=12,16&denominators=2,4&questions=5&pot=0"
                                 << "rectangles=12,16&denominators=2,4&questions=5&pot=0";
    QTest::newRow("all the denominators of the rectangles") << "rectangles=16&denominators=16,8,4,2"
                                                            << "rectangles=16";
    QTest::newRow("a series number") << "series=0042&questions=5" << "questions=5&series=42";
    QTest::newRow("every choice") << "series=9999&voice=1&pot=0&questions=1&denominators=3&rectangles=15"
                                  << "rectangles=15&denominators=3&questions=1&pot=0&voice=1&series=9999";
    QTest::newRow("read aloud") << "voice=1&pot=1" << "voice=1";
    QTest::newRow("not read aloud, as designed") << "voice=0&questions=5" << "questions=5";
}

void TestChoices::addressReadsBack()
{
    QFETCH(QString, query);
    QFETCH(QString, address);
    const Choices choices = readChoices(fromQuery(query)).choices;
    QCOMPARE(QString::fromStdString(addressOf(choices)), address);
    QVERIFY(readChoices(fromQuery(address)).choices == choices);
}

void TestChoices::draws_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("distinct");   // distinct questions the choice allows, counted by hand

    QTest::newRow("the design") << "" << 104;
    QTest::newRow("the example") << "rectangles=12,16&denominators=2,4&questions=5&pot=0" << 1 + 3 + 1 + 3;
    QTest::newRow("twelfths and twentieths") << "denominators=12,20" << 11 + 19;
    QTest::newRow("fifteen cells, twenty questions") << "rectangles=15&questions=20" << 2 + 4 + 14;
    QTest::newRow("halves and quarters of 12, twenty questions")
        << "rectangles=12&denominators=2,4&questions=20" << 1 + 3;
    QTest::newRow("a rectangle no denominator divides") << "rectangles=12,15&denominators=2&questions=3" << 1;
    // The narrowest choices: one question, asked again and again.
    QTest::newRow("only halves of 12") << "rectangles=12&denominators=2&questions=20" << 1;
    QTest::newRow("only halves of 12, once") << "rectangles=12&denominators=2&questions=1" << 1;
    QTest::newRow("only thirds of 15") << "rectangles=15&denominators=3&questions=7" << 2;
}

// Every series drawn holds only the chosen rectangles and denominators, as
// many questions as chosen, distinct while the choice has new ones and in
// each round after that, never the same twice in a row where two exist;
// and it ends, however narrow the choice.
void TestChoices::draws()
{
    QFETCH(QString, query);
    QFETCH(int, distinct);
    const ReadChoices read = readChoices(fromQuery(query));
    QVERIFY(read.reasons.empty());
    const Choices &c = read.choices;
    QCOMPARE(distinctQuestions(c), distinct);
    Series series;
    series.choices = c;
    series.random.randomizeWith(2026);
    std::set<std::tuple<int, int, int>> seenEver;
    for (int run = 0; run < 300; ++run) {
        series.genererSerie();
        QCOMPARE(int(series.drawn().size()), int(c.questions));
        std::set<std::tuple<int, int, int>> round;
        std::tuple<int, int, int> previous{};
        for (const TQuestion &q : series.drawn()) {
            QVERIFY(std::count(c.rectangles.begin(), c.rectangles.end(), q.nbCases));
            QVERIFY(std::count(c.denominators.begin(), c.denominators.end(), q.denominateur));
            QCOMPARE(q.nbCases % q.denominateur, 0);
            QVERIFY(q.numerateur >= 1 && q.numerateur < q.denominateur);
            const std::tuple<int, int, int> key{q.nbCases, q.denominateur, q.numerateur};
            if (int(round.size()) == distinct)
                round.clear();   // every one asked: a new round
            QVERIFY2(round.insert(key).second, qPrintable(query));
            if (distinct > 1)
                QVERIFY(key != previous);
            previous = key;
            seenEver.insert(key);
        }
    }
    // And every question the choice allows comes up.
    QCOMPARE(int(seenEver.size()), distinct);
}

// Nothing chosen, or the design's values written out, is the designed draw,
// number for number: the same seed gives the same series as before.
void TestChoices::noChoiceIsTheDesign()
{
    const auto seriesOf = [](const Choices &choices) {
        Exercise e;
        e.setChoices(choices);
        e.randomizeWith(77);
        std::vector<std::tuple<int, int, int, TColor>> questions;
        for (int round = 0; round < 5; ++round) {
            e.start();
            for (const TQuestion &q : e.series.drawn())
                questions.emplace_back(q.nbCases, q.numerateur, q.denominateur, q.couleur);
        }
        return questions;
    };
    const Choices written = readChoices(
        fromQuery("rectangles=12,15,16,20&denominators=2,3,4,5,6,8,10,12,15,16,20&questions=10&pot=1")).choices;
    QCOMPARE(int(seriesOf(Choices()).size()), 50);
    QVERIFY(seriesOf(written) == seriesOf(Choices()));
}

void TestChoices::scoreOutOfTwiceTheQuestions_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("end");
    QTest::newRow("one, right") << 1 << true << "C'est terminé ! Votre score est 2 sur 2";
    QTest::newRow("five, right") << 5 << true << "C'est terminé ! Votre score est 10 sur 10";
    QTest::newRow("five, wrong") << 5 << false << "C'est terminé ! Votre score est 0 sur 10";
    QTest::newRow("ten, as designed") << 10 << true << "C'est terminé ! Votre score est 20 sur 20";
    QTest::newRow("twenty, right") << 20 << true << "C'est terminé ! Votre score est 40 sur 40";
}

void TestChoices::scoreOutOfTwiceTheQuestions()
{
    QFETCH(int, questions);
    QFETCH(bool, right);
    QFETCH(QString, end);
    Choices choices;
    choices.questions = std::uint8_t(questions);
    Exercise e;
    e.setChoices(choices);
    e.randomizeWith(5);
    e.start();
    for (int k = 1; k <= questions; ++k) {
        QCOMPARE(int(e.numQuestion), k);
        if (right) {
            const TQuestion q = e.question();
            for (std::uint8_t i = 1, n = 0; n < q.nbCases * q.numerateur / q.denominateur; ++i) {
                if (e.toggle(i).changed)
                    ++n;
            }
        } else {
            e.validate();
        }
        const Answer answer = e.validate();
        QVERIFY(answer.movesOn);
        // What a gradebook records: the series ends with its last question,
        // its score out of twice the questions.
        QCOMPARE(answer.endsSeries, k == questions);
        QCOMPARE(int(answer.maxScore), 2 * questions);
        QCOMPARE(int(answer.score), right ? 2 * k : 0);
        const Next next = e.questionSuivante();
        QCOMPARE(next.ended, k == questions);
        if (next.ended) {
            QCOMPARE(QString::fromStdString(next.endMessage), end);
            QCOMPARE(int(next.finalScore), right ? 2 * questions : 0);
        }
    }
    QVERIFY(!e.running());
}

void TestChoices::noPaintPot()
{
    Exercise e;
    e.setChoices(readChoices(fromQuery("pot=0")).choices);
    e.randomizeWith(3);
    e.start();
    QVERIFY(!e.fill().changed);
    QCOMPARE(int(e.nbColoriees), 0);
    QVERIFY(e.toggle(1).changed);
}

// A series number gives the same series to every start, every run, every
// pupil: the series the draw seeded with that number gives; another number,
// another series; without one, the draw goes on from the clock's seed.
void TestChoices::seriesNumberGivesTheSeries()
{
    using Drawn = std::vector<std::tuple<int, int, int, TColor>>;
    const auto started = [](Exercise &e) {
        e.start();
        Drawn questions;
        for (const TQuestion &q : e.series.drawn())
            questions.emplace_back(q.nbCases, q.numerateur, q.denominateur, q.couleur);
        return questions;
    };
    const auto numbered = [](std::uint16_t number, std::uint32_t seed) {
        Choices choices = readChoices(fromQuery("questions=12&rectangles=12,20")).choices;
        choices.seriesNumber = number;
        Exercise e;
        e.randomizeWith(seed);
        e.setChoices(choices);
        return e;
    };
    Exercise a = numbered(4271, 1);
    Exercise b = numbered(4271, 2);
    const Drawn first = started(a);
    QCOMPARE(int(first.size()), 12);
    QVERIFY(started(a) == first);   // the next series of the run
    QVERIFY(started(b) == first);   // another pupil's
    Exercise c = numbered(4272, 1);
    QVERIFY(started(c) != first);
    // The number is the draw's seed, whatever came before.
    Exercise seeded = numbered(0, 4271);
    QVERIFY(started(seeded) == first);
    QVERIFY(started(seeded) != first);
}

void TestChoices::voiceRead_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("voice");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unset") << "" << false << "";
    QTest::newRow("on") << "voice=1" << true << "";
    QTest::newRow("off") << "voice=0" << false << "";
    QTest::newRow("with spaces") << "voice= 1 " << true << "";
    QTest::newRow("neither 0 nor 1") << "voice=oui&pot=0" << false
                                     << "voice=oui est ignoré : il faut 0 (sans lecture à voix haute) ou 1 (avec). "
                                        "Rien n'est lu à voix haute.";
}

// Reading aloud is off unless chosen, and a wrong value leaves it off, with
// its reason, the other choices followed.
void TestChoices::voiceRead()
{
    QFETCH(QString, query);
    QFETCH(bool, voice);
    QFETCH(QString, reason);
    const ReadChoices read = readChoices(fromQuery(query));
    QCOMPARE(read.choices.voice, voice);
    QCOMPARE(read.reasons.empty(), reason.isEmpty());
    if (!reason.isEmpty()) {
        QCOMPARE(QString::fromStdString(read.reasons.at(0)), reason);
        QCOMPARE(read.choices.pot, false);
    }
}

// The teacher's page names each box: a rectangle by its cells, a
// denominator by its parts in words ("tiers" takes no s) and as a unit
// fraction; every denominator a rectangle allows has its own.
void TestChoices::teacherPageLabels()
{
    QCOMPARE(QString::fromStdString(rectangleLabel(15)), QStringLiteral("15 cases"));
    QCOMPARE(QString::fromStdString(denominatorLabel(2)), QStringLiteral("demis (1/2)"));
    QCOMPARE(QString::fromStdString(denominatorLabel(3)), QStringLiteral("tiers (1/3)"));
    QCOMPARE(QString::fromStdString(denominatorLabel(12)), QStringLiteral("douzièmes (1/12)"));
    QCOMPARE(QString::fromStdString(denominatorLabel(20)), QStringLiteral("vingtièmes (1/20)"));
    std::set<std::string> labels;
    for (std::uint8_t d : Choices().denominators)
        labels.insert(denominatorLabel(d));
    QCOMPARE(int(labels.size()), int(Choices().denominators.size()));
    QCOMPARE(QString::fromStdString(languageName("nb")), QStringLiteral("Norsk bokmål"));
}

QTEST_GUILESS_MAIN(TestChoices)
#include "tst_choices.moc"
