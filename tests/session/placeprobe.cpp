// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the real window on the screens the platform reports, as the program
// does, and prints where it stands once framed, for tst_placement.
//   placeprobe [--work-area LEFT,TOP,WIDTH,HEIGHT] [KEY...]
// With --work-area, on an X server, the probe first publishes that work area
// on the root window (_NET_WORKAREA), as a desktop with a panel does.
// Each KEY ("F11", "Ctrl++", "Ctrl+-", "Ctrl+0", as QKeySequence writes
// them) is then pressed where the focus is, in turn; "wm-full-screen" and
// "wm-normal" are the window manager's own requests, made to the window
// under the widget, "maximize" and "restore" the window's maximise box, and
// "drag:LEFT,TOP" the window dragged by its title bar to that outer place
// (in the screen's pixels at a scale of 1). The probe then also prints the
// zoom, the font's pixel size and the controls' places.
#include "ui/mainwindow.h"

#include <QApplication>
#include <QKeySequence>
#include <QScreen>
#include <QTest>
#include <QTextStream>
#include <QWindow>

#include <qpa/qwindowsysteminterface.h>

#ifdef PROBE_WORK_AREA
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace {

void printRect(QTextStream &out, const char *what, const QRect &rect)
{
    out << what << ' ' << rect.x() << ' ' << rect.y() << ' ' << rect.width() << ' '
        << rect.height() << '\n';
}

// Whether the key had its effect.
bool press(Tfm &window, const QString &key)
{
    const bool wasFullScreen = window.isFullScreen();
    if (key == QLatin1String("maximize")) {
        window.showMaximized();
        return QTest::qWaitFor(
            [&] { return window.frameGeometry() == window.screen()->availableGeometry(); });
    }
    if (key == QLatin1String("restore")) {
        // Given back by the platform: until it is no longer the free area.
        window.showNormal();
        return QTest::qWaitFor([&] {
            return !window.isMaximized() && window.frameGeometry() != window.screen()->availableGeometry();
        });
    }
    if (key.startsWith(QLatin1String("drag:"))) {
        // Dragged by its title bar: the window manager moves the window and
        // the platform tells Qt, which asks nothing of it.
        const QStringList to = key.mid(5).split(QLatin1Char(','));
        const QPoint outer(to.value(0).toInt(), to.value(1).toInt());
        const QPoint client = outer + window.geometry().topLeft() - window.frameGeometry().topLeft();
        QWindowSystemInterface::handleGeometryChange(window.windowHandle(), QRect(client, window.size()));
        return QTest::qWaitFor([&] { return window.frameGeometry().topLeft() == outer; });
    }
    if (key == QLatin1String("wm-full-screen")) {
        window.windowHandle()->showFullScreen();
    } else if (key == QLatin1String("wm-normal")) {
        window.windowHandle()->showNormal();
    } else {
        const QKeyCombination combination = QKeySequence::fromString(key)[0];
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : &window, combination.key(), combination.keyboardModifiers());
    }
    // Full screen and back are the platform's to carry out.
    if ((key == QLatin1String("F11") || key.startsWith(QLatin1String("wm-")))
        && !QTest::qWaitFor([&] { return window.isFullScreen() != wasFullScreen; }))
        return false;
    QCoreApplication::processEvents();
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Published before the toolkit connects, and the connection kept: the X
    // server forgets its root window's properties when its last client leaves.
    // Built for Windows, the probe has no X server to publish to.
#ifdef PROBE_WORK_AREA
    Display *display = nullptr;
    if (argc >= 3 && qstrcmp(argv[1], "--work-area") == 0) {
        const QList<QByteArray> numbers = QByteArray(argv[2]).split(',');
        if (numbers.size() != 4 || !(display = XOpenDisplay(nullptr)))
            return 2;
        long area[4];
        for (int i = 0; i < 4; ++i)
            area[i] = numbers[i].toLong();
        XChangeProperty(display, DefaultRootWindow(display),
                        XInternAtom(display, "_NET_WORKAREA", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<unsigned char *>(area), 4);
        XSync(display, False);
    }
#else
    const void *display = nullptr;
    if (argc >= 2 && qstrcmp(argv[1], "--work-area") == 0)
        return 2;
#endif

    int status = 1;
    {
        QApplication application(argc, argv);
        const QStringList keys = application.arguments().mid(display ? 3 : 1);
        Tfm window;
        fm = &window;
        window.show();
        if (QTest::qWaitForWindowExposed(&window)) {
            QCoreApplication::processEvents();   // the frame is fitted after the first paint
            bool pressed = true;
            if (!keys.isEmpty()) {
                window.activateWindow();
                pressed = QTest::qWaitForWindowActive(&window);
            }
            for (const QString &key : keys)
                pressed = pressed && press(window, key);
            QTextStream out(stdout);
            printRect(out, "area", window.screen()->availableGeometry());
            printRect(out, "place", window.frameGeometry());
            printRect(out, "client", window.geometry());
            out << "zoom " << window.zoom() << '\n';
            // The font asked for, and the one the labels draw with.
            out << "font " << window.font().pixelSize() << ' '
                << QFontInfo(window.consigne->font()).pixelSize() << '\n';
            const QWidget *const controls[] = {window.Edit1, window.Edit20, window.nouveau, window.valid,
                                               window.quit,  window.speed,  window.trait};
            for (const QWidget *control : controls)
                printRect(out, qPrintable(control->objectName()), control->geometry());
            status = pressed ? 0 : 1;
        }
        fm = nullptr;
    }
#ifdef PROBE_WORK_AREA
    if (display)
        XCloseDisplay(display);
#endif
    return status;
}
