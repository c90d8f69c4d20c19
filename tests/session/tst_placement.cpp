// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens on the screens schools have: at its designed place
// where that fits the free area of its screen, else moved the least into it,
// zoomed down where it is larger; and how large it is drawn once zoomed,
// maximised or in full screen. Each row starts the real window (placeprobe)
// in a process of its own, on a desktop of given screens and scale.
#include "tests/support/zoomed.h"
#include "tests/support/zoomkeys.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QRect rectFrom(const QList<QByteArray> &fields)
{
    return fields.size() == 5 ? QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(),
                                      fields[4].toInt())
                              : QRect();
}

// What the probe printed, each line by its first word.
using Printed = QHash<QByteArray, QList<QByteArray>>;

const QRect edit1(224, 128, 41, 41);
const QRect quit(504, 24, 97, 33);
const QRect valid(248, 304, 97, 33);

} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void opensWithinTheFreeArea_data();
    void opensWithinTheFreeArea();
    void drawnAtItsZoom_data();
    void drawnAtItsZoom();

private:
    void probe(const QList<QRect> &screens, const QRect &workArea, double scale, const QStringList &keys,
               Printed &printed);

    QTemporaryDir dir;
};

void TestPlacement::opensWithinTheFreeArea_data()
{
    // In the screens' own pixels: the screens, the first one primary, and
    // the work area a panel leaves (none: the whole screen).
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<double>("scale");
    // In the window's device-independent pixels: the free area of the screen
    // it opens on, as Qt reports it, and the window's outer place.
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("place");

    // Every screen at 100% from 1024x768 up leaves the window where it was designed.
    QTest::newRow("1280x1024") << QList<QRect>{{0, 0, 1280, 1024}} << QRect() << 1.0
                               << QRect(0, 0, 1280, 1024) << QRect(187, 170, 696, 480);
    QTest::newRow("1024x768") << QList<QRect>{{0, 0, 1024, 768}} << QRect() << 1.0
                              << QRect(0, 0, 1024, 768) << QRect(187, 170, 696, 480);
    // The school laptop at 150% and 125%: only as far up as needed.
    QTest::newRow("1366x768 at 150%") << QList<QRect>{{0, 0, 1366, 768}} << QRect() << 1.5
                                      << QRect(0, 0, 911, 512) << QRect(187, 32, 696, 480);
    QTest::newRow("1366x768 at 125%") << QList<QRect>{{0, 0, 1366, 768}} << QRect() << 1.25
                                      << QRect(0, 0, 1093, 614) << QRect(187, 134, 696, 480);
    QTest::newRow("1024x600") << QList<QRect>{{0, 0, 1024, 600}} << QRect() << 1.0
                              << QRect(0, 0, 1024, 600) << QRect(187, 120, 696, 480);
    // Smaller than the window: zoomed down by the least needed (400 / 480),
    // then placed by the same rule.
    QTest::newRow("1024x600 at 150%") << QList<QRect>{{0, 0, 1024, 600}} << QRect() << 1.5
                                      << QRect(0, 0, 683, 400) << QRect(103, 0, 580, 400);
    // The window opens on the screen under its place, here not the primary
    // one, which lies to the right and lower.
    QTest::newRow("two screens, on the left one")
        << QList<QRect>{{1024, 168, 1920, 1080}, {0, 0, 1024, 600}} << QRect() << 1.0
        << QRect(0, 0, 1024, 600) << QRect(187, 120, 696, 480);
    // No screen under the place, as when the left screen of two is switched
    // off: the window opens on the one left, whose origin is not the desktop's.
    QTest::newRow("one screen to the right, at 150%")
        << QList<QRect>{{1280, 200, 1366, 768}} << QRect() << 1.5 << QRect(1280, 200, 911, 512)
        << QRect(1280, 200, 696, 480);

    // Panels: the free area, not the screen.
    QTest::newRow("1024x768, panel at the bottom")
        << QList<QRect>{{0, 0, 1024, 768}} << QRect(0, 0, 1024, 728) << 1.0
        << QRect(0, 0, 1024, 728) << QRect(187, 170, 696, 480);
    QTest::newRow("1366x768 at 125%, panel at the bottom")
        << QList<QRect>{{0, 0, 1366, 768}} << QRect(0, 0, 1366, 728) << 1.25
        << QRect(0, 0, 1093, 582) << QRect(187, 102, 696, 480);
    // Zoomed down to the free area, not the screen: the title bar is never
    // under a panel at the top, nor the window's left edge under a dock at
    // the left.
    QTest::newRow("1024x600 at 150%, panel at the top")
        << QList<QRect>{{0, 0, 1024, 600}} << QRect(0, 32, 1024, 568) << 1.5
        << QRect(0, 21, 683, 379) << QRect(133, 21, 550, 379);
    QTest::newRow("1024x768 at 150%, dock at the left")
        << QList<QRect>{{0, 0, 1024, 768}} << QRect(48, 0, 976, 768) << 1.5
        << QRect(32, 0, 651, 512) << QRect(32, 63, 651, 449);
}

