// SPDX-License-Identifier: GPL-3.0-or-later
// The program in each of its languages, without a window: the texts of a
// few questions written out by hand, every fraction the draw can make said
// in every language, and the language chosen from the user's settings.
#include "exercise/language.h"
#include "exercise/rules.h"
#include "exercise/translator.h"
#include "exercise/words.h"
#include "platform/languagechoice.h"
#include "tests/support/questiontable.h"
#include "ui/programlanguage.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Compares the strings built by the exercise's wording functions with expected ones, and feeds
// invented environments to the functions that pick a locale. The wording functions take no
// language argument: they answer in the language last given to useLanguage, which the whole
// process shares, so a switch has to come before the call whose words are checked. Each test body
// takes its rows from the data method of the same name, except the first test, which has none.
// Expected texts are held as QString, and the wording functions' std::string results are converted
// from UTF-8 before they are compared.
QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

// Every word of the French fractions, singular and plural.
QSet<QString> frenchFractionWords()
{
    // The words come out in the current language, so French has to be set first. It is still set
    // on return: a caller that wants another language must switch after this call, not before.
    useLanguage(QLocale(QLocale::French));
    QSet<QString> words;
    // The ranges go beyond real questions on purpose. Numerators run to 20 whatever the
    // denominator, so that each part is met in the singular and the plural and beside every number
    // up to twenty. A phrase such as "trois quarts" gives two entries, "trois" and "quarts", and
    // the set absorbs the repeats.
    for (int d = 2; d <= 20; ++d) {
        for (int n = 0; n <= 20; ++n) {
            for (const QString &word : qs(fractionInWords(n, d)).split(' '))
                words.insert(word);
        }
    }
    return words;
}

// Everything the exercise says, with every number it says it with.
QStringList everythingSaid()
{
    QStringList said{qs(instructionOnScreen()), qs(tryAgainMessage()), qs(cellName(2, 3))};
    for (int d = 2; d <= 20; ++d) {
        said << qs(partsInWords(d));
        for (int n = 0; n <= 20; ++n)
            said << qs(fractionInWords(n, d)) << qs(questionInWords(n, d, 20)) << qs(instructionInWords(n, d, 12));
    }
    for (int n = 0; n <= 20; ++n)
        said << qs(colouredCount(n, 20)) << qs(allColoured(n)) << qs(expectedMessage(std::uint8_t(n)))
             << qs(endMessage(std::uint8_t(n), std::uint8_t(2 * n)));
    return said;
}

// A translation as the page carries it: each finished text of the .ts file
// with its forms.
std::vector<TranslatedText> tableOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<TranslatedText> table;
    QXmlStreamReader xml(&file);
    QString context;
    TranslatedText text;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == QLatin1String("message"))
            text = {context.toStdString(), {}, {}};
        else if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            text.source = xml.readElementText().toStdString();
        else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            finished = type != QLatin1String("unfinished") && type != QLatin1String("vanished")
                && type != QLatin1String("obsolete");
            if (xml.readNext() == QXmlStreamReader::Characters && !xml.isWhitespace())
                text.forms.push_back(xml.text().toString().toStdString());
        } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            text.forms.push_back(xml.readElementText().toStdString());
        else if (xml.isEndElement() && xml.name() == QLatin1String("message") && finished)
            table.push_back(text);
    }
    return table;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Runs after a failed row too, so a test that stops halfway in German does not pass German on
    // to the next one. The check makes a refused return to French a failure in its own right.
    void cleanup() { QVERIFY(useLanguage(QLocale(QLocale::French))); }

    void builtIn();
    void texts_data();
    void texts();
    void fractions_data();
    void fractions();
    void britishEnglish_data();
    void britishEnglish();
    void everyFractionInEveryLanguage_data();
    void everyFractionInEveryLanguage();
    void tableSaysWhatQtSays_data();
    void tableSaysWhatQtSays();
    void languageOfTags_data();
    void languageOfTags();
    void languageChosenAmongTheSix_data();
    void languageChosenAmongTheSix();
    void languageChosen_data();
    void languageChosen();
};

