// SPDX-License-Identifier: GPL-3.0-or-later
// The real window zoomed and in full screen, on a large screen: what draws
// itself is as thick as the zoom, a tap on a touch screen is a click, the
// places a screen reader reads are the pixels on the screen, the zoom keys
// of every keyboard and Ctrl+wheel zoom, and message boxes are as large as
// the window.
#include "exercise/colours.h"
#include "exercise/rules.h"
#include "platform/messagebox.h"
#include "resources/pictures.h"
#include "tests/support/windowfixture.h"
#include "tests/support/zoomed.h"
#include "tests/support/zoomkeys.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointingDevice>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <qpa/qwindowsysteminterface.h>

namespace {

// Ctrl+plus pressed where the focus is, until the window has the zoom.
void zoomTo(double zoom)
{
    for (int i = 0; i < 10 && fm->zoom() < zoom - 1e-3; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : fm, Qt::Key_Plus,
                        Qt::ControlModifier);
    QCOMPARE(fm->zoom(), zoom);
}

// The colours along a line of an image from a point, as runs of one colour:
// (colour, length) for length pixels.
using Runs = QList<QPair<QRgb, int>>;

Runs runs(const QImage &image, QPoint from, QPoint step, int length)
{
    Runs found;
    for (QPoint at = from; length-- > 0; at += step) {
        const QRgb colour = image.pixel(at) | 0xFF000000;
        if (!found.isEmpty() && found.last().first == colour)
            ++found.last().second;
        else
            found.append({colour, 1});
    }
    return found;
}

QString describe(const Runs &list)
{
    QStringList parts;
    for (const auto &[colour, length] : list)
        parts << QStringLiteral("%1x%2").arg(QColor(colour).name()).arg(length);
    return parts.join(' ');
}

// A picture of the paint pot as the button shows it, its silver background
// see-through, brought to a size with Qt's smooth scaling.
QImage paintPotAt(const QImage &picture, QSize size)
{
    QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb silver = argb.pixel(0, argb.height() - 1);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (argb.pixel(x, y) == silver)
                argb.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return argb.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// How far a picture shown at a place of a grab is from another, on the
// pixels the other covers whole: the mean difference of a channel, 0 to 255.
double distance(const QImage &shown, QPoint at, const QImage &picture)
{
    qint64 sum = 0;
    int pixels = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb expected = picture.pixel(x, y);
            if (qAlpha(expected) != 255)
                continue;
            const QRgb seen = shown.pixel(at.x() + x, at.y() + y);
            sum += qAbs(qRed(seen) - qRed(expected)) + qAbs(qGreen(seen) - qGreen(expected))
                + qAbs(qBlue(seen) - qBlue(expected));
            ++pixels;
        }
    }
    return pixels ? double(sum) / (3 * pixels) : 255;
}

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { window.reset(new WindowFixture); }
    void cleanup() { window.reset(); }

    void ringAndFrameAtTheZoom_data();
    void ringAndFrameAtTheZoom();
    void paintPotFromItsLargePicture();
    void paintPotBroughtDown_data();
    void paintPotBroughtDown();
    void tapsActAsClicks_data();
    void tapsActAsClicks();
    void extentsAreThePixelsOnScreen();
    void zoomKeysOfEveryKeyboard_data();
    void zoomKeysOfEveryKeyboard();
    void ctrlWheelZooms_data();
    void ctrlWheelZooms();
    void fullScreenHasNoZoomKeys();
    void messageBoxAsLargeAsTheWindow();

private:
    std::unique_ptr<WindowFixture> window;
    QPointingDevice *touchScreen = nullptr;
};

void TestZoom::initTestCase()
{
    // A whiteboard's touch screen: Qt makes mouse events of the taps that
    // no widget takes as touches.
    touchScreen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
}

void TestZoom::ringAndFrameAtTheZoom_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("100%") << 1.0;
    QTest::newRow("200%") << 2.0;
    QTest::newRow("250%") << 2.5;
}