void TestPlacement::opensWithinTheFreeArea()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, workArea);
    QFETCH(double, scale);
    QFETCH(QRect, area);
    QFETCH(QRect, place);
#ifndef PRIVATE_DISPLAY
    if (!workArea.isNull())
        QSKIP("A panel's work area needs an X server");
#endif

    Printed printed;
    probe(screens, workArea, scale, {}, printed);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(rectFrom(printed.value("area")), area);
    QCOMPARE(rectFrom(printed.value("place")), place);
}

void TestPlacement::drawnAtItsZoom_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QStringList>("keys");   // pressed in turn once the window shows
    // In the window's device-independent pixels: its outer place (null: left
    // to the platform), the zoom, the font's pixel size, and the places of
    // two controls in the window, the first cell and "Quitter".
    QTest::addColumn<QRect>("place");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("font");
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QRect>("button");

    // Qt's offscreen platform frames each window with 2 of the screen's
    // pixels a side: at 100% the client area of the designed window is
    // 692x476, and that is zoomed.
    const QStringList none;
    QTest::newRow("1280x1024, as designed")
        << QSize(1280, 1024) << 1.0 << none << QRect(187, 170, 696, 480) << 1.0 << 16 << edit1 << quit;
    QTest::newRow("1920x1080, Ctrl+plus twice")
        << QSize(1920, 1080) << 1.0 << QStringList{"Ctrl++", "Ctrl+="} << QRect(187, 170, 1042, 718) << 1.5
        << 24 << zoomed(edit1, 1.5) << zoomed(quit, 1.5);
    // Never beyond the free area: 764 / 476 is the last zoom at which the
    // window's height fits the screen's, and it moves up to fit.
    QTest::newRow("1366x768, Ctrl+plus four times")
        << QSize(1366, 768) << 1.0 << QStringList{"Ctrl++", "Ctrl+Num++", "Ctrl++", "Ctrl++"}
        << QRect(187, 0, 1115, 768) << 764.0 / 476 << 26 << zoomed(edit1, 764.0 / 476)
        << zoomed(quit, 764.0 / 476);
    QTest::newRow("1920x1080, zoomed in and out, then Ctrl+0")
        << QSize(1920, 1080) << 1.0 << QStringList{"Ctrl++", "Ctrl+-", "Ctrl+-", "Ctrl+0"}
        << QRect(187, 170, 696, 480) << 1.0 << 16 << edit1 << quit;

    // Full screen: the designed 696x480 as large as the screen allows,
    // centred; the cells of 92 pixels on a projector.
    QTest::newRow("1920x1080, F11") << QSize(1920, 1080) << 1.0 << QStringList{"F11"}
                                    << QRect(0, 0, 1920, 1080) << 2.25 << 36 << QRect(681, 288, 92, 92)
                                    << zoomed(quit, 2.25, {177, 0});
    QTest::newRow("1920x1080 at 200%, F11")
        << QSize(1920, 1080) << 2.0 << QStringList{"F11"} << QRect(0, 0, 960, 540) << 1.125 << 18
        << zoomed(edit1, 1.125, {88, 0}) << zoomed(quit, 1.125, {88, 0});
    QTest::newRow("1920x1080, the window manager's full screen")
        << QSize(1920, 1080) << 1.0 << QStringList{"wm-full-screen"} << QRect(0, 0, 1920, 1080) << 2.25 << 36
        << QRect(681, 288, 92, 92) << zoomed(quit, 2.25, {177, 0});
    // Given back exactly as it was: place, size and zoom.
    QTest::newRow("1920x1080, F11 twice") << QSize(1920, 1080) << 1.0 << QStringList{"F11", "F11"}
                                          << QRect(187, 170, 696, 480) << 1.0 << 16 << edit1 << quit;
    QTest::newRow("1920x1080 at 150%, Ctrl+plus, then F11 twice")
        << QSize(1920, 1080) << 1.5 << QStringList{"Ctrl++", "F11", "F11"} << QRect(187, 120, 870, 600)
        << 1.25 << 20 << zoomed(edit1, 1.25) << zoomed(quit, 1.25);
    // Dragged elsewhere first: F11 again gives it back where it was dragged,
    // which the platform, told of the move, does not know to do.
    QTest::newRow("1920x1080, dragged, F11 twice")
        << QSize(1920, 1080) << 1.0 << QStringList{"drag:400,300", "F11", "F11"} << QRect(400, 300, 696, 480)
        << 1.0 << 16 << edit1 << quit;
    // On the 4:3 and 5:4 screens of projectors the screen's width sets the
    // zoom, and the window is centred from top to bottom: (1024 - 883) / 2
    // and (768 - 706) / 2.
    QTest::newRow("1280x1024, F11") << QSize(1280, 1024) << 1.0 << QStringList{"F11"} << QRect(0, 0, 1280, 1024)
                                    << 1280.0 / 696 << 29 << zoomed(edit1, 1280.0 / 696, {0, 70})
                                    << zoomed(quit, 1280.0 / 696, {0, 70});
    QTest::newRow("1024x768, F11") << QSize(1024, 768) << 1.0 << QStringList{"F11"} << QRect(0, 0, 1024, 768)
                                   << 1024.0 / 696 << 24 << zoomed(edit1, 1024.0 / 696, {0, 31})
                                   << zoomed(quit, 1024.0 / 696, {0, 31});
    // Maximised, the controls keep their designed places; F11 and F11 again
    // give the maximised window back.
    QTest::newRow("1920x1080, maximised, F11 twice")
        << QSize(1920, 1080) << 1.0 << QStringList{"maximize", "F11", "F11"} << QRect(0, 0, 1920, 1080) << 1.0
        << 16 << edit1 << quit;
    // Zoomed while maximised, the content alone follows; restored, the
    // window takes the zoom at its old place, its size with it, as the zoom
    // keys would have made it (with every key that zooms), F11 and F11
    // again in between or not; Ctrl+0 then gives the design back.
    QTest::newRow("1920x1080, maximised, Ctrl+plus twice")
        << QSize(1920, 1080) << 1.0 << QStringList{"maximize", "Ctrl++", "Ctrl++"} << QRect(0, 0, 1920, 1080)
        << 1.5 << 24 << zoomed(edit1, 1.5) << zoomed(quit, 1.5);
    for (const ZoomKey &key : zoomKeys(ZoomKeyAction::ZoomIn)) {
        QTest::addRow("1920x1080, maximised, %s twice, restored", key.name)
            << QSize(1920, 1080) << 1.0 << QStringList{"maximize", key.text(), key.text(), "restore"}
            << QRect(187, 170, 1042, 718) << 1.5 << 24 << zoomed(edit1, 1.5) << zoomed(quit, 1.5);
    }
    QTest::newRow("1920x1080, maximised, Ctrl+plus twice, F11 twice, restored")
        << QSize(1920, 1080) << 1.0 << QStringList{"maximize", "Ctrl++", "Ctrl++", "F11", "F11", "restore"}
        << QRect(187, 170, 1042, 718) << 1.5 << 24 << zoomed(edit1, 1.5) << zoomed(quit, 1.5);
    for (const ZoomKey &key : zoomKeys(ZoomKeyAction::Reset)) {
        QTest::addRow("1920x1080, maximised, Ctrl+plus twice, restored, %s", key.name)
            << QSize(1920, 1080) << 1.0 << QStringList{"maximize", "Ctrl++", "Ctrl++", "restore", key.text()}
            << QRect(187, 170, 696, 480) << 1.0 << 16 << edit1 << quit;
        QTest::addRow("1920x1080, maximised, Ctrl+plus twice, F11 twice, restored, %s", key.name)
            << QSize(1920, 1080) << 1.0
            << QStringList{"maximize", "Ctrl++", "Ctrl++", "F11", "F11", "restore", key.text()}
            << QRect(187, 170, 696, 480) << 1.0 << 16 << edit1 << quit;
    }
    QTest::newRow("1920x1080, maximised, Ctrl+minus, restored")
        << QSize(1920, 1080) << 1.0 << QStringList{"maximize", "Ctrl+-", "restore"} << QRect(187, 170, 523, 361)
        << 0.75 << 12 << zoomed(edit1, 0.75) << zoomed(quit, 0.75);
    // Restored where the free area is too low for the old place: moved up.
    QTest::newRow("1366x768, maximised, Ctrl+plus twice, restored")
        << QSize(1366, 768) << 1.0 << QStringList{"maximize", "Ctrl++", "Ctrl++", "restore"}
        << QRect(187, 50, 1042, 718) << 1.5 << 24 << zoomed(edit1, 1.5) << zoomed(quit, 1.5);
    // The window manager puts the window back itself (Qt's offscreen
    // platform, not quite where it was); the zoom comes back.
    QTest::newRow("1920x1080, the window manager's full screen and back")
        << QSize(1920, 1080) << 1.0 << QStringList{"Ctrl++", "wm-full-screen", "wm-normal"} << QRect()
        << 1.25 << 20 << zoomed(edit1, 1.25) << zoomed(quit, 1.25);

    // Larger than the free area: zoomed down by the least needed, at the
    // designed place moved the least into the free area.
    QTest::newRow("1024x600 at 200%") << QSize(1024, 600) << 2.0 << none << QRect(77, 0, 435, 300) << 0.625
                                      << 10 << zoomed(edit1, 0.625) << zoomed(quit, 0.625);
    QTest::newRow("800x600 at 125%") << QSize(800, 600) << 1.25 << none << QRect(0, 39, 640, 441)
                                     << 640.0 / 696 << 15 << zoomed(edit1, 640.0 / 696)
                                     << zoomed(quit, 640.0 / 696);
    // Ctrl+0 goes back to the design only as far as the screen allows.
    QTest::newRow("1024x600 at 200%, Ctrl+plus, Ctrl+minus, Ctrl+0")
        << QSize(1024, 600) << 2.0 << QStringList{"Ctrl++", "Ctrl+-", "Ctrl+0"} << QRect(77, 0, 435, 300)
        << 0.625 << 10 << zoomed(edit1, 0.625) << zoomed(quit, 0.625);
    // Where it fits, the design.
    QTest::newRow("800x600") << QSize(800, 600) << 1.0 << none << QRect(104, 120, 696, 480) << 1.0 << 16
                             << edit1 << quit;
}

