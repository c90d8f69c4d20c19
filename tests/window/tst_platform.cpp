// SPDX-License-Identifier: GPL-3.0-or-later
// The controls under the window: the title rule, the message box
// (the one test that opens a real modal box) and the button glyph.
#include "platform/announcer.h"
#include "platform/application.h"
#include "platform/messagebox.h"
#include "platform/speedbutton.h"
#include "platform/systemlog.h"
#include "resources/pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryFile>
#include <QTimer>

#include <cstdio>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// On Windows, Qt's platform headers bring windows.h, whose MessageBox macro
// would rename the class under test.
#undef MessageBox

namespace {

// The announcements a screen reader is given, as they show; on Windows,
// also as the notifications its screen readers hear.
QStringList announced;
QStringList notified;

void listen(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && iface && iface->role() == QAccessible::Notification)
        announced << iface->text(QAccessible::Name);
    if (event->type() == QAccessible::ValueChanged)
        notified << static_cast<QAccessibleValueChangeEvent *>(event)->value().toString();
}

} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void title_data();
    void title();
    void warningOnStandardError();
    void realMessageBox();
    void glyphHasSharpTwiceAsLargeSource();
    void glyphOnScreen();
    void announcerWaitsForItsWindow();
    void pluginsBesideTheProgram();
};

void TestPlatform::title_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("lower case") << "/usr/bin/quadrivel" << "quadrivel";
    QTest::newRow("upper case with extension") << "C:/Jeux/QUADRIVEL.EXE" << "Quadrivel";
    QTest::newRow("mixed case") << "/opt/QuadriVel" << "Quadrivel";
    QTest::newRow("last extension only") << "/tmp/quadri.vel.bin" << "quadri.vel";
    QTest::newRow("no folder") << "Colorier.exe" << "Colorier";
    QTest::newRow("accented") << "/x/ÉCOLE" << "École";
}

void TestPlatform::title()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(Application::titleFromFileName(path), title);
}

// What whoever looks after the computer reads: the program's warning on
// its standard error output, a line of its own.
void TestPlatform::warningOnStandardError()
{
#ifdef Q_OS_WIN
    QSKIP("a Windows program's warnings go to the event log");
#else
    QTemporaryFile captured;
    QVERIFY(captured.open());
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    QVERIFY(dup2(captured.handle(), STDERR_FILENO) >= 0);
    SystemLog::warning(QStringLiteral("QUADRIVEL"), QStringLiteral("questions=30 est ignoré."));
    SystemLog::warning(QStringLiteral("QUADRIVEL"), QStringLiteral("pot=2 est ignoré."));
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    captured.seek(0);
    QCOMPARE(captured.readAll(), QByteArray("QUADRIVEL: questions=30 est ignoré.\nQUADRIVEL: pot=2 est ignoré.\n"));
#endif
}

void TestPlatform::realMessageBox()
{
    QString seenTitle;
    QString seenText;
    QStringList buttons;
    bool hadIcon = true;
    bool buttonHadIcon = true;
    bool modal = false;
    QPoint offCentre;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        seenTitle = box->windowTitle();
        seenText = box->text();
        hadIcon = box->icon() != QMessageBox::NoIcon || !box->iconPixmap().isNull();
        modal = box->isModal();
        buttonHadIcon = false;
        for (QAbstractButton *button : box->buttons()) {
            buttons << button->text();
            buttonHadIcon = buttonHadIcon || !button->icon().isNull();
        }
        offCentre = box->frameGeometry().center() - box->screen()->availableGeometry().center();
        QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
    });
    MessageBox::show(QStringLiteral("C'est terminé ! Votre score est 20 sur 20"));

    QCOMPARE(seenTitle, Application::title());
    QCOMPARE(seenTitle, QStringLiteral("tst_platform"));
    QCOMPARE(seenText, QStringLiteral("C'est terminé ! Votre score est 20 sur 20"));
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(!hadIcon);
    QVERIFY(!buttonHadIcon);
    QVERIFY(modal);
    QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QString("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
}

