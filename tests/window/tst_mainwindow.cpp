// SPDX-License-Identifier: GPL-3.0-or-later
// The window as built: every control's kind, place, text and settings, the
// idle screen, the end of the program, and what a screen reader is told.
#include "tests/support/windowfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// What a screen reader is told, in order: each announcement as it shows,
// and each cell whose state changes, with its new state.
QStringList told;

void listen(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!iface)
        return;
    if (event->type() == QAccessible::ObjectShow && iface->role() == QAccessible::Notification)
        told << iface->text(QAccessible::Name);
    else if (event->type() == QAccessible::StateChanged
             && static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().checked)
        told << iface->text(QAccessible::Name) + (iface->state().checked ? ", cochée" : ", non cochée");
}

QString accessibleText(QWidget *widget, QAccessible::Text which)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(which) : QString();
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // As when a screen reader is listening: Qt sends accessibility events
    // only then.
    void initTestCase()
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
    }
    void init() { window.reset(new WindowFixture); }
    void cleanup() { window.reset(); }

    void layout_data();
    void layout();
    void windowPlaceAndFont();
    void idleScreen();
    void cellsGatheredInOrder();
    void quitEndsTheProgram_data();
    void quitEndsTheProgram();
    void accessibleNames();
    void paintPotHintOnHover();
    void cellsNamedByTheirPlace();
    void instructionFollowsEachQuestion_data();
    void instructionFollowsEachQuestion();
    void whatIsAnnounced();
    void voiceWithoutASystemVoice();

private:
    std::unique_ptr<WindowFixture> window;
};

void TestMainWindow::layout_data()
{
    QTest::addColumn<int>("creation");   // place in the order the controls are made
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("place");   // width and height -1: sized to its text
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");  // at start
    QTest::addColumn<int>("tabOrder");  // -1: takes no focus
    QTest::addColumn<bool>("tabStop");
    QTest::addColumn<bool>("handCursor");

    int row = 0;
    // In creation order: where two overlap, the later is drawn above.
    QTest::newRow("consigne") << row++ << "consigne" << "QLabel" << QRect(53, 88, -1, -1)
                              << "Coloriez            du rectangle (clique sur une case pour la "
                                 "colorier ou la décolorer)"
                              << false << -1 << false << false;
    QTest::newRow("trait") << row++ << "trait" << "QLabel" << QRect(123, 80, -1, -1) << "____" << false << -1
                           << false << false;
    QTest::newRow("nume") << row++ << "nume" << "QLabel" << QRect(130, 72, -1, -1) << " " << true << -1
                          << false << false;
    QTest::newRow("deno") << row++ << "deno" << "QLabel" << QRect(131, 104, -1, -1) << "" << true << -1
                          << false << false;
    QTest::newRow("felicit") << row++ << "felicit" << "QLabel" << QRect(72, 192, -1, -1) << "Bonne réponse !"
                             << false << -1 << false << false;
    // The paint pot also takes the focus from the keyboard, after "Valider".
    QTest::newRow("speed") << row++ << "speed" << "SpeedButton" << QRect(384, 304, 25, 25) << "" << false
                           << 22 << true << false;
    for (int i = 1; i <= 20; ++i) {
        const int x = i <= 16 ? 224 + 40 * ((i - 1) % 4) : 384;
        const int y = i <= 16 ? 128 + 40 * ((i - 1) / 4) : 128 + 40 * (i - 17);
        QTest::addRow("Edit%d", i) << row++ << QString("Edit%1").arg(i) << "EditBox" << QRect(x, y, 41, 41)
                                   << "" << false << i - 1 << (i != 1) << true;
    }
    QTest::newRow("nouveau") << row++ << "nouveau" << "PushButton" << QRect(56, 24, 113, 33)
                             << "Nouvelle série" << true << 20 << true << false;
    QTest::newRow("valid") << row++ << "valid" << "PushButton" << QRect(248, 304, 97, 33) << "Valider"
                           << false << 21 << true << false;
    QTest::newRow("quit") << row++ << "quit" << "PushButton" << QRect(504, 24, 97, 33) << "Quitter" << true
                          << 23 << true << false;
    // Not of the design: the loudspeaker, left of the instruction, reached
    // with Tab before the cells, as it comes before the instruction.
    QTest::newRow("listen") << row++ << "listen" << "SpeedButton" << QRect(22, 87, 25, 25) << "" << false << 24
                            << true << false;
}

void TestMainWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    QFETCH(int, tabOrder);
    QFETCH(bool, tabStop);
    QFETCH(bool, handCursor);
    QFETCH(int, creation);

    auto *control = fm->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(QString(control->metaObject()->className()), kind);
    QCOMPARE(control->pos(), place.topLeft());
    if (place.width() < 0)
        QCOMPARE(control->size(), control->sizeHint());
    else
        QCOMPARE(control->size(), place.size());
    QCOMPARE(control->isVisible(), visible);
    QCOMPARE(control->cursor().shape(), handCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);

    // The place in the chain that Tab follows, counted from cell 1.
    QStringList chain;
    QWidget *w = fm->Edit1;
    do {
        if (w->parentWidget() == fm && w->focusPolicy() != Qt::NoFocus)
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != fm->Edit1);
    QCOMPARE(int(chain.indexOf(name)), tabOrder);
    QCOMPARE(bool(control->focusPolicy() & Qt::TabFocus), tabStop);

    // Created in the designed order.
    QList<QObject *> created;
    for (QObject *child : fm->children()) {
        if (child->isWidgetType())
            created << child;
    }
    QCOMPARE(int(created.indexOf(control)), creation);

    QString shown;
    if (auto *label = qobject_cast<QLabel *>(control))
        shown = label->text();
    else if (auto *button = qobject_cast<PushButton *>(control))
        shown = button->text();
    else if (auto *cell = qobject_cast<EditBox *>(control)) {
        QCOMPARE(cell->colour(), toQColor(clWhite));
        QCOMPARE(cell->isColoured(), false);
    }
    QCOMPARE(shown, text);

    QCOMPARE(control->font().family(), fm->font().family());
    QCOMPARE(control->font().pixelSize(), 16);
}

void TestMainWindow::windowPlaceAndFont()
{
    QCOMPARE(fm->windowTitle(), QStringLiteral("QUADRIVEL"));
    // No window manager draws a frame here, so the outer size is the client's.
    QCOMPARE(fm->frameGeometry(), QRect(187, 170, 696, 480));
    QVERIFY(!fm->windowIcon().isNull());
    QCOMPARE(fm->windowIcon().availableSizes(), (QList<QSize>{{32, 32}, {64, 64}}));

    // Comic Sans MS where it is installed, its look-alike elsewhere.
    QCOMPARE(fm->font().family(), QFontDatabase::families().contains("Comic Sans MS")
                                      ? QStringLiteral("Comic Sans MS")
                                      : QStringLiteral("Comic Neue"));
    QCOMPARE(fm->font().styleStrategy(), QFont::NoFontMerging);
    const QString family = QFontInfo(fm->font()).family();
    QVERIFY2(family == QStringLiteral("Comic Sans MS") || family == QStringLiteral("Comic Neue"),
             qPrintable(family));
    QCOMPARE(QFontInfo(fm->font()).pixelSize(), 16);

    // Resizable, and the controls stay where they are.
    fm->resize(900, 600);
    QCOMPARE(fm->size(), QSize(900, 600));
    QCOMPARE(fm->quit->geometry(), QRect(504, 24, 97, 33));
    QCOMPARE(fm->Edit20->pos(), QPoint(384, 248));
}