void TestPlacement::drawnAtItsZoom()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(QStringList, keys);
    QFETCH(QRect, place);
    QFETCH(double, zoom);
    QFETCH(int, font);
    QFETCH(QRect, cell);
    QFETCH(QRect, button);

    Printed printed;
    probe({QRect(QPoint(), screen)}, QRect(), scale, keys, printed);
    if (QTest::currentTestFailed())
        return;
    if (!place.isNull())
        QCOMPARE(rectFrom(printed.value("place")), place);
    QVERIFY2(qAbs(printed.value("zoom").value(1).toDouble() - zoom) < 1e-3, printed.value("zoom").join(' '));
    // The font asked for, and the one drawn.
    QCOMPARE(printed.value("font").value(1).toInt(), font);
    QCOMPARE(printed.value("font").value(2).toInt(), font);
    QCOMPARE(rectFrom(printed.value("Edit1")), cell);
    QCOMPARE(rectFrom(printed.value("quit")), button);
    // The rest of the window at the same zoom and offset: the last cell,
    // the paint pot, "Nouvelle série" and the fraction bar.
    const QPoint offset = cell.topLeft() - zoomed(edit1, zoom).topLeft();
    QCOMPARE(rectFrom(printed.value("Edit20")), zoomed(QRect(384, 248, 41, 41), zoom, offset));
    QCOMPARE(rectFrom(printed.value("speed")), zoomed(QRect(384, 304, 25, 25), zoom, offset));
    QCOMPARE(rectFrom(printed.value("nouveau")), zoomed(QRect(56, 24, 113, 33), zoom, offset));
    QCOMPARE(rectFrom(printed.value("trait")).topLeft(),
             zoomed(QRect(123, 80, 0, 0), zoom, offset).topLeft());
    // Every control within the window, where the child can reach it.
    const QRect client(QPoint(), rectFrom(printed.value("client")).size());
    for (const char *control : {"Edit1", "Edit20", "nouveau", "valid", "quit", "speed", "trait"}) {
        QVERIFY2(client.contains(rectFrom(printed.value(control))),
                 qPrintable(QStringLiteral("%1 at %2 outside the window's %3")
                                .arg(control, printed.value(control).mid(1).join(' '),
                                     printed.value("client").mid(1).join(' '))));
    }
    QCOMPARE(rectFrom(printed.value("valid")), zoomed(valid, zoom, offset));
}