void TestPlatform::glyphHasSharpTwiceAsLargeSource()
{
    SpeedButton button;
    button.setGlyph(Pictures::paintPot(), Pictures::paintPotTwiceAsLarge());
    QCOMPARE(button.glyphSize(), QSize(24, 24));

    const QImage normal = button.glyphFor(1.0).toImage();
    const QImage large = button.glyphFor(2.0).toImage();
    QCOMPARE(normal.size(), QSize(24, 24));
    QCOMPARE(large.size(), QSize(48, 48));
    QCOMPARE(large.devicePixelRatio(), 2.0);

    // Drawn from its own 48 x 48 source, the 2x picture is not the 1x one
    // with each pixel doubled.
    const QImage doubled = normal.scaled(48, 48, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY(large.convertToFormat(QImage::Format_ARGB32) != doubled.convertToFormat(QImage::Format_ARGB32));

    // The background (the bottom-left pixel's silver) is transparent at both
    // sizes; the paint is opaque teal.
    for (const QImage &image : {normal, large}) {
        QCOMPARE(image.pixelColor(0, image.height() - 1).alpha(), 0);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        bool teal = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                teal = teal || image.pixelColor(x, y) == QColor(0, 128, 128);
        QVERIFY(teal);
    }
}

// Run also with QT_SCALE_FACTOR=2: on such a screen the button shows the
// 48 x 48 picture pixel for pixel, not the small one enlarged.
void TestPlatform::glyphOnScreen()
{
    SpeedButton button;
    button.setGlyph(Pictures::paintPot(), Pictures::paintPotTwiceAsLarge());
    button.resize(25, 25);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    const qreal scale = button.devicePixelRatioF();
    const QImage shown = button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage source = (scale == 2 ? Pictures::paintPotTwiceAsLarge() : Pictures::paintPot())
                              .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.width(), int(25 * scale));
    const QRgb silver = source.pixel(0, source.height() - 1);
    // The glyph sits one pixel in from the button's top-left corner.
    const int at = int(scale);
    int compared = 0;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (source.pixel(x, y) == silver)
                continue;   // transparent: the button shows through
            QCOMPARE(shown.pixel(at + x, at + y), source.pixel(x, y));
            ++compared;
        }
    }
    QVERIFY(compared > (scale == 2 ? 400 : 100));
}

// What is said while another window is active (a message box just closed)
// is said when the window comes back, in order; then at once again.
void TestPlatform::announcerWaitsForItsWindow()
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QWidget window;
    Announcer announcer(&window);
    QWidget other;
    window.show();
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!window.isActiveWindow());

    announced.clear();
    notified.clear();
    QAccessible::installUpdateHandler(listen);
    announcer.say(QStringLiteral("Bonne réponse !"));
    announcer.say(QStringLiteral("Coloriez un demi du rectangle de 12 cases."));
    const QStringList whileAway = announced;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QStringList onReturn = announced;
    announcer.say(QStringLiteral("1 case coloriée sur 12"));
    QAccessible::installUpdateHandler(nullptr);

    QCOMPARE(whileAway, QStringList());
    QCOMPARE(onReturn, (QStringList{"Bonne réponse !", "Coloriez un demi du rectangle de 12 cases."}));
    QCOMPARE(announced.last(), QStringLiteral("1 case coloriée sur 12"));
    QCOMPARE(announced.size(), 3);
    QCOMPARE(announcer.lastSaid(), QStringLiteral("1 case coloriée sur 12"));
#ifdef Q_OS_WIN
    QCOMPARE(notified, announced);
#else
    QCOMPARE(notified, QStringList());
#endif
}

// Qt built into the Windows program looks for plugins in the program's own
// folder, never in a folder named when Qt was built, which any user of a
// Windows computer may create (the root of C: lets them) and fill.
void TestPlatform::pluginsBesideTheProgram()
{
#ifdef Q_OS_WIN
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    QVERIFY2(plugins.startsWith(QCoreApplication::applicationDirPath() + '/'), qPrintable(plugins));
    for (const QString &folder : QCoreApplication::libraryPaths())
        QVERIFY2(folder.startsWith(QCoreApplication::applicationDirPath()), qPrintable(folder));
#else
    QSKIP("the system's Qt takes its plugins where the system keeps them");
#endif
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