// Across the middle of a coloured cell with the focus, from its left edge:
// the grey border, the darker frame of its colour, a gap of the colour,
// then the ring's black and white; across "Valider" with the focus, the
// ring inside the button's own edge. Every width is the designed one
// times the zoom. The zoom keys are pressed on the cell, which leaves them
// to the window.
void TestZoom::ringAndFrameAtTheZoom()
{
    QFETCH(double, zoom);
    window->startWith({{12, 1, 2, couleurs[3]}});
    QCOMPARE(QApplication::focusWidget(), fm->Edit1);
    zoomTo(zoom);
    QCOMPARE(QApplication::focusWidget(), fm->Edit1);
    QTest::keyClick(fm->Edit1, Qt::Key_Space);   // coloured, from the keyboard: the ring shows
    QVERIFY(fm->Edit1->isColoured());

    const QImage cell = WindowFixture::onScreen(fm->Edit1);
    QCOMPARE(cell.size(), zoomed(QRect(224, 128, 41, 41), zoom).size());
    const QColor fill = toQColor(couleurs[3]);
    const int border = pixels(1, zoom);
    const int ring = pixels(2, zoom);
    const Runs expected{{qRgb(122, 122, 122), border},
                        {toQColor(frameColour(couleurs[3])).rgb(), ring},
                        {fill.rgb(), pixels(4, zoom) - border - ring},
                        {qRgb(0, 0, 0), ring},
                        {qRgb(255, 255, 255), ring},
                        {fill.rgb(), cell.width() / 2 - pixels(4, zoom) - 2 * ring}};
    const auto across = runs(cell, {0, cell.height() / 2}, {1, 0}, cell.width() / 2);
    QVERIFY2(across == expected, qPrintable(describe(across) + " instead of " + describe(expected)));
    const auto down = runs(cell, {cell.width() / 2, 0}, {0, 1}, cell.height() / 2);
    QVERIFY2(down == expected, qPrintable(describe(down) + " instead of " + describe(expected)));

    fm->valid->setFocus(Qt::TabFocusReason);
    const QImage button = WindowFixture::onScreen(fm->valid);
    QCOMPARE(button.size(), zoomed(QRect(248, 304, 97, 33), zoom).size());
    const auto inside = runs(button, {ring, button.height() / 2}, {1, 0}, 2 * ring);
    const Runs marked{{qRgb(0, 0, 0), ring}, {qRgb(255, 255, 255), ring}};
    QVERIFY2(inside == marked, qPrintable(describe(inside)));
}

// From 150% up the paint pot is drawn from its 48-pixel picture: at 200%,
// pixel for pixel.
void TestZoom::paintPotFromItsLargePicture()
{
    zoomTo(2.0);
    window->startWith({{12, 1, 2, couleurs[3]}});
    const QImage shown = WindowFixture::onScreen(fm->speed).convertToFormat(QImage::Format_ARGB32);
    const QImage source = Pictures::paintPotTwiceAsLarge().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), QSize(50, 50));
    const QRgb silver = source.pixel(0, source.height() - 1);
    int compared = 0;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (source.pixel(x, y) == silver)
                continue;
            QCOMPARE(shown.pixel(1 + x, 1 + y), source.pixel(x, y));
            ++compared;
        }
    }
    QVERIFY(compared > 400);
}

void TestZoom::paintPotBroughtDown_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("glyph");   // the paint pot's side on screen
    QTest::newRow("150%") << 1.5 << 36;
    QTest::newRow("175%") << 1.75 << 42;
}

// From 150% up to 200%, the 48-pixel picture brought down to the size,
// never the 24-pixel one blown up: nearer the large one, by far, than the
// small one would be, pixel by pixel.
void TestZoom::paintPotBroughtDown()
{
    QFETCH(double, zoom);
    QFETCH(int, glyph);
    zoomTo(zoom);
    window->startWith({{12, 1, 2, couleurs[3]}});
    const QImage shown = WindowFixture::onScreen(fm->speed).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), zoomed(QRect(384, 304, 25, 25), zoom).size());
    // In the middle of the button, as at 200%.
    const QPoint at((shown.width() - glyph) / 2, (shown.height() - glyph) / 2);
    const double fromLarge = distance(shown, at, paintPotAt(Pictures::paintPotTwiceAsLarge(), {glyph, glyph}));
    const double fromSmall = distance(shown, at, paintPotAt(Pictures::paintPot(), {glyph, glyph}));
    QVERIFY2(fromLarge < 8 && fromLarge * 2 < fromSmall,
             qPrintable(QStringLiteral("%1 from the large picture, %2 from the small one").arg(fromLarge).arg(fromSmall)));
}

