// The window benchmarks' shared part: see window_bench.h.
#include "window_bench.h"

#include "control.h"

#include <QAbstractButton>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

double Quantile(std::vector<double> values, double q) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Takes the nearest rank and averages nothing: with 300 values, q = 0.5 gives 0.5 * 299 + 0.5
    // = 150, the upper of the two middle ones, and q = 0.1 gives 30.4, cut to 30.
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

} // namespace

double CpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Median(std::vector<double> values) { return Quantile(std::move(values), 0.5); }

void HandlePendingEvents() { QCoreApplication::processEvents(); }

void Settle() {
    constexpr int SettleMs = 10;
    QElapsedTimer timer;
    timer.start();
    // One call returns as soon as nothing is pending, so the loop keeps asking until the time is
    // up and timers falling due meanwhile get their turn.
    while (timer.elapsed() < SettleMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, SettleMs);
}

double TimeStep(const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    HandlePendingEvents();
    return MsSince(start);
}

TPressTime Press(const TControl& button) {
    auto* widget = static_cast<QAbstractButton*>(button.Widget());
    const double startCpu = CpuMs();
    const auto start = std::chrono::steady_clock::now();
    widget->click();
    TPressTime time;
    time.HandlerMs = MsSince(start);
    HandlePendingEvents();
    time.TotalMs = MsSince(start);
    time.CpuMs = CpuMs() - startCpu;
    // Comes after the last reading, so the work of late timers is not charged to this press and is
    // less likely to fall into the next.
    Settle();
    return time;
}

TPressTime Report(const std::string& what, const std::vector<TPressTime>& presses) {
    std::vector<double> handler, total, cpu;
    for (const TPressTime& press : presses) {
        handler.push_back(press.HandlerMs);
        total.push_back(press.TotalMs);
        cpu.push_back(press.CpuMs);
    }
    // Each median is taken on its own, so the three may come from different presses.
    const TPressTime medians{Median(handler), Median(total), Median(cpu)};
    std::printf("%-36s median %6.3f ms, CPU %6.3f ms (handler alone %6.3f ms); middle 80%% "
                "%.3f .. %.3f ms; %zu presses\n",
                what.c_str(), medians.TotalMs, medians.CpuMs, medians.HandlerMs,
                Quantile(total, 0.1), Quantile(total, 0.9), presses.size());
    std::fflush(stdout);
    return medians;
}

void Open(TForm& form) {
    // Set before the creation handler runs, so that an error in that handler ends the program too.
    form.SetErrorReporter([](const std::string& title, const std::string& text) {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        std::exit(1);
    });
    form.RunCreationHandler();
    form.Show();
    Settle();
}

void UseOffscreenPlatform() {
    // Qt reads the variable when the application object is constructed, so this must run before
    // that. A platform already named is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
}
