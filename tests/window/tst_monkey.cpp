// SPDX-License-Identifier: GPL-3.0-or-later
// A long random session of everything a child can do in the window, with
// what the child should see checked after every action against a model of
// the monkey's own: the cells it coloured, the count that the fraction it
// reads on screen asks for, the points, the messages and the screens. A
// failure names its seed and step; replay it with
//   QUADRIVEL_MONKEY_SEED=<seed> QUADRIVEL_MONKEY_ACTIONS=<n> tst_monkey
#include "exercise/series.h"
#include "tests/support/windowfixture.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QTest>

#include <algorithm>
#include <climits>
#include <random>
#include <set>

namespace {

constexpr std::uint64_t defaultActions = 200000;

std::uint64_t fromEnvironment(const char *name, std::uint64_t fallback)
{
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const qulonglong n = value.toULongLong(&ok);
    return ok ? n : fallback;
}

// One child at the window, and what it expects to see.
class Monkey
{
public:
    explicit Monkey(std::uint64_t seed);

    // Plays the actions, checking the window after each; stops at the first
    // failure.
    void play(std::uint64_t actions);

    // A fingerprint of what was played, each question as it appeared: kept
    // as a running hash, so that a long session's memory stays flat.
    QByteArray questions() const { return questions_.result().toHex().left(16); }
    int seriesPlayed = 0;

private:
    void act();
    void newQuestion();
    void clickCell(int number);
    void validate();
    void fireTimerIfDue();
    void check();
    QString where() const;

    WindowFixture window_;
    std::mt19937_64 chance_;
    std::uint64_t seed_;
    std::uint64_t step_ = 0;

