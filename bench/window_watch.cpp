// Starts a program and sees from outside it, through the X server, when its window is first
// mapped and when that window is first painted; then closes the window as the window manager's
// close button would and waits for the program to end. bench/programs.sh times start-up with it.
//
//   window_watch COMMAND [ARG...]
//
// Prints "MAPPED_MS PAINTED_MS CPU_MS": the first two counted from just before the command
// starts, the last the CPU time (user and system) the command and what it waited for used in
// all, start to end, which a busy machine does not inflate as it does the wall times. The window
// stays open for SettleMs after its first paint. Exits 1 when no window was painted within 30
// seconds, or the program ended first.
#include "clock.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr double GiveUpMs = 30000;
constexpr double EndWaitMs = 5000;
constexpr int SettleMs = 300;

// A window may be gone by the time its creation is heard of; that is no fault here.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

void CloseWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

double Ms(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

// Waits up to EndWaitMs for the command to end and returns the CPU time it used, or -1 when it
// had to be ended.
double WaitForEnd(pid_t child) {
    int status = 0;
    rusage usage{};
    const auto start = std::chrono::steady_clock::now();
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (MsSince(start) > EndWaitMs) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            std::fprintf(stderr, "window_watch: the program did not end when its window closed\n");
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Ms(usage.ru_utime) + Ms(usage.ru_stime);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_watch COMMAND [ARG...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "window_watch: needs an X display with the Damage extension\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }

    Window shown = None;
    double mappedMs = -1, paintedMs = -1;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (paintedMs < 0) {
        while (XPending(display) && paintedMs < 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
                !event.xcreatewindow.override_redirect) {
                // Watched from creation on, so that no paint after mapping can be missed.
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && shown == None && event.xmap.event == root &&
                       !event.xmap.override_redirect) {
                shown = event.xmap.window;
                mappedMs = MsSince(start);
            } else if (event.type == damageEvent + XDamageNotify && shown != None &&
                       reinterpret_cast<XDamageNotifyEvent*>(&event)->drawable == shown) {
                paintedMs = MsSince(start);
            }
        }
        if (paintedMs >= 0)
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "window_watch: the program ended before its window was shown\n");
            return 1;
        }
        if (MsSince(start) > GiveUpMs) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            std::fprintf(stderr, "window_watch: no window was shown\n");
            return 1;
        }
        poll(&connection, 1, 20);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(SettleMs));
    CloseWindow(display, shown);
    const double cpuMs = WaitForEnd(child);
    XCloseDisplay(display);
    if (cpuMs < 0)
        return 1;
    std::printf("%.2f %.2f %.2f\n", mappedMs, paintedMs, cpuMs);
    return 0;
}