void TestMainWindow::idleScreen()
{
    QStringList shown;
    for (QWidget *child : fm->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            shown << child->objectName();
    }
    shown.sort();
    QCOMPARE(shown, (QStringList{"deno", "nouveau", "nume", "quit"}));
    QVERIFY(!fm->Timer1->isActive());
    QCOMPARE(fm->Timer1->interval(), 1000);
}

void TestMainWindow::cellsGatheredInOrder()
{
    for (std::size_t i = 1; i <= 20; ++i)
        QCOMPARE(fm->cases[i]->objectName(), QString("Edit%1").arg(i));
}

void TestMainWindow::quitEndsTheProgram_data()
{
    QTest::addColumn<bool>("midSeries");
    QTest::newRow("idle") << false;
    QTest::newRow("in a series") << true;
}

void TestMainWindow::quitEndsTheProgram()
{
    QFETCH(bool, midSeries);
    if (midSeries) {
        WindowFixture::click(fm->nouveau);
        WindowFixture::colour(2);
    }
    QTimer::singleShot(0, fm, [] { WindowFixture::click(fm->quit); });
    QTimer failsafe;
    failsafe.setSingleShot(true);
    connect(&failsafe, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    failsafe.start(5000);
    QCOMPARE(QApplication::exec(), 0);   // the last window closed: the loop ends
    QVERIFY(!fm->isVisible());
}

void TestMainWindow::accessibleNames()
{
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(fm);
    QCOMPARE(frame->role(), QAccessible::Window);   // its title read on demand
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("QUADRIVEL"));
    QCOMPARE(accessibleText(fm->nouveau, QAccessible::Name), QStringLiteral("Nouvelle série"));
    QCOMPARE(accessibleText(fm->quit, QAccessible::Name), QStringLiteral("Quitter"));

    window->startWith({{12, 3, 4, couleurs[3]}, {20, 7, 10, couleurs[1]}});
    QCOMPARE(accessibleText(fm->consigne, QAccessible::Name),
             QStringLiteral("Coloriez trois quarts du rectangle de 12 cases, clique sur une case pour "
                            "la colorier ou la décolorer."));
    // The stacked fraction is read as it is written: 3 sur 4.
    QCOMPARE(accessibleText(fm->nume, QAccessible::Name), QStringLiteral("3"));
    QCOMPARE(accessibleText(fm->trait, QAccessible::Name), QStringLiteral("sur"));
    QCOMPARE(accessibleText(fm->deno, QAccessible::Name), QStringLiteral("4"));
    QCOMPARE(accessibleText(fm->valid, QAccessible::Name), QStringLiteral("Valider"));
    QCOMPARE(accessibleText(fm->speed, QAccessible::Name), QStringLiteral("Tout colorier"));
    QCOMPARE(accessibleText(fm->speed, QAccessible::Description),
             QStringLiteral("Cliquez ici pour tout colorier d'un coup"));

    // A cell is a check box, checked when coloured, by a click or pressed
    // by a screen reader.
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(fm->Edit9);
    QCOMPARE(cell->role(), QAccessible::CheckBox);
    QVERIFY(cell->state().checkable);
    QVERIFY(!cell->state().checked);
    WindowFixture::click(fm->Edit9);
    QVERIFY(cell->state().checked);
    WindowFixture::click(fm->Edit9);
    QVERIFY(!cell->state().checked);
    QAccessibleActionInterface *actions = cell->actionInterface();
    QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(fm->Edit9->isColoured(), true);
    QCOMPARE(int(play().nbColoriees), 1);
    QVERIFY(cell->state().checked);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(int(play().nbColoriees), 0);
    WindowFixture::click(fm->speed);
    QVERIFY(QAccessible::queryAccessibleInterface(fm->Edit12)->state().checked);

    // The next question clears the cells and rewords the instruction.
    WindowFixture::click(fm->valid);   // 12 coloured, 9 expected: wrong
    WindowFixture::click(fm->valid);   // wrong again: next question
    QVERIFY(!QAccessible::queryAccessibleInterface(fm->Edit12)->state().checked);
    QCOMPARE(accessibleText(fm->consigne, QAccessible::Name),
             QStringLiteral("Coloriez sept dixièmes du rectangle de 20 cases, clique sur une case "
                            "pour la colorier ou la décolorer."));
}