void TestPlacement::probe(const QList<QRect> &screens, const QRect &workArea, double scale,
                          const QStringList &keys, Printed &printed)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    QProcess probe;
    if (workArea.isNull()) {
        // Qt's offscreen platform shows screens of any size and place, each
        // window with a frame of its own, but never a panel.
        QVERIFY(dir.isValid());
        QJsonArray list;
        for (const QRect &screen : screens) {
            list.append(QJsonObject{{"name", QStringLiteral("screen%1").arg(list.size())},
                                    {"x", screen.x()},
                                    {"y", screen.y()},
                                    {"width", screen.width()},
                                    {"height", screen.height()}});
        }
        QFile config(dir.filePath(QStringLiteral("screens.json")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(QJsonDocument(QJsonObject{{"screens", list}}).toJson());
        config.close();
        // Named from the probe's folder: the platform's options are parted
        // by colons, which a Windows path holds after its drive. The fonts'
        // folder, which the Windows build names, is named from the test's.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=screens.json"));
        const QString fonts = QDir(environment.value(QStringLiteral("QT_QPA_FONTDIR"))).canonicalPath();
        if (environment.contains(QStringLiteral("QT_QPA_FONTDIR")) && !fonts.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_FONTDIR"), fonts);
        probe.setProcessEnvironment(environment);
        probe.setWorkingDirectory(dir.path());
        // Beside the test where it is named alone, as in the Windows build.
        probe.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(PLACEPROBE)), keys);
    } else {
#ifndef PRIVATE_DISPLAY
        QFAIL("A panel's work area needs an X server");
#else
        // A panel's work area is known to X servers: one screen of this size,
        // no window manager.
        QCOMPARE(screens.size(), 1);
        QCOMPARE(screens[0].topLeft(), QPoint(0, 0));
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(PRIVATE_DISPLAY),
                    QStringList{QStringLiteral("--screen"),
                                QStringLiteral("%1x%2x24").arg(screens[0].width()).arg(screens[0].height()),
                                QStringLiteral(PLACEPROBE), QStringLiteral("--work-area"),
                                QStringLiteral("%1,%2,%3,%4")
                                    .arg(workArea.x())
                                    .arg(workArea.y())
                                    .arg(workArea.width())
                                    .arg(workArea.height())}
                        + keys);
#endif
    }
    QVERIFY(probe.waitForFinished(60000));
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
             probe.readAllStandardError().constData());

    for (const QByteArray &line : probe.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        printed.insert(fields.first(), fields);
    }
}

QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
