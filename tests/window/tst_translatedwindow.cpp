// SPDX-License-Identifier: GPL-3.0-or-later
// The real window in each of its languages: every text in its place, fitting
// its control, the fraction drawn in the instruction's gap; what a screen
// reader is told; the titles that stay.
#include "exercise/rules.h"
#include "platform/application.h"
#include "platform/messagebox.h"
#include "tests/support/windowfixture.h"
#include "ui/programlanguage.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

QString accessibleText(QWidget *widget, QAccessible::Text which)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(which) : QString();
}

QString describe(const QWidget *widget)
{
    return widget->objectName() + " at " + QString::number(widget->x()) + "," + QString::number(widget->y())
        + ", " + QString::number(widget->width()) + " wide";
}

// The instruction's gap holds the stacked fraction and two spaces each side,
// measured with the window's font; the fraction lies two spaces at least
// from the words on either side, or one where it is in the middle of the
// gap to within half a space (the designed font's gap, rounded).
bool fractionInTheGap()
{
    QLabel *const consigne = fm->consigne;
    const QString text = consigne->text();
    const qsizetype gap = text.indexOf(QStringLiteral("   "));
    if (gap <= 0) {
        qWarning("no gap in %s", qPrintable(text));
        return false;
    }
    qsizetype after = gap;
    while (after < text.size() && text[after] == ' ')
        ++after;
    const QFontMetrics metrics(consigne->font());
    const int textLeft = consigne->contentsRect().left() + consigne->x();
    const int gapLeft = textLeft + metrics.horizontalAdvance(text.left(gap));
    const int gapRight = textLeft + metrics.horizontalAdvance(text.left(after));
    int fractionLeft = fm->trait->x();
    int fractionRight = fm->trait->x() + metrics.horizontalAdvance(fm->trait->text());
    for (QLabel *digits : {fm->nume, fm->deno}) {
        fractionLeft = std::min(fractionLeft, digits->x());
        fractionRight = std::max(fractionRight, digits->x() + metrics.horizontalAdvance(digits->text()));
    }
    const int space = metrics.horizontalAdvance(' ');
    const int left = fractionLeft - gapLeft;
    const int right = gapRight - fractionRight;
    if (left + right >= 4 * space
        && ((left >= 2 * space && right >= 2 * space)
            || (left >= space && right >= space && std::abs(left - right) <= space)))
        return true;
    qWarning("the gap is %d to %d, the fraction %d to %d, in %s: %s", gapLeft, gapRight, fractionLeft,
             fractionRight, qPrintable(consigne->font().family()), qPrintable(text));
    return false;
}

} // namespace

class TestTranslatedWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(useLanguage(QLocale(QLocale::French))); }

    void textsFit_data();
    void textsFit();
    void fractionFollowsTheGap_data();
    void fractionFollowsTheGap();
    void playedInTheLanguage_data();
    void playedInTheLanguage();
    void messageBoxButton_data();
    void messageBoxButton();
};

void TestTranslatedWindow::textsFit_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"fr", "en", "de", "es", "it", "nb"})
        QTest::newRow(language) << language;
}

// At the designed places and font: each button's caption within the
// button, the instruction within its 596 pixels with the stacked fraction
// inside its gap, "Bonne réponse !" left of the rectangle. The widest
// fraction, 19/20, is drawn.
void TestTranslatedWindow::textsFit()
{
    QFETCH(QString, language);
    QVERIFY(useLanguage(QLocale(language)));
    WindowFixture window;
    window.startWith({{20, 19, 20, couleurs[1]}});
    fm->felicit->show();

    for (PushButton *button : {fm->nouveau, fm->valid, fm->quit}) {
        // What the style needs for the caption and its margins.
        const int needed = button->sizeHint().width();
        QVERIFY2(needed <= button->width(),
                 qPrintable(QString("\"%1\" needs %2 pixels; %3").arg(button->text()).arg(needed)
                                .arg(describe(button))));
    }

    QLabel *const consigne = fm->consigne;
    QVERIFY2(consigne->width() <= 596, qPrintable(consigne->text() + ": " + describe(consigne)));
    QVERIFY(fractionInTheGap());
    const int space = QFontMetrics(consigne->font()).horizontalAdvance(' ');

    QLabel *const felicit = fm->felicit;
    QVERIFY2(felicit->geometry().right() + space < fm->Edit1->x(),
             qPrintable(felicit->text() + ": " + describe(felicit)));
}

