// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports when its window's first complete frame
// reached the X server, then stops it and reports its peak memory.
//   firstframe [--stop-signal N] PROGRAM [ARGS...]
// Prints: "<milliseconds to first frame> <peak resident KiB>".
// It watches every top-level window as it is created (before it is mapped,
// so no paint is missed) and waits until one of at least 100 x 100 pixels
// has had all of its area drawn.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Watched {
    Damage damage = 0;
    Region drawn = nullptr;
    int width = 0;
    int height = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    int stopSignal = SIGTERM;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--stop-signal") == 0) {
        stopSignal = std::atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: firstframe [--stop-signal N] PROGRAM [ARGS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "firstframe: no display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "firstframe: no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }

    std::map<Window, Watched> windows;
    double frame = -1;
    while (frame < 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            const XCreateWindowEvent &e = event.xcreatewindow;
            Watched w;
            w.damage = XDamageCreate(display, e.window, XDamageReportRawRectangles);
            w.drawn = XCreateRegion();
            w.width = e.width;
            w.height = e.height;
            windows[e.window] = w;
            XSync(display, False);
        } else if (event.type == ConfigureNotify) {
            auto it = windows.find(event.xconfigure.window);
            if (it != windows.end()) {
                it->second.width = event.xconfigure.width;
                it->second.height = event.xconfigure.height;
            }
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto *e = reinterpret_cast<XDamageNotifyEvent *>(&event);
            auto it = windows.find(e->drawable);
            if (it == windows.end())
                continue;
            Watched &w = it->second;
            XRectangle area = {e->area.x, e->area.y, e->area.width, e->area.height};
            XUnionRectWithRegion(&area, w.drawn, w.drawn);
            if (w.width >= 100 && w.height >= 100
                && XRectInRegion(w.drawn, 0, 0, unsigned(w.width), unsigned(w.height)) == RectangleIn)
                frame = now() - start;
        }
    }

    kill(child, stopSignal);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("%.1f %ld\n", frame, usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
