// SPDX-License-Identifier: GPL-3.0-or-later
// Reading aloud, the teacher's voice choice, on the exercise alone: what is
// read at each step of a series and what is not, with the choice and
// without; and which of a device's voices reads.
#include "exercise/choices.h"
#include "exercise/exercise.h"
#include "exercise/voice.h"

#include <QTest>

#include <vector>

namespace {

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

// The first n cells of the question's rectangle coloured.
void colour(Exercise &e, int n)
{
    for (std::uint8_t i = 1; n > 0; ++i) {
        if (inShape(e.question().nbCases, i)) {
            e.toggle(i);
            --n;
        }
    }
}

using Voices = std::vector<OfferedVoice>;

} // namespace

class TestVoice : public QObject
{
    Q_OBJECT

private slots:
    void readAtEachStep_data();
    void readAtEachStep();
    void voiceChosen_data();
    void voiceChosen();
};

void TestVoice::readAtEachStep_data()
{
    QTest::addColumn<QByteArray>("plan");   // R right at once, S wrong then right, W wrong twice
    QTest::addColumn<bool>("voice");
    QTest::newRow("each way, read aloud") << QByteArray("RSWR") << true;
    QTest::newRow("ending on a wrong answer") << QByteArray("RW") << true;
    QTest::newRow("without the choice") << QByteArray("RSWR") << false;
}

// Everything read, in order, against what the child sees: each question as
// it appears, "Bonne réponse !" read with what follows it (the next
// question, or the score) as one reading, and each message box's text as it
// opens; nothing without the choice; the question alone when asked again.
void TestVoice::readAtEachStep()
{
    QFETCH(QByteArray, plan);
    QFETCH(bool, voice);
    Exercise e;
    e.randomizeWith(36);
    Choices choices = readChoices({{"questions", std::to_string(plan.size())}}).choices;
    choices.voice = voice;
    e.setChoices(choices);

    QStringList read;
    QStringList expected;
    const auto heard = [&](const std::string &text) {
        if (!text.empty())
            read << qs(text);
    };
    const auto wouldRead = [&](const QString &text) {
        if (voice)
            expected << text;
    };
    QuestionShown shown = e.start();
    heard(shown.readAloud);
    wouldRead(qs(shown.announcement));
    QString before;   // what comes before the next reading: "Bonne réponse ! "
    for (const char how : plan) {
        const int count = expectedCount(e.question());
        QCOMPARE(qs(e.shown().readAloud), voice ? qs(shown.announcement) : QString());
        if (how == 'S') {
            const Answer answer = e.validate();
            heard(answer.readAloud);
            wouldRead(QStringLiteral("Non, essayez encore"));
        }
        colour(e, how == 'W' ? count - 1 : count);
        Answer answer = e.validate();
        heard(answer.readAloud);
        if (how == 'W') {
            wouldRead(QStringLiteral("Non, essayez encore"));
            answer = e.validate();
            heard(answer.readAloud);
            wouldRead(QStringLiteral("Non, il fallait colorier %1 cases.").arg(count));
            before.clear();
        } else {
            QVERIFY(answer.readAloud.empty());
            before = QStringLiteral("Bonne réponse ! ");
        }
        const Next next = e.questionSuivante();
        if (next.ended) {
            heard(next.readAloud);
            wouldRead(before + qs(next.endMessage));
            break;
        }
        shown = next.question;
        heard(shown.readAloud);
        wouldRead(before + qs(shown.announcement));
    }
    QCOMPARE(read, expected);
}

void TestVoice::voiceChosen_data()
{
    QTest::addColumn<Voices>("voices");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("chosen");

    const OfferedVoice firefoxFrench{"fr", "fr", "urn:moz-tts:speechd:fr?fr", false, false};
    const OfferedVoice localFrench{"Thomas", "fr-FR", "Thomas", true, false};
    const OfferedVoice localCanadian{"Amélie", "fr-CA", "Amélie", true, true};
    const OfferedVoice google{"Google français", "fr-FR", "Google français", false, true};
    const OfferedVoice edge{"Microsoft Denise Online (Natural) - French (France)", "fr-FR",
                            "Microsoft Denise Online (Natural) - French (France)", false, true};
    const OfferedVoice german{"Anna", "de-DE", "Anna", true, true};

    QTest::newRow("none") << Voices{} << "fr" << -1;
    QTest::newRow("speech-dispatcher's, in Firefox") << Voices{german, firefoxFrench} << "fr" << 1;
    QTest::newRow("speech-dispatcher's, in the program") << Voices{{"fr_FR", "fr_FR", "", true, false}} << "fr"
                                                         << 0;
    QTest::newRow("the default one of the language") << Voices{localFrench, german, localCanadian} << "fr" << 2;
    QTest::newRow("the first, where none is the default") << Voices{german, localFrench, firefoxFrench} << "fr"
                                                          << 1;
    QTest::newRow("no voice of the language") << Voices{german} << "fr" << -1;
    QTest::newRow("a voice that sends the text away, default or not") << Voices{google, edge, localFrench} << "fr"
                                                                       << 2;
    QTest::newRow("nothing but voices that send the text away") << Voices{google, edge} << "fr" << -1;
    // However the browser marks them.
    QTest::newRow("Chrome's, said local") << Voices{{"Google français", "fr-FR", "", true, true}} << "fr" << -1;
    QTest::newRow("Edge's, said local")
        << Voices{{"Microsoft Denise Online (Natural) - French (France)", "fr-FR", "", true, true}} << "fr" << -1;
    QTest::newRow("a remote voice that does not say what it is") << Voices{{"Léa", "fr-FR", "https://x", false, true}}
                                                                 << "fr" << -1;
    // Nynorsk reads Bokmål, as the exercise chooses its languages.
    QTest::newRow("Nynorsk for Bokmål") << Voices{german, {"Nora", "nn-NO", "Nora", true, false}} << "nb" << 1;
    QTest::newRow("Bokmål") << Voices{{"nb", "nb", "urn:moz-tts:speechd:nb?nb", false, false}} << "nb" << 0;
}

void TestVoice::voiceChosen()
{
    QFETCH(Voices, voices);
    QFETCH(QString, language);
    QFETCH(int, chosen);
    QCOMPARE(chooseVoice(voices, language.toStdString()), chosen);
}

QTEST_APPLESS_MAIN(TestVoice)
#include "tst_voice.moc"