// Reading aloud chosen where the system has no voice (no speech server
// here): the window is the designed one pixel for pixel, as with the
// choice off and with nothing chosen, and nothing is read. The loudspeaker,
// kept hidden, has its name and hint.
void TestMainWindow::voiceWithoutASystemVoice()
{
    QList<QImage> shown;
    for (const char *voice : {"", "0", "1"}) {
        window.reset();
        window.reset(new WindowFixture);
        std::map<std::string, std::string> settings{{"rectangles", "12"}};
        if (*voice)
            settings[voiceSetting] = voice;
        play().setChoices(readChoices(settings).choices);
        play().randomizeWith(36);
        WindowFixture::click(fm->nouveau);
        QVERIFY(fm->valid->isVisible());
        QVERIFY(!fm->listen->isVisible());
        shown << WindowFixture::onScreen(fm);
        WindowFixture::click(fm->valid);   // the message box, read were there a voice
        QCOMPARE(window->messages, QStringList{QStringLiteral("Non, essayez encore")});
        QCOMPARE(fm->speaker() != nullptr, *voice == '1');
        if (fm->speaker()) {
            QVERIFY(!fm->speaker()->hasVoice());
            QCOMPARE(fm->speaker()->lastSaid(), QString());
        }
    }
    QCOMPARE(shown[1], shown[0]);
    QCOMPARE(shown[2], shown[0]);
    QCOMPARE(accessibleText(fm->listen, QAccessible::Name), QStringLiteral("Écouter la question"));
    QCOMPARE(fm->listen->toolTip(), QStringLiteral("Écouter la question"));
}

// The paint pot's hint shows as the mouse rests on it, as a tooltip.
void TestMainWindow::paintPotHintOnHover()
{
    WindowFixture::click(fm->nouveau);
    const QPoint at = fm->speed->rect().center();
    QHelpEvent hover(QEvent::ToolTip, at, fm->speed->mapToGlobal(at));
    QApplication::sendEvent(fm->speed, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Cliquez ici pour tout colorier d'un coup"));
    QToolTip::hideText();
}

// By row and column from the top left, the same in every rectangle, so that
// the fifth column is the fifth column whatever the shape.
void TestMainWindow::cellsNamedByTheirPlace()
{
    const char *names[] = {
        "Ligne 1, colonne 1", "Ligne 1, colonne 2", "Ligne 1, colonne 3", "Ligne 1, colonne 4",
        "Ligne 2, colonne 1", "Ligne 2, colonne 2", "Ligne 2, colonne 3", "Ligne 2, colonne 4",
        "Ligne 3, colonne 1", "Ligne 3, colonne 2", "Ligne 3, colonne 3", "Ligne 3, colonne 4",
        "Ligne 4, colonne 1", "Ligne 4, colonne 2", "Ligne 4, colonne 3", "Ligne 4, colonne 4",
        "Ligne 1, colonne 5", "Ligne 2, colonne 5", "Ligne 3, colonne 5", "Ligne 4, colonne 5"};
    window->startWith({{15, 1, 5, couleurs[1]}});
    for (int size : {15, 20}) {
        WindowFixture::setSerie({{std::uint8_t(size), 1, 5, couleurs[1]}});
        fm->afficherQuestion(play().afficherQuestion());
        QCOMPARE(WindowFixture::visibleCells().size(), size);
        for (std::size_t i = 1; i <= 20; ++i) {
            if (fm->cases[i]->isVisible())
                QCOMPARE(accessibleText(fm->cases[i], QAccessible::Name), QString::fromUtf8(names[i - 1]));
        }
    }
}

void TestMainWindow::instructionFollowsEachQuestion_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QString>("said");
    // After a first question of 1/4 of 12 cells, each row changes one thing.
    QTest::newRow("the numerator") << 12 << 3 << 4
                                   << "Coloriez trois quarts du rectangle de 12 cases.";
    QTest::newRow("the denominator") << 12 << 1 << 3 << "Coloriez un tiers du rectangle de 12 cases.";
    QTest::newRow("the size") << 16 << 1 << 4 << "Coloriez un quart du rectangle de 16 cases.";
    QTest::newRow("all three") << 15 << 2 << 5
                               << "Coloriez deux cinquièmes du rectangle de 15 cases.";
}