// Each language's translation is built in, and switching back to French
// leaves nothing of it.
void TestTranslations::builtIn()
{
    QStringList built = LanguageChoice::translations(":/i18n", "quadrivel");
    built.sort();
    const QStringList expected{"de", "en", "es", "it", "nb"};
    QCOMPARE(built, expected);
    for (const QString &language : expected)
        QVERIFY(useLanguage(QLocale(language)));
    QVERIFY(useLanguage(QLocale(QLocale::NorwegianBokmal)));
    QVERIFY(!useLanguage(QLocale(QLocale::Portuguese)));   // none built in: nothing changes
    QCOMPARE(QLocale().language(), QLocale::NorwegianBokmal);
    QVERIFY(useLanguage(QLocale(QLocale::French)));
    QCOMPARE(qs(questionInWords(3, 4, 12)), QStringLiteral("Coloriez trois quarts du rectangle de 12 cases."));
    QCOMPARE(QLocale().language(), QLocale::French);
}

// The texts are produced here, while the rows are being built, and not in the test body. Each
// language therefore has to be set, used and finished with before the next one.
void TestTranslations::texts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Each text of a question, the way a language writes it.
    const auto language = [](const char *code, const QStringList &expected) {
        // Comes before the list below, whose calls all answer in the language set here. Were it
        // refused, the texts would stay in the preceding language and the rows would fail on them.
        useLanguage(QLocale(QString::fromLatin1(code)));
        // The order is shared by three lists: these calls, the names below and the expected texts
        // of every language. A text added here needs its name and its translation at the same
        // position in each.
        const QStringList said{
            qs(instructionOnScreen()),
            qs(instructionInWords(3, 4, 12)),
            qs(questionInWords(1, 2, 16)),
            qs(questionInWords(7, 10, 20)),
            qs(cellName(2, 3)),
            qs(colouredCount(0, 15)),
            qs(colouredCount(1, 12)),
            qs(colouredCount(5, 20)),
            qs(allColoured(12)),
            qs(tryAgainMessage()),
            qs(expectedMessage(1)),
            qs(expectedMessage(9)),
            qs(endMessage(17)),
        };
        const char *names[] = {"the instruction on screen", "the instruction read", "a half announced",
                               "seven tenths announced", "a cell", "no cell coloured", "one cell coloured",
                               "cells coloured", "the paint pot", "first wrong answer",
                               "second wrong answer, 1 cell", "second wrong answer, 9 cells", "the end"};
        // Guards the indexing below against a language with a text too few or too many. A failure
        // leaves only this lambda, so the other languages still add their rows.
        QCOMPARE(said.size(), expected.size());
        for (int i = 0; i < said.size(); ++i)
            QTest::addRow("%s: %s", code, names[i]) << code << said[i] << expected[i];
    };
    // The gap where the fraction is drawn, as wide as each language needs.
    const QString gap(12, ' '), gap14(14, ' ');

    // With a count of one, French says "1 case" for the cells coloured but keeps "1 cases" in the
    // message after the second wrong answer. Both forms are expected as they stand.
    language("fr", {"Coloriez" + gap + "du rectangle (clique sur une case pour la colorier ou la décolorer)",
                    "Coloriez trois quarts du rectangle de 12 cases, clique sur une case pour la colorier "
                    "ou la décolorer.",
                    "Coloriez un demi du rectangle de 16 cases.",
                    "Coloriez sept dixièmes du rectangle de 20 cases.",
                    "Ligne 2, colonne 3",
                    "aucune case coloriée sur 15",
                    "1 case coloriée sur 12",
                    "5 cases coloriées sur 20",
                    "Tout le rectangle est colorié, 12 cases coloriées sur 12.",
                    "Non, essayez encore",
                    "Non, il fallait colorier 1 cases.",
                    "Non, il fallait colorier 9 cases.",
                    "C'est terminé ! Votre score est 17 sur 20"});
    // Zero takes the plural, "no squares", and one takes the singular in both the count and the
    // correction.
    language("en", {"Colour" + gap14 + "of the rectangle (click a square to colour it, click again to clear it)",
                    "Colour three quarters of the rectangle of 12 squares, click a square to colour it, "
                    "click again to clear it.",
                    "Colour one half of the rectangle of 16 squares.",
                    "Colour seven tenths of the rectangle of 20 squares.",
                    "Row 2, column 3",
                    "no squares coloured out of 15",
                    "1 square coloured out of 12",
                    "5 squares coloured out of 20",
                    "The whole rectangle is coloured, 12 squares coloured out of 12.",
                    "No, try again",
                    "No, you needed to colour 1 square.",
                    "No, you needed to colour 9 squares.",
                    "Finished! Your score is 17 out of 20"});
    // "Kästchen" is the same in the singular and the plural, so the number carries the difference:
    // "ein" in the correction, the figure 1 in the count. Zero has a wording of its own, "keines
    // von 15".
    language("de", {"Färbe" + gap14 + "des Rechtecks (ein Klick färbt ein Kästchen oder löscht die Farbe)",
                    "Färbe drei Viertel des Rechtecks mit 12 Kästchen, ein Klick färbt ein Kästchen oder "
                    "löscht die Farbe.",
                    "Färbe ein Halbes des Rechtecks mit 16 Kästchen.",
                    "Färbe sieben Zehntel des Rechtecks mit 20 Kästchen.",
                    "Zeile 2, Spalte 3",
                    "keines von 15 Kästchen gefärbt",
                    "1 von 12 Kästchen gefärbt",
                    "5 von 20 Kästchen gefärbt",
                    "Das ganze Rechteck ist gefärbt, 12 von 12 Kästchen gefärbt.",
                    "Nein, versuche es noch einmal",
                    "Nein, du hättest ein Kästchen färben müssen.",
                    "Nein, du hättest 9 Kästchen färben müssen.",
                    "Fertig! Du hast 17 von 20 Punkten"});
    // One is written as a word, "una casilla", where larger counts are figures. The singular
    // therefore needs a text of its own and not just another number.
    language("es", {"Colorea" + gap + "del rectángulo (haz clic en una casilla para colorearla o borrarla)",
                    "Colorea tres cuartos del rectángulo de 12 casillas, haz clic en una casilla para "
                    "colorearla o borrarla.",
                    "Colorea un medio del rectángulo de 16 casillas.",
                    "Colorea siete décimos del rectángulo de 20 casillas.",
                    "Fila 2, columna 3",
                    "ninguna casilla coloreada de 15",
                    "una casilla coloreada de 12",
                    "5 casillas coloreadas de 20",
                    "Todo el rectángulo está coloreado, 12 casillas coloreadas de 12.",
                    "No, inténtalo de nuevo",
                    "No, había que colorear una casilla.",
                    "No, había que colorear 9 casillas.",
                    "¡Terminado! Tu puntuación es 17 de 20"});
    language("it", {"Colora" + gap14 + "del rettangolo (clicca su una casella per colorarla o cancellarla)",
                    "Colora tre quarti del rettangolo di 12 caselle, clicca su una casella per colorarla "
                    "o cancellarla.",
                    "Colora un mezzo del rettangolo di 16 caselle.",
                    "Colora sette decimi del rettangolo di 20 caselle.",
                    "Riga 2, colonna 3",
                    "nessuna casella colorata su 15",
                    "una casella colorata su 12",
                    "5 caselle colorate su 20",
                    "Tutto il rettangolo è colorato, 12 caselle colorate su 12.",
                    "No, riprova",
                    "No, dovevi colorare una casella.",
                    "No, dovevi colorare 9 caselle.",
                    "Finito! Il tuo punteggio è 17 su 20"});
    // The noun follows the total and not the count, so "1 av 12 ruter" stays plural, while the
    // correction, which has no total, changes from "1 rute" to "9 ruter".
    language("nb", {"Fargelegg" + gap14 + "av rektangelet (klikk på en rute for å farge eller viske ut)",
                    "Fargelegg tre firedeler av rektangelet med 12 ruter, klikk på en rute for å farge "
                    "eller viske ut.",
                    "Fargelegg en halv av rektangelet med 16 ruter.",
                    "Fargelegg sju tideler av rektangelet med 20 ruter.",
                    "Rad 2, kolonne 3",
                    "ingen av 15 ruter farget",
                    "1 av 12 ruter farget",
                    "5 av 20 ruter farget",
                    "Hele rektangelet er farget, 12 av 12 ruter farget.",
                    "Nei, prøv igjen",
                    "Nei, du skulle farge 1 rute.",
                    "Nei, du skulle farge 9 ruter.",
                    "Ferdig! Du fikk 17 av 20 poeng"});
}