    bool inSeries_ = false;
    int question_ = 1;
    bool firstAttempt_ = true;
    int earned_ = 0;
    bool congratulating_ = false;   // "Bonne réponse !" shows until the timer fires
    int numerator_ = 0;             // the fraction as read on screen
    int denominator_ = 0;
    QList<int> shape_;              // the cells that show
    std::set<int> coloured_;        // the cells the monkey has coloured
    QStringList expectedMessages_;
    QCryptographicHash questions_{QCryptographicHash::Sha256};
};

Monkey::Monkey(std::uint64_t seed)
    : chance_(seed)
    , seed_(seed)
{
    // After the window is made, whose start seeds from the clock.
    ::play().randomizeWith(std::uint32_t(seed));
    window_.whileBoxOpen = [this] {
        // The timer may fire while the child reads the box.
        if (chance_() % 3 == 0)
            fireTimerIfDue();
    };
}

void Monkey::play(std::uint64_t actions)
{
    for (step_ = 1; step_ <= actions; ++step_) {
        act();
        // What the actions posted (repaints, hidden and shown controls) is
        // delivered before the next, as the event loop does between a
        // child's clicks; left to pile up, each action would cost more than
        // the last. The timer stays in the monkey's hands, so that a seed
        // replays the same session.
        QCoreApplication::sendPostedEvents();
        check();
        if (QTest::currentTestFailed())
            return;
    }
}

QString Monkey::where() const
{
    return QStringLiteral("seed %1, step %2").arg(seed_).arg(step_);
}

void Monkey::fireTimerIfDue()
{
    // What the one-second timer does when its interval has passed.
    if (!congratulating_)
        return;
    QVERIFY2(fm->Timer1->isActive(), qPrintable(where() + ": the congratulation has no timer"));
    fm->Timer1Timer();
    congratulating_ = false;
}

// A new question shows: every cell white, the fraction and the shape read
// off the window.
void Monkey::newQuestion()
{
    coloured_.clear();
    firstAttempt_ = true;
    numerator_ = fm->nume->text().toInt();
    denominator_ = fm->deno->text().toInt();
    shape_ = WindowFixture::visibleCells();
    questions_.addData(QStringLiteral("%1 cells, %2/%3|").arg(shape_.size()).arg(numerator_).arg(denominator_).toUtf8());
}

void Monkey::act()
{
    if (!inSeries_) {
        if (chance_() % 4 == 0) {
            fireTimerIfDue();
            return;
        }
        WindowFixture::click(fm->nouveau);
        inSeries_ = true;
        question_ = 1;
        earned_ = 0;
        newQuestion();
        return;
    }

    const unsigned roll = unsigned(chance_() % 100);
    if (roll < 70) {
        const int cell = shape_.at(qsizetype(chance_() % std::uint64_t(shape_.size())));
        clickCell(cell);
        if (chance_() % 8 == 0)
            clickCell(cell);   // twice in a row
    } else if (roll < 76) {
        WindowFixture::click(fm->speed);
        coloured_ = std::set<int>(shape_.begin(), shape_.end());
    } else if (roll < 94) {
        validate();
    } else {
        fireTimerIfDue();
    }
}

void Monkey::clickCell(int number)
{
    WindowFixture::click(fm->cases[std::size_t(number)]);
    if (!coloured_.erase(number))
        coloured_.insert(number);
}

void Monkey::validate()
{
    const int expected = int(shape_.size()) / denominator_ * numerator_;
    const bool right = int(coloured_.size()) == expected;
    bool next = right;
    if (right) {
        earned_ += firstAttempt_ ? 2 : 1;
        congratulating_ = true;
    } else if (firstAttempt_) {
        expectedMessages_ << QStringLiteral("Non, essayez encore");
        firstAttempt_ = false;
    } else {
        expectedMessages_ << QStringLiteral("Non, il fallait colorier %1 cases.").arg(expected);
        next = true;
    }
    if (next && question_ == 10)
        expectedMessages_ << QStringLiteral("C'est terminé ! Votre score est %1 sur 20").arg(earned_);

    WindowFixture::click(fm->valid);
    if (!next)
        return;
    if (question_ == 10) {
        inSeries_ = false;
        earned_ = 0;   // the idle screen starts the count again
        ++seriesPlayed;
        coloured_.clear();
    } else {
        ++question_;
        newQuestion();
    }
}

void Monkey::check()
{
    const QString at = where();
    QVERIFY2(window_.messages == expectedMessages_,
             qPrintable(at + ": messages " + window_.messages.join(" | ")));
    if (window_.messages.size() > 50) {   // keep the comparison short
        window_.messages.clear();
        expectedMessages_.clear();
    }
    QVERIFY2(fm->felicit->isVisible() == congratulating_,
             qPrintable(at + QStringLiteral(": \"Bonne réponse !\" shows: %1").arg(fm->felicit->isVisible())));
    QVERIFY2(int(::play().score) == earned_, qPrintable(at + QStringLiteral(": score %1, earned %2").arg(::play().score).arg(earned_)));

    if (!inSeries_) {
        // The idle screen: "Nouvelle série" and "Quitter" alone.
        for (QWidget *w : QList<QWidget *>{fm->consigne, fm->trait, fm->nume, fm->deno, fm->valid, fm->speed})
            QVERIFY2(!w->isVisible(), qPrintable(at + ": " + w->objectName() + " shows on the idle screen"));
        QVERIFY2(fm->nouveau->isVisible() && fm->quit->isVisible(), qPrintable(at));
        QVERIFY2(WindowFixture::visibleCells().isEmpty(), qPrintable(at + ": a cell shows on the idle screen"));
        return;
    }

    for (QWidget *w : QList<QWidget *>{fm->consigne, fm->trait, fm->nume, fm->deno, fm->valid, fm->speed, fm->quit})
        QVERIFY2(w->isVisible(), qPrintable(at + ": " + w->objectName() + " is hidden"));
    QVERIFY2(!fm->nouveau->isVisible(), qPrintable(at));
    QVERIFY2(int(::play().numQuestion) == question_, qPrintable(at));
    QVERIFY2(::play().premierEssai == firstAttempt_, qPrintable(at));

    // The rectangle: one of the four shapes, a proper fraction of it.
    QVERIFY2(WindowFixture::visibleCells() == shape_, qPrintable(at + ": the shape changed"));
    QVERIFY2(shape_ == WindowFixture::cellsOf(int(shape_.size())), qPrintable(at + ": not a rectangle"));
    QVERIFY2(denominator_ >= 2 && int(shape_.size()) % denominator_ == 0 && numerator_ >= 1
                 && numerator_ < denominator_,
             qPrintable(at + QStringLiteral(": %1/%2 of %3").arg(numerator_).arg(denominator_).arg(shape_.size())));

    // The cells: the monkey's coloured ones in one colour, the others white.
    QColor colour = Qt::white;
    for (int i = 1; i <= 20; ++i) {
        EditBox *cell = fm->cases[std::size_t(i)];
        if (coloured_.count(i)) {
            if (colour == Qt::white)
                colour = cell->colour();
            QVERIFY2(cell->isColoured() && cell->colour() == colour && colour != Qt::white,
                     qPrintable(at + QStringLiteral(": cell %1 is not coloured").arg(i)));
        } else {
            QVERIFY2(!cell->isColoured() && cell->colour() == Qt::white,
                     qPrintable(at + QStringLiteral(": cell %1 is not white").arg(i)));
        }
    }
    QVERIFY2(int(::play().nbColoriees) == int(coloured_.size()),
             qPrintable(at + QStringLiteral(": count %1, coloured %2").arg(::play().nbColoriees).arg(coloured_.size())));
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void randomSession();
    void sameSeedSameSession();
};

void TestMonkey::randomSession()
{
    const std::uint64_t seed = fromEnvironment("QUADRIVEL_MONKEY_SEED", 20261215);
    const std::uint64_t actions = fromEnvironment("QUADRIVEL_MONKEY_ACTIONS", defaultActions);
    Monkey monkey(seed);
    monkey.play(actions);
    if (QTest::currentTestFailed())
        return;
    // The same seed and actions print the same fingerprint of the questions.
    const QByteArray questions = monkey.questions();
    qInfo("%llu actions, %d series finished, seed %llu, questions %s", (unsigned long long)actions,
          monkey.seriesPlayed, (unsigned long long)seed, questions.constData());
    QVERIFY(monkey.seriesPlayed > 0);
}

// The replay that a failure's message promises: the same seed plays the
// same questions, whatever the clock says when the window is made.
void TestMonkey::sameSeedSameSession()
{
    QByteArray first;
    {
        Monkey monkey(7);
        monkey.play(3000);
        first = monkey.questions();
        QVERIFY(monkey.seriesPlayed > 0);
    }
    QTest::qWait(5);   // another clock
    Monkey again(7);
    again.play(3000);
    QCOMPARE(again.questions(), first);
}

int main(int argc, char *argv[])
{
    // QTest ends a test function after five minutes; a longer session gets
    // two milliseconds an action, ten times what one takes here.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const std::uint64_t actions = fromEnvironment("QUADRIVEL_MONKEY_ACTIONS", defaultActions);
        const std::uint64_t ms = std::clamp<std::uint64_t>(actions * 2, 300000, INT_MAX);
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(qulonglong(ms)));
    }
    QApplication application(argc, argv);
    TestMonkey test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_monkey.moc"
