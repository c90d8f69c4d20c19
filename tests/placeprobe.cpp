// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the real window on the screens the platform reports, as the program
// does, and prints where it stands once framed, for tst_placement.
//   placeprobe [--work-area LEFT,TOP,WIDTH,HEIGHT]
// With --work-area, on an X server, the probe first publishes that work area
// on the root window (_NET_WORKAREA), as a desktop with a panel does.
#include "ui/mainwindow.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTextStream>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

void printRect(QTextStream &out, const char *what, const QRect &rect)
{
    out << what << ' ' << rect.x() << ' ' << rect.y() << ' ' << rect.width() << ' '
        << rect.height() << '\n';
}

} // namespace

int main(int argc, char *argv[])
{
    // Published before the toolkit connects, and the connection kept: the X
    // server forgets its root window's properties when its last client leaves.
    Display *display = nullptr;
    if (argc == 3 && qstrcmp(argv[1], "--work-area") == 0) {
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

    int status = 1;
    {
        QApplication application(argc, argv);
        Tfm window;
        fm = &window;
        window.show();
        if (QTest::qWaitForWindowExposed(&window)) {
            QCoreApplication::processEvents();   // the frame is fitted after the first paint
            QTextStream out(stdout);
            printRect(out, "area", window.screen()->availableGeometry());
            printRect(out, "place", window.frameGeometry());
            status = 0;
        }
        fm = nullptr;
    }
    if (display)
        XCloseDisplay(display);
    return status;
}