// Sets no language: both strings were fixed when the rows were built, so the current language has
// no effect here.
void TestTranslations::texts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestTranslations::fractions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QString>("words");
    // The irregular parts, the same part in the singular and the plural,
    // and the longest numbers, as each language's schools say them.
    const struct {
        const char *language;
        QStringList words;   // 1/2, 1/3, 2/3, 3/4, 11/12, 15/16, 19/20
    } table[] = {
        {"en", {"one half", "one third", "two thirds", "three quarters", "eleven twelfths",
                "fifteen sixteenths", "nineteen twentieths"}},
        {"de", {"ein Halbes", "ein Drittel", "zwei Drittel", "drei Viertel", "elf Zwölftel",
                "fünfzehn Sechzehntel", "neunzehn Zwanzigstel"}},
        {"es", {"un medio", "un tercio", "dos tercios", "tres cuartos", "once doceavos",
                "quince dieciseisavos", "diecinueve veinteavos"}},
        {"it", {"un mezzo", "un terzo", "due terzi", "tre quarti", "undici dodicesimi",
                "quindici sedicesimi", "diciannove ventesimi"}},
        {"nb", {"en halv", "en tredel", "to tredeler", "tre firedeler", "elleve tolvdeler",
                "femten sekstendeler", "nitten tjuedeler"}},
    };
    // Position i here goes with position i in each language's words: for German, i = 3 gives the
    // row "de: 3/4", which expects "drei Viertel". Another fraction needs a word in every
    // language's list and a higher bound in the loop below.
    const int fractions[][2] = {{1, 2}, {1, 3}, {2, 3}, {3, 4}, {11, 12}, {15, 16}, {19, 20}};
    for (const auto &row : table) {
        for (int i = 0; i < 7; ++i) {
            QTest::addRow("%s: %d/%d", row.language, fractions[i][0], fractions[i][1])
                << row.language << fractions[i][0] << fractions[i][1] << row.words[i];
        }
    }
}