void TestTranslatedWindow::fractionFollowsTheGap_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("zoom");
    // Fonts of other widths than the window's, as a machine without it
    // may draw the instruction with, as designed and zoomed: the fraction
    // moved into the gap stays there once zoomed.
    for (const char *family : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"}) {
        for (const char *language : {"fr", "en", "de", "es", "it", "nb"}) {
            QTest::addRow("%s, %s", language, family) << language << family << 1.0;
            QTest::addRow("%s, %s, 200 %%", language, family) << language << family << 2.0;
        }
    }
    QTest::newRow("de, DejaVu Sans, 75 %") << "de" << "DejaVu Sans" << 0.75;
}

// Wherever another font puts the instruction's gap, the fraction is in it,
// and stays there at every zoom.
void TestTranslatedWindow::fractionFollowsTheGap()
{
    QFETCH(QString, language);
    QFETCH(QString, family);
    QFETCH(qreal, zoom);
    if (!QFontDatabase::families().contains(family))
        QSKIP(qPrintable(family + " is not installed"));
    QVERIFY(useLanguage(QLocale(language)));
    WindowFixture window;
    window.startWith({{20, 19, 20, couleurs[1]}});
    QFont font(family);
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoFontMerging);
    fm->setFont(font);
    QCOMPARE(QFontInfo(fm->consigne->font()).family(), family);
    QVERIFY(fractionInTheGap());
    fm->setZoom(zoom);
    QCOMPARE(fm->zoom(), zoom);
    QVERIFY(fractionInTheGap());
}

void TestTranslatedWindow::playedInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");          // as the accessibility layer is told
    QTest::addColumn<QStringList>("captions");    // nouveau, valid, quit, felicit
    QTest::addColumn<QStringList>("names");       // trait, speed, its description, Edit7, listen
    QTest::addColumn<QString>("instruction");     // consigne's name, for 3/4 of 12
    QTest::addColumn<QStringList>("messages");    // two wrong answers

    QTest::newRow("fr") << "fr_FR" << "fr_FR"
                        << QStringList{"Nouvelle série", "Valider", "Quitter", "Bonne réponse !"}
                        << QStringList{"sur", "Tout colorier", "Cliquez ici pour tout colorier d'un coup",
                                       "Ligne 2, colonne 3", "Écouter la question"}
                        << "Coloriez trois quarts du rectangle de 12 cases, clique sur une case pour la "
                           "colorier ou la décolorer."
                        << QStringList{"Non, essayez encore", "Non, il fallait colorier 9 cases."};
    QTest::newRow("en") << "en_GB" << "en_GB"
                        << QStringList{"New set", "Check", "Quit", "Right answer!"}
                        << QStringList{"over", "Colour everything", "Click here to colour everything at once",
                                       "Row 2, column 3", "Listen to the question"}
                        << "Colour three quarters of the rectangle of 12 squares, click a square to colour it, "
                           "click again to clear it."
                        << QStringList{"No, try again", "No, you needed to colour 9 squares."};
    QTest::newRow("de") << "de_DE" << "de_DE"
                        << QStringList{"Neue Serie", "Prüfen", "Beenden", "Richtig!"}
                        << QStringList{"durch", "Alles färben", "Klicke hier, um alles auf einmal zu färben",
                                       "Zeile 2, Spalte 3", "Frage anhören"}
                        << "Färbe drei Viertel des Rechtecks mit 12 Kästchen, ein Klick färbt ein Kästchen "
                           "oder löscht die Farbe."
                        << QStringList{"Nein, versuche es noch einmal", "Nein, du hättest 9 Kästchen färben müssen."};
    QTest::newRow("es") << "es_ES" << "es_ES"
                        << QStringList{"Nueva serie", "Comprobar", "Salir", "¡Correcto!"}
                        << QStringList{"sobre", "Colorear todo", "Haz clic aquí para colorearlo todo de una vez",
                                       "Fila 2, columna 3", "Escuchar la pregunta"}
                        << "Colorea tres cuartos del rectángulo de 12 casillas, haz clic en una casilla para "
                           "colorearla o borrarla."
                        << QStringList{"No, inténtalo de nuevo", "No, había que colorear 9 casillas."};
    QTest::newRow("it") << "it_IT" << "it_IT"
                        << QStringList{"Nuova serie", "Verifica", "Esci", "Risposta giusta!"}
                        << QStringList{"fratto", "Colora tutto", "Clicca qui per colorare tutto in una volta",
                                       "Riga 2, colonna 3", "Ascolta la domanda"}
                        << "Colora tre quarti del rettangolo di 12 caselle, clicca su una casella per "
                           "colorarla o cancellarla."
                        << QStringList{"No, riprova", "No, dovevi colorare 9 caselle."};
    QTest::newRow("nb") << "nb_NO" << "nb_NO"
                        << QStringList{"Ny serie", "Sjekk", "Avslutt", "Riktig svar!"}
                        << QStringList{"delt på", "Fargelegg alt", "Klikk her for å farge alt på én gang",
                                       "Rad 2, kolonne 3", "Hør spørsmålet"}
                        << "Fargelegg tre firedeler av rektangelet med 12 ruter, klikk på en rute for å farge "
                           "eller viske ut."
                        << QStringList{"Nei, prøv igjen", "Nei, du skulle farge 9 ruter."};
}

