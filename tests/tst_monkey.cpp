// A long random session of everything a child can do in the window, with
// the program's promises checked after every action. A failure names its
// seed and step; replay it with
//   QUADRIVEL_MONKEY_SEED=<seed> QUADRIVEL_MONKEY_ACTIONS=<n> tst_monkey
#include "exercise/rules.h"
#include "exercise/state.h"
#include "tests/windowfixture.h"

#include <QTest>

#include <random>

namespace {

// Plays random clicks, validations and timer ticks against the window while keeping a small model
// of what it should show. Each step runs act(), which moves the window and the model together, and
// then check(), which compares the two. The model holds the question, the attempt, the points and
// the messages; which cells are coloured is read from the window instead. Both the choice of
// actions and the program's own draw start from one seed, which is what makes a session
// repeatable.
std::uint64_t fromEnvironment(const char *name, std::uint64_t fallback)
{
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const qulonglong n = value.toULongLong(&ok);
    // An unset, empty or non-numeric variable leaves ok false and gives the fallback; a written 0
    // counts as a number and is used.
    return ok ? n : fallback;
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void randomSession();

private:
    void act();
    void validate();
    void fireTimerIfDue();
    void check();
    QString where() const;

    std::unique_ptr<WindowFixture> window;
    std::mt19937_64 chance;
    std::uint64_t seed = 0;
    // A member rather than a loop variable, so that where() can put it in a failure's text.
    std::uint64_t step = 0;

    // What the program should show, worked out independently of it.
    bool inSeries = false;
    int question = 1;
    bool firstAttempt = true;
    int earned = 0;
    QStringList expectedMessages;
    int seriesPlayed = 0;
};

void TestMonkey::randomSession()
{
    seed = fromEnvironment("QUADRIVEL_MONKEY_SEED", 20261215);
    const std::uint64_t actions = fromEnvironment("QUADRIVEL_MONKEY_ACTIONS", 200000);
    chance.seed(seed);
    // The program's draw gets only the low 32 bits of the seed, while chance takes all 64.
    randomizeWith(std::uint32_t(seed));
    window.reset(new WindowFixture);
    // The callback draws from the same generator as act(), so an extra or missing box shifts every
    // later choice of the session.
    window->whileBoxOpen = [this] {
        // The timer may fire while the child reads the box.
        if (chance() % 3 == 0)
            fireTimerIfDue();
    };

    for (step = 1; step <= actions; ++step) {
        act();
        check();
        // A failed check returns from check() only, so the loop has to stop itself, with step
        // still at the failing action.
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("%llu actions, %d series finished, seed %llu", (unsigned long long)actions, seriesPlayed,
          (unsigned long long)seed);
    // A series needs at least eleven actions, the start and ten validations, so a very short
    // session fails here even if every check passed.
    QVERIFY(seriesPlayed > 0);
}

QString TestMonkey::where() const
{
    return QStringLiteral("seed %1, step %2").arg(seed).arg(step);
}

void TestMonkey::fireTimerIfDue()
{
    // What the one-second timer does when its interval has passed.
    if (fm->Timer1->enabled())
        emit fm->Timer1->timer();
}

void TestMonkey::act()
{
    if (!inSeries) {
        if (chance() % 4 == 0) {
            fireTimerIfDue();
            return;
        }
        WindowFixture::click(fm->nouveau);
        inSeries = true;
        question = 1;
        firstAttempt = true;
        earned = 0;
        return;
    }

    // Of 100 rolls, 0 to 69 click a cell, 70 to 75 speed, 76 to 93 validate, and 94 to 99 fire the
    // timer.
    const unsigned roll = unsigned(chance() % 100);
    if (roll < 70) {
        const QList<int> shown = WindowFixture::visibleCells();
        EditBox *cell = cases[std::size_t(shown.at(qsizetype(chance() % std::uint64_t(shown.size()))))];
        WindowFixture::click(cell);
        if (chance() % 8 == 0)
            WindowFixture::click(cell);   // twice in a row
    } else if (roll < 76) {
        WindowFixture::click(fm->speed);
    } else if (roll < 94) {
        validate();
    } else {
        fireTimerIfDue();
    }
}

void TestMonkey::validate()
{
    // The question and the coloured cells are read before the click on valid, because that click
    // can move the window on to the next question.
    const TQuestion q = serie[std::size_t(question)];
    // Dividing first is exact as long as the denominator divides the cells: 3/4 of 20 is 20 / 4 *
    // 3 = 15.
    const int expected = q.nbCases / q.denominateur * q.numerateur;
    const int coloured = WindowFixture::colouredCells();
    bool next = false;
    if (coloured == expected) {
        earned += firstAttempt ? 2 : 1;
        next = true;
    } else if (firstAttempt) {
        expectedMessages << QStringLiteral("Non, essayez encore");
        firstAttempt = false;
    } else {
        expectedMessages << QStringLiteral("Non, il fallait colorier %1 cases.").arg(expected);
        next = true;
    }
    if (next) {
        firstAttempt = true;
        if (question == 10) {
            // The message takes the total before earned goes back to 0; check() expects the
            // program's score and question number to be 0 and 1 again on the idle screen.
            expectedMessages << QStringLiteral("C'est terminé ! Votre score est %1 sur 20").arg(earned);
            inSeries = false;
            question = 1;
            earned = 0;
            ++seriesPlayed;
        } else {
            ++question;
        }
    }
    WindowFixture::click(fm->valid);
}

void TestMonkey::check()
{
    const QString at = where();
    QVERIFY2(window->messages == expectedMessages,
             qPrintable(at + ": messages " + window->messages.join(" | ")));
    if (window->messages.size() > 50) {   // keep the comparison short
        // Both lists are emptied together, just after they compared equal, so no difference is
        // lost.
        window->messages.clear();
        expectedMessages.clear();
    }

    QCOMPARE(fm->nouveau->isVisible(), !inSeries);
    QVERIFY2(score <= 20, qPrintable(at));
    QVERIFY2(int(score) == earned, qPrintable(at + QStringLiteral(": score %1, earned %2").arg(score).arg(earned)));
    QVERIFY2(numQuestion >= 1 && numQuestion <= 10, qPrintable(at));
    QVERIFY2(int(numQuestion) == question, qPrintable(at));

    if (!inSeries) {
        for (EditBox *cell : cases)
            QVERIFY2(!cell->isVisible(), qPrintable(at + ": a cell shows on the idle screen"));
        QVERIFY2(!fm->valid->isVisible() && !fm->speed->isVisible() && !fm->consigne->isVisible(),
                 qPrintable(at));
        return;
    }
    QVERIFY2(premierEssai == firstAttempt, qPrintable(at));

    const TQuestion &q = serie[numQuestion];
    int coloured = 0;
    // Cells count from 1, and hidden ones are checked too: colour left over from an earlier,
    // larger shape would fail here.
    for (std::size_t i = 1; i <= 20; ++i) {
        EditBox *cell = cases[i];
        const bool inShape = caseDeLaForme(q.nbCases, std::uint8_t(i));
        QVERIFY2(cell->isVisible() == inShape, qPrintable(at + QStringLiteral(": cell %1").arg(i)));
        if (cell->tag() == 1) {
            QVERIFY2(inShape, qPrintable(at + QStringLiteral(": hidden cell %1 coloured").arg(i)));
            QVERIFY2(cell->color() == q.couleur, qPrintable(at + QStringLiteral(": cell %1").arg(i)));
            ++coloured;
        } else {
            QVERIFY2(cell->tag() == 0 && cell->color() == clWhite,
                     qPrintable(at + QStringLiteral(": cell %1").arg(i)));
        }
    }
    // The program's running count must match the cells actually coloured, whichever of clicks,
    // speed or timer changed them.
    QVERIFY2(int(nbColoriees) == coloured,
             qPrintable(at + QStringLiteral(": count %1, coloured %2").arg(nbColoriees).arg(coloured)));
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