void TestTranslations::fractions()
{
    QFETCH(QString, language);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(QString, words);
    // Needed in every row, since cleanup has gone back to French after the one before.
    QVERIFY(useLanguage(QLocale(language)));
    QCOMPARE(qs(fractionInWords(numerator, denominator)), words);
}

// Two territories and the bare language, which Qt completes with a territory of its own choosing.
void TestTranslations::britishEnglish_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_GB") << "en_GB";
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("en") << "en";
}

// One English, as British schools write it, for every English locale.
void TestTranslations::britishEnglish()
{
    QFETCH(QString, locale);
    QVERIFY(useLanguage(QLocale(locale)));
    // The sentence holds two words on which American usage differs, "Colour" and "quarters", so a
    // separate American text would fail the en_US row.
    QCOMPARE(qs(questionInWords(3, 4, 12)), QStringLiteral("Colour three quarters of the rectangle of 12 squares."));
}

void TestTranslations::everyFractionInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // Words a language shares with French fractions: Spanish and Italian
    // "un", English "six".
    QTest::addColumn<QStringList>("sharedWithFrench");
    // An exception covers one word and not the phrase around it: "six" may appear in English, but
    // a French part beside it still fails.
    QTest::newRow("en") << "en" << QStringList{"six"};
    QTest::newRow("de") << "de" << QStringList{};
    QTest::newRow("es") << "es" << QStringList{"un"};
    QTest::newRow("it") << "it" << QStringList{"un"};
    QTest::newRow("nb") << "nb" << QStringList{};
}