void TestZoom::tapsActAsClicks_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("as designed") << false;
    QTest::newRow("full screen") << true;
}

// The taps of a whiteboard, on cells and on "Valider", wherever the zoom
// has put them.
void TestZoom::tapsActAsClicks()
{
    QFETCH(bool, fullScreen);
    if (fullScreen) {
        QTest::keyClick(fm, Qt::Key_F11);
        QTRY_COMPARE(fm->geometry(), fm->screen()->geometry());
        QCOMPARE(fm->zoom(), 3.0);   // 1440 / 480
    }
    window->startWith({{12, 1, 2, couleurs[3]}});
    const auto tap = [this](QWidget *widget) {
        const QPoint at = widget->mapTo(fm, widget->rect().center());
        QTest::touchEvent(fm, touchScreen).press(0, at, fm);
        QTest::touchEvent(fm, touchScreen).release(0, at, fm);
    };
    tap(fm->Edit1);
    tap(fm->Edit6);
    QVERIFY(fm->Edit1->isColoured());
    QVERIFY(fm->Edit6->isColoured());
    QCOMPARE(int(play().nbColoriees), 2);
    tap(fm->Edit6);
    QVERIFY(!fm->Edit6->isColoured());
    QCOMPARE(int(play().nbColoriees), 1);

    tap(fm->valid);   // one cell of the six: wrong, the first time
    QCOMPARE(window->messages, QStringList{QString::fromStdString(tryAgainMessage())});
}

// What a screen reader and a magnifier read of a cell and of a button, at
// 250%, is where the screen shows it: on the screen's own pixels, the
// border's grey at its top-left corner, the window's face just left of it,
// the cell's colour in its middle.
void TestZoom::extentsAreThePixelsOnScreen()
{
    zoomTo(2.5);
    window->startWith({{12, 1, 2, couleurs[3]}});
    WindowFixture::click(fm->Edit5);
    QCoreApplication::processEvents();
    const QImage screen = fm->screen()->grabWindow(0).toImage();
    const QColor face = fm->palette().color(QPalette::Window);

    const struct { QWidget *control; QRect designed; } controls[] = {
        {fm->Edit1, {224, 128, 41, 41}}, {fm->Edit5, {224, 168, 41, 41}}, {fm->valid, {248, 304, 97, 33}}};
    for (const auto &[control, designed] : controls) {
        const QRect extents = QAccessible::queryAccessibleInterface(control)->rect();
        const QRect expected = zoomed(designed, 2.5);
        QCOMPARE(extents, QRect(fm->mapToGlobal(expected.topLeft()), expected.size()));
        QCOMPARE(extents, QRect(control->mapToGlobal(QPoint()), control->size()));
        if (auto *cell = qobject_cast<EditBox *>(control)) {
            QCOMPARE(screen.pixelColor(extents.topLeft()), QColor(122, 122, 122));
            QCOMPARE(screen.pixelColor(extents.topLeft() + QPoint(-1, extents.height() / 2)), face);
            QCOMPARE(screen.pixelColor(extents.center()), cell->colour());
        }
    }
}

void TestZoom::zoomKeysOfEveryKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focus");   // the control the key is pressed on
    QTest::addColumn<double>("zoom");     // after the key, from 150%
    for (const ZoomKey &key : zoomKeys()) {
        const double zoom = key.action == ZoomKeyAction::ZoomIn ? 1.75
            : key.action == ZoomKeyAction::ZoomOut              ? 1.25
            : key.action == ZoomKeyAction::Reset                ? 1.0
                                                                : 1.5;
        for (const char *focus : {"Edit1", "valid"}) {
            QTest::addRow("%s, on %s", key.name, focus)
                << int(key.keys.key()) << int(key.keys.keyboardModifiers()) << focus << zoom;
        }
    }
}