// The question as announced and the instruction's name, after a question
// that differs from the one before by one number only.
void TestMainWindow::instructionFollowsEachQuestion()
{
    QFETCH(int, size);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(QString, said);
    window->startWith({{12, 1, 4, couleurs[1]},
                       {std::uint8_t(size), std::uint8_t(numerator), std::uint8_t(denominator), couleurs[2]}});
    QCOMPARE(fm->announcer()->lastSaid(), QStringLiteral("Coloriez un quart du rectangle de 12 cases."));
    WindowFixture::click(fm->valid);
    WindowFixture::click(fm->valid);
    QCOMPARE(fm->announcer()->lastSaid(), said);
    QString name = said;
    name.replace(QStringLiteral("cases."),
                 QStringLiteral("cases, clique sur une case pour la colorier ou la décolorer."));
    QCOMPARE(accessibleText(fm->consigne, QAccessible::Name), name);
}

// Through a question and into the next, what a screen reader is told, and
// in what order: the cell's state and the count, the paint pot, and
// "Bonne réponse !" before the next question. Every cell whose state
// changes says so, wherever the focus is, so that a screen reader's copy
// of the cells never goes stale.
void TestMainWindow::whatIsAnnounced()
{
    const auto changed = [](int from, int to, bool checked) {
        QStringList said;
        for (int i = from; i <= to; ++i)
            said << accessibleText(fm->cases[std::size_t(i)], QAccessible::Name)
                    + (checked ? ", cochée" : ", non cochée");
        return said;
    };
    window->startWith({{12, 1, 2, couleurs[3]}, {20, 7, 10, couleurs[1]}, {15, 1, 3, couleurs[2]}});
    told.clear();
    QAccessible::installUpdateHandler(listen);
    WindowFixture::click(fm->Edit5);
    WindowFixture::click(fm->Edit5);
    WindowFixture::click(fm->Edit7);
    WindowFixture::click(fm->speed);   // the focus stays on the cell clicked
    WindowFixture::click(fm->valid);
    WindowFixture::click(fm->valid);
    const QStringList first = told;
    told.clear();
    WindowFixture::colour(14);
    told.clear();
    WindowFixture::click(fm->valid);
    QAccessible::installUpdateHandler(nullptr);

    const QStringList firstExpected =
        QStringList{"Ligne 2, colonne 1, cochée", "1 case coloriée sur 12", "Ligne 2, colonne 1, non cochée",
                    "aucune case coloriée sur 12", "Ligne 2, colonne 3, cochée", "1 case coloriée sur 12"}
        + changed(1, 6, true) + changed(8, 12, true)
        + QStringList{"Tout le rectangle est colorié, 12 cases coloriées sur 12."} + changed(1, 12, false)
        + QStringList{"Coloriez sept dixièmes du rectangle de 20 cases."};
    QCOMPARE(first, firstExpected);
    const QStringList nextExpected = QStringList{"Bonne réponse !"} + changed(1, 14, false)
        + QStringList{"Coloriez un tiers du rectangle de 15 cases."};
    QCOMPARE(told, nextExpected);
    QCOMPARE(QApplication::focusWidget(), fm->Edit1);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