// Every fraction the draw can make is said with no French word left, apart
// from the others (1/2 from 2/4 included), and in the words that the
// question's instruction and announcement carry.
void TestTranslations::everyFractionInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, sharedWithFrench);
    // Has to come before the switch below, because collecting the words sets French. The other way
    // round, the loop would read French texts and reject them.
    const QSet<QString> french = frenchFractionWords();
    QVERIFY(useLanguage(QLocale(language)));
    // Kept across all sizes and denominators, so that two fractions said alike are found wherever
    // they occur.
    QHash<QString, QString> said;   // words -> fraction
    for (const auto &[size, denominators] : denominatorsBySize) {
        for (int d : denominators) {
            // Leaves out zero and the whole: a denominator of 4 gives 1/4, 2/4 and 3/4. Fractions
            // are not reduced, so 2/4 needs words of its own, different from those of 1/2.
            for (int n = 1; n < d; ++n) {
                const QString fraction = QString("%1/%2").arg(n).arg(d);
                const QString words = qs(fractionInWords(n, d));
                // An empty text would split into a single empty word, which the French check below
                // need not catch.
                QVERIFY2(!words.isEmpty(), qPrintable(fraction));
                for (const QString &word : words.split(' ')) {
                    QVERIFY2(!french.contains(word) || sharedWithFrench.contains(word),
                             qPrintable(fraction + ": " + words));
                }
                // Meeting the same words again is allowed for the same fraction, as when a
                // denominator serves two sizes. Were 2/4 said as "one half", the entry would
                // already hold "1/2" and the check would fail, naming both.
                QVERIFY2(!said.contains(words) || said[words] == fraction,
                         qPrintable(fraction + " and " + said[words] + ": " + words));
                // Stored only after the check above, which would otherwise compare the fraction
                // with itself.
                said[words] = fraction;
                // The spaces on both sides make the match start and end at whole words, so a
                // fraction found inside a longer word, or run into the next one, does not count.
                QVERIFY(qs(questionInWords(n, d, size)).contains(" " + words + " "));
                QVERIFY(qs(instructionInWords(n, d, size)).contains(" " + words + " "));
            }
        }
    }
    // One term for each distinct denominator, always one less than it: 2 gives 1, 12 gives 11, 20
    // gives 19. The total is 90 different phrases. A denominator added to the draw or taken from
    // it changes this sum.
    QCOMPARE(said.size(), 1 + 2 + 3 + 4 + 5 + 7 + 9 + 11 + 14 + 15 + 19);
}

void TestTranslations::tableSaysWhatQtSays_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "en", "es", "it", "nb"})
        QTest::newRow(language) << language;
}

// The page carries each translation as a table, with the rule of its
// plural forms (one for 1, another for every other number): it says
// everything exactly as the program says it through Qt's translator.
void TestTranslations::tableSaysWhatQtSays()
{
    QFETCH(QString, language);
    QVERIFY(useLanguage(QLocale(language)));
    const QStringList byQt = everythingSaid();
    std::vector<TranslatedText> table = tableOf(QStringLiteral(":/ts/quadrivel_%1.ts").arg(language));
    QVERIFY(table.size() > 50);
    useTranslationTable(std::move(table));
    const QStringList byTable = everythingSaid();
    useTranslationTable({});
    QCOMPARE(byTable.size(), byQt.size());
    for (int i = 0; i < byQt.size(); ++i)
        QCOMPARE(byTable[i], byQt[i]);
    QVERIFY(byTable != everythingSaid());   // back in French
}

void TestTranslations::languageOfTags_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("code");
    QTest::newRow("a browser's tag") << "de-CH" << "de";
    QTest::newRow("an address's tag") << "de_CH" << "de";
    QTest::newRow("upper case") << "DE_ch" << "de";
    QTest::newRow("a locale's name") << "de_CH.UTF-8" << "de";
    QTest::newRow("with a modifier") << "fr_BE@euro" << "fr";
    QTest::newRow("with a script") << "sr-Latn-RS" << "sr";
    QTest::newRow("spaces around") << " it-IT " << "it";
    QTest::newRow("Bokmål") << "nb_NO" << "nb";
    QTest::newRow("Norwegian") << "no" << "nb";
    QTest::newRow("Nynorsk") << "nn" << "nb";
    QTest::newRow("Nynorsk of Norway") << "nn-NO" << "nb";
    QTest::newRow("three letters") << "fra" << "fr";
    QTest::newRow("three letters, German") << "ger" << "de";
    QTest::newRow("the C locale") << "C.UTF-8" << "c";
    QTest::newRow("nothing") << "" << "";
}

void TestTranslations::languageOfTags()
{
    QFETCH(QString, tag);
    QFETCH(QString, code);
    QCOMPARE(QString::fromStdString(languageOf(tag.toStdString())), code);
}