// A question played in the language: every caption and name, the question
// announced, two wrong answers; the window's title, the message boxes'
// title and the locale told to the accessibility layer.
void TestTranslatedWindow::playedInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, names);
    QFETCH(QString, instruction);
    QFETCH(QStringList, messages);
    QVERIFY(useLanguage(QLocale(language)));
    QCOMPARE(QLocale().name(), locale);   // what Qt reports to a screen reader
    WindowFixture window;
    QCOMPARE(fm->windowTitle(), QStringLiteral("QUADRIVEL"));
    window.startWith({{12, 3, 4, couleurs[2]}, {12, 1, 2, couleurs[3]}});

    QCOMPARE((QStringList{fm->nouveau->text(), fm->valid->text(), fm->quit->text(),
                          fm->felicit->text()}),
             captions);
    QCOMPARE((QStringList{accessibleText(fm->trait, QAccessible::Name),
                          accessibleText(fm->speed, QAccessible::Name),
                          accessibleText(fm->speed, QAccessible::Description),
                          accessibleText(fm->Edit7, QAccessible::Name),
                          accessibleText(fm->listen, QAccessible::Name)}),
             names);
    QCOMPARE(fm->listen->toolTip(), names[4]);
    QCOMPARE(fm->speed->toolTip(), names[2]);
    QCOMPARE(accessibleText(fm->consigne, QAccessible::Name), instruction);
    QString question = instruction.section(',', 0, 0) + '.';
    QCOMPARE(fm->announcer()->lastSaid(), question);

    WindowFixture::colour(2);
    WindowFixture::click(fm->valid);
    WindowFixture::click(fm->valid);
    QCOMPARE(window.messages, messages);
    QCOMPARE(window.titles, QStringList(2, Application::title()));
}

void TestTranslatedWindow::messageBoxButton_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("button");
    QTest::newRow("fr") << "fr" << "OK";
    QTest::newRow("en") << "en" << "OK";
    QTest::newRow("de") << "de" << "OK";
    QTest::newRow("es") << "es" << "Aceptar";
    QTest::newRow("it") << "it" << "OK";
    QTest::newRow("nb") << "nb" << "OK";
}

// A real message box, its one button in the language as the desktop's own
// boxes have it.
void TestTranslatedWindow::messageBoxButton()
{
    QFETCH(QString, language);
    QFETCH(QString, button);
    QVERIFY(useLanguage(QLocale(language)));
    QStringList buttons;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        for (QAbstractButton *shown : box->buttons())
            buttons << shown->text();
        QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
    });
    MessageBox::show(QString::fromStdString(tryAgainMessage()));
    QCOMPARE(buttons, QStringList{button});
}

QTEST_MAIN(TestTranslatedWindow)
#include "tst_translatedwindow.moc"