// Each zoom key as a keyboard gives it, with Shift or on the keypad,
// pressed on a cell or on a button, which leave it to the window; the other
// keys zoom nothing. The window and its controls take the zoom.
void TestZoom::zoomKeysOfEveryKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);
    QFETCH(double, zoom);
    window->startWith({{12, 1, 2, couleurs[3]}});
    fm->setZoom(1.5);
    QCOMPARE(fm->zoom(), 1.5);
    auto *control = fm->findChild<QWidget *>(focus);
    QVERIFY(control);
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(fm->zoom(), zoom);
    QCOMPARE(fm->quit->geometry(), zoomed(QRect(504, 24, 97, 33), zoom));
    QCOMPARE(fm->size(), zoomed(QRect(0, 0, 692, 476), zoom).size());
    QCOMPARE(QApplication::focusWidget(), control);
    QVERIFY(!fm->Edit1->isColoured());
}

void TestZoom::ctrlWheelZooms_data()
{
    QTest::addColumn<QList<int>>("turns");   // in eighths of a degree: a notch is 120
    QTest::addColumn<bool>("control");
    QTest::addColumn<double>("zoom");
    QTest::newRow("a notch up") << QList<int>{120} << true << 1.25;
    QTest::newRow("a notch down") << QList<int>{-120} << true << 0.75;
    QTest::newRow("a touchpad's small turns") << QList<int>{40, 40, 30, 10} << true << 1.25;
    QTest::newRow("up twice, down once") << QList<int>{120, 120, -120} << true << 1.25;
    QTest::newRow("without Ctrl") << QList<int>{120, 120} << false << 1.0;
}

// Turned over a button, which takes no wheel: the window does.
void TestZoom::ctrlWheelZooms()
{
    QFETCH(QList<int>, turns);
    QFETCH(bool, control);
    QFETCH(double, zoom);
    const QPointF at = fm->nouveau->geometry().center();
    for (int turn : turns) {
        QWindowSystemInterface::handleWheelEvent(fm->windowHandle(), at, fm->mapToGlobal(at), QPoint(),
                                                 QPoint(0, turn),
                                                 control ? Qt::ControlModifier : Qt::NoModifier);
        QCoreApplication::processEvents();
    }
    QCOMPARE(fm->zoom(), zoom);
    QCOMPARE(fm->nouveau->geometry(), zoomed(QRect(56, 24, 113, 33), zoom));
}

// In full screen the screen sets the zoom: the zoom keys of every
// keyboard leave it.
void TestZoom::fullScreenHasNoZoomKeys()
{
    QTest::keyClick(fm, Qt::Key_F11);
    QTRY_COMPARE(fm->geometry(), fm->screen()->geometry());
    const QRect quit = fm->quit->geometry();
    QTest::keyClick(fm->nouveau, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(fm->nouveau, Qt::Key_0, Qt::ControlModifier);
    QTest::keyClick(fm->nouveau, Qt::Key_Minus, Qt::ControlModifier);
    for (const ZoomKey &key : zoomKeys())
        QTest::keyClick(fm->nouveau, key.keys.key(), key.keys.keyboardModifiers());
    QCOMPARE(fm->zoom(), 3.0);
    QCOMPARE(fm->quit->geometry(), quit);
    QVERIFY(fm->isFullScreen());
}

// A real box, opened over the window at 200%: its text twice the size of
// a box's text over the designed window.
void TestZoom::messageBoxAsLargeAsTheWindow()
{
    QList<int> sizes;
    MessageBox::setHandler({});
    for (double zoom : {1.0, 2.0}) {
        zoomTo(zoom);
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            sizes << (text ? QFontInfo(text->font()).pixelSize() : 0);
            QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
        });
        MessageBox::show(QString::fromStdString(tryAgainMessage()));
    }
    QCOMPARE(sizes.size(), 2);
    QVERIFY2(sizes[0] > 0 && qAbs(sizes[1] - 2 * sizes[0]) <= 1,
             qPrintable(QStringLiteral("%1 then %2").arg(sizes[0]).arg(sizes[1])));
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