void TestTranslations::languageChosenAmongTheSix_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("territory");
    QTest::newRow("none") << QStringList{} << "" << "fr" << "";
    QTest::newRow("the first that is had") << QStringList{"pt-BR", "it-IT", "en"} << "" << "it" << "IT";
    QTest::newRow("none had") << QStringList{"ja", "zh"} << "" << "fr" << "";
    QTest::newRow("Nynorsk reads Bokmål") << QStringList{"nn-NO", "de"} << "" << "nb" << "NO";
    QTest::newRow("Norwegian") << QStringList{"no"} << "" << "nb" << "";
    QTest::newRow("requested first") << QStringList{"en-GB"} << "es" << "es" << "";
    QTest::newRow("requested with a territory") << QStringList{"en"} << "de_CH" << "de" << "CH";
    QTest::newRow("requested, not had") << QStringList{"de"} << "xx" << "de" << "";
    QTest::newRow("requested in capitals") << QStringList{"es"} << "FR" << "fr" << "";
    QTest::newRow("French, the source") << QStringList{"fr-CA", "en"} << "" << "fr" << "CA";
    QTest::newRow("a territory from a later tag") << QStringList{"en", "de", "en_GB.UTF-8"} << "" << "en" << "GB";
}

// The six languages as a face has them: French, the exercise's own, and
// its five translations.
void TestTranslations::languageChosenAmongTheSix()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, requested);
    QFETCH(QString, code);
    QFETCH(QString, territory);
    const std::vector<std::string> available{"de", "en", "es", "it", "nb"};
    std::vector<std::string> tags;
    for (const QString &tag : preferred)
        tags.push_back(tag.toStdString());
    const Language chosen = chooseLanguage(available, tags, requested.toStdString());
    QCOMPARE(QString::fromStdString(chosen.code), code);
    QCOMPARE(QString::fromStdString(chosen.territory), territory);

    // The table that a face choosing before it runs the engine reads says
    // the same of every code in it.
    for (const auto &[tag, language] : languageTable(available).codes)
        QCOMPARE(QString::fromStdString(language), QString::fromStdString(languageOf(tag)));
}

