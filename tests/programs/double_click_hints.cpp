// Prints what a Qt program on the current display takes for a double click, as the desktop (or
// Qt's own defaults, where the desktop says nothing) sets it: "INTERVAL DISTANCE", the interval
// in milliseconds and the distance in pixels. The whole-program scripts keep two presses at one
// spot further apart than that (tests/programs/user_input.sh).
#include <QGuiApplication>
#include <QStyleHints>
#include <cstdio>

int main(int argc, char* argv[]) {
    const QGuiApplication application(argc, argv);
    const QStyleHints* hints = QGuiApplication::styleHints();
    std::printf("%d %d\n", hints->mouseDoubleClickInterval(), hints->mouseDoubleClickDistance());
    return 0;
}
