// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens on the screens schools have: at its designed place
// where that fits the free area of its screen, else moved the least into it.
// Each row starts the real window (placeprobe) in a process of its own, on a
// desktop of given screens and scale.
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

} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void opensWithinTheFreeArea_data();
    void opensWithinTheFreeArea();

private:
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
    // Smaller than the window both ways: its top-left corner stays in view.
    QTest::newRow("1024x600 at 150%") << QList<QRect>{{0, 0, 1024, 600}} << QRect() << 1.5
                                      << QRect(0, 0, 683, 400) << QRect(0, 0, 696, 480);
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
    // The title bar is never under a panel at the top, nor the window's
    // left edge under a dock at the left.
    QTest::newRow("1024x600 at 150%, panel at the top")
        << QList<QRect>{{0, 0, 1024, 600}} << QRect(0, 32, 1024, 568) << 1.5
        << QRect(0, 21, 683, 379) << QRect(0, 21, 696, 480);
    QTest::newRow("1024x768 at 150%, dock at the left")
        << QList<QRect>{{0, 0, 1024, 768}} << QRect(48, 0, 976, 768) << 1.5
        << QRect(32, 0, 651, 512) << QRect(32, 32, 696, 480);
}

void TestPlacement::opensWithinTheFreeArea()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, workArea);
    QFETCH(double, scale);
    QFETCH(QRect, area);
    QFETCH(QRect, place);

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
        const QString path = dir.filePath(QStringLiteral("screens.json"));
        QFile config(path);
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(QJsonDocument(QJsonObject{{"screens", list}}).toJson());
        config.close();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), "offscreen:configfile=" + path);
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(PLACEPROBE), {});
    } else {
        // A panel's work area is known to X servers: one screen of this size,
        // no window manager.
        QCOMPARE(screens.size(), 1);
        QCOMPARE(screens[0].topLeft(), QPoint(0, 0));
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(PRIVATE_DISPLAY),
                    {QStringLiteral("--screen"),
                     QStringLiteral("%1x%2x24").arg(screens[0].width()).arg(screens[0].height()),
                     QStringLiteral(PLACEPROBE), QStringLiteral("--work-area"),
                     QStringLiteral("%1,%2,%3,%4")
                         .arg(workArea.x())
                         .arg(workArea.y())
                         .arg(workArea.width())
                         .arg(workArea.height())});
    }
    QVERIFY(probe.waitForFinished(60000));
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
             probe.readAllStandardError().constData());

    QRect shownArea;
    QRect shownPlace;
    for (const QByteArray &line : probe.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.first() == "area")
            shownArea = rectFrom(fields);
        else if (fields.first() == "place")
            shownPlace = rectFrom(fields);
    }
    QCOMPARE(shownArea, area);
    QCOMPARE(shownPlace, place);
}

QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