// A row lists only the variables it sets; the others read as empty. The expected locale includes
// the territory, so the rows also check where that comes from.
void TestTranslations::languageChosen_data()
{
    QTest::addColumn<QStringList>("environment");   // NAME=value
    QTest::addColumn<QString>("language");          // the locale chosen

    QTest::newRow("nothing set") << QStringList{} << "fr_FR";
    QTest::newRow("C") << QStringList{"LANG=C"} << "fr_FR";
    QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "fr_FR";
    QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"} << "fr_FR";
    QTest::newRow("French") << QStringList{"LANG=fr_FR.UTF-8"} << "fr_FR";
    QTest::newRow("French of Canada") << QStringList{"LANG=fr_CA.UTF-8"} << "fr_CA";
    // The modifier after "@" is dropped and the territory kept, here with no encoding between
    // them.
    QTest::newRow("French of Belgium") << QStringList{"LANG=fr_BE@euro"} << "fr_BE";
    QTest::newRow("British English") << QStringList{"LANG=en_GB.UTF-8"} << "en_GB";
    QTest::newRow("American English") << QStringList{"LANG=en_US.UTF-8"} << "en_US";
    QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << "de_DE";
    QTest::newRow("Austrian German") << QStringList{"LANG=de_AT.UTF-8"} << "de_AT";
    QTest::newRow("Spanish") << QStringList{"LANG=es_ES.UTF-8"} << "es_ES";
    QTest::newRow("Mexican Spanish") << QStringList{"LANG=es_MX.UTF-8"} << "es_MX";
    QTest::newRow("Italian") << QStringList{"LANG=it_IT.UTF-8"} << "it_IT";
    QTest::newRow("Norwegian Bokmål") << QStringList{"LANG=nb_NO.UTF-8"} << "nb_NO";
    QTest::newRow("Norwegian, older name") << QStringList{"LANG=no_NO.UTF-8"} << "nb_NO";
    QTest::newRow("untranslated: Portuguese") << QStringList{"LANG=pt_BR.UTF-8"} << "fr_FR";
    // Nynorsk reads Bokmål, the nearer of the program's languages.
    QTest::newRow("Nynorsk") << QStringList{"LANG=nn_NO.UTF-8"} << "nb_NO";
    // "nn" is taken as Bokmål at its own place in the list, ahead of "de". The territory is
    // Norway's, not the DE of LANG, which belongs to another language.
    QTest::newRow("Nynorsk before German") << QStringList{"LANGUAGE=nn:de", "LANG=de_DE.UTF-8"} << "nb_NO";
    QTest::newRow("unknown to Qt") << QStringList{"LANG=xx_YY.UTF-8"} << "fr_FR";
    // LC_ALL over LC_MESSAGES over LANG.
    QTest::newRow("LC_ALL first") << QStringList{"LC_ALL=de_DE.UTF-8", "LC_MESSAGES=es_ES.UTF-8",
                                                 "LANG=it_IT.UTF-8"} << "de_DE";
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LC_MESSAGES=es_ES.UTF-8", "LANG=it_IT.UTF-8"}
                                           << "es_ES";
    // An empty variable counts as unset, so the search goes on to LANG.
    QTest::newRow("LC_ALL empty") << QStringList{"LC_ALL=", "LANG=it_IT.UTF-8"} << "it_IT";
    // Unlike an empty value, C is a choice: it ends the search, and the German of LANG is not
    // looked at.
    QTest::newRow("LC_ALL=C over LANG") << QStringList{"LC_ALL=C", "LANG=de_DE.UTF-8"} << "fr_FR";
    // LANGUAGE's list first, in its order, skipping what is not translated.
    QTest::newRow("LANGUAGE over LANG") << QStringList{"LANGUAGE=de", "LANG=en_GB.UTF-8"} << "de_DE";
    // Both Portuguese entries are passed over and "nb" is taken. "en" is translated too but comes
    // later, so the order of the list decides.
    QTest::newRow("LANGUAGE's first translated")
        << QStringList{"LANGUAGE=pt_BR:pt:nb:en", "LANG=pt_BR.UTF-8"} << "nb_NO";
    // French has no translation file but still counts as available. Were it skipped as
    // untranslated, "en" would win.
    QTest::newRow("LANGUAGE's French first") << QStringList{"LANGUAGE=fr:en", "LANG=en_GB.UTF-8"} << "fr_FR";
    // A bare "en" takes GB from LANG because the language is the same. In the row "LANGUAGE over
    // LANG", "de" takes nothing from en_GB and becomes de_DE.
    QTest::newRow("LANGUAGE's territory from LANG")
        << QStringList{"LANGUAGE=en:de", "LANG=en_GB.UTF-8"} << "en_GB";
    // A list with nothing usable does not end the search: LANG is tried next, before the French
    // fallback.
    QTest::newRow("LANGUAGE none translated, LANG is")
        << QStringList{"LANGUAGE=pt:sv", "LANG=it_IT.UTF-8"} << "it_IT";
    QTest::newRow("LANGUAGE none translated") << QStringList{"LANGUAGE=pt:sv", "LANG=pt_PT.UTF-8"} << "fr_FR";
    // As gettext: LANGUAGE counts for nothing in the C locale.
    QTest::newRow("LANGUAGE in the C locale") << QStringList{"LANGUAGE=en", "LANG=C"} << "fr_FR";
    // The modifier does not hide the C locale: "C@euro" still cancels LANGUAGE.
    QTest::newRow("LANGUAGE in the C locale with a modifier") << QStringList{"LANGUAGE=en", "LANG=C@euro"} << "fr_FR";
    // With no locale variable at all, LANGUAGE is ignored just as in the C locale.
    QTest::newRow("LANGUAGE, no locale") << QStringList{"LANGUAGE=en"} << "fr_FR";
}

void TestTranslations::languageChosen()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QHash<QString, QString> variables;
    for (const QString &setting : environment)
        variables.insert(setting.section('=', 0, 0), setting.section('=', 1));
    const QStringList preferred =
        LanguageChoice::preferred([&](const char *name) { return variables.value(QString::fromLatin1(name)); });
    const QLocale chosen = chosenLanguage(preferred);
    QCOMPARE(chosen.name(), language);
}

// Creates a QCoreApplication and no graphical one, so these tests run on a machine without a
// display.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
