// Runs the benchmarks, unless told otherwise as medians of 9 repetitions taken in random turns
// (so that a change in the machine's load falls on every benchmark alike), and closes with each
// conversion's CPU time as a ratio to its C library baseline's. CPU time, because the machine is
// shared and wall time counts the moments another process had the core.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// A run that stopped on an error: Google Benchmark 1.8 renamed the flag that says so.
template <class TRun> bool Failed(const TRun& run) {
    if constexpr (requires { run.skipped; })
        return static_cast<bool>(run.skipped);
    else
        return run.error_occurred;
}

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    // The median of the repetitions, else the one run.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!Failed(run) &&
                (run.run_type == Run::RT_Iteration || run.aggregate_name == "median"))
                cpu_[run.run_name.function_name] = {run.GetAdjustedCPUTime(), run.time_unit};
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [own, base] : {std::pair{"BM_StrToFloat", "BM_strtold"},
                                        std::pair{"BM_FloatToStr", "BM_snprintf"}}) {
            if (!cpu_.contains(own) || !cpu_.contains(base) ||
                cpu_[own].second != cpu_[base].second)
                continue;
            const char* unit = benchmark::GetTimeUnitString(cpu_[own].second);
            std::printf("%-14s %10.0f %s per set, %-12s %10.0f %s: ratio %.2f\n", own,
                        cpu_[own].first, unit, base, cpu_[base].first, unit,
                        cpu_[own].first / cpu_[base].first);
        }
    }

private:
    std::map<std::string, std::pair<double, benchmark::TimeUnit>> cpu_;
};

} // namespace

int main(int argc, char** argv) {
    // Defaults ahead of the command line's flags, which come later and win.
    std::string defaults[] = {"--benchmark_repetitions=9",
                              "--benchmark_report_aggregates_only=true",
                              "--benchmark_enable_random_interleaving=true"};
    std::vector<char*> args{argv[0]};
    for (std::string& flag : defaults)
        args.push_back(flag.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    TRatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                  : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
