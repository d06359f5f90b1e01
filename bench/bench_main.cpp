// Runs the benchmarks, by default as medians over repetitions taken in random turns, and closes
// with each conversion's time as a ratio to its C library baseline.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct TBaselinePair {
    const char* Name;
    const char* Baseline;
};

constexpr TBaselinePair Pairs[] = {
    {"BM_StrToFloat", "BM_strtold"},
    {"BM_FloatToStr", "BM_snprintf"},
};

// The console report, remembering each benchmark's CPU time: the median when there are
// repetitions, else the one run. CPU time, because the machine is shared and wall time counts
// the moments another process had the core.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    explicit TRatioReporter(bool colour) : ConsoleReporter(colour ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times_[name] = {run.GetAdjustedCPUTime(), run.time_unit};
                medians_.insert(name);
            } else if (run.run_type == Run::RT_Iteration && !medians_.contains(name)) {
                times_[name] = {run.GetAdjustedCPUTime(), run.time_unit};
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const TBaselinePair& pair : Pairs) {
            const auto own = times_.find(pair.Name);
            const auto base = times_.find(pair.Baseline);
            if (own == times_.end() || base == times_.end() ||
                own->second.Unit != base->second.Unit)
                continue;
            const char* unit = benchmark::GetTimeUnitString(own->second.Unit);
            std::printf("%-14s %10.0f %s per set, %-12s %10.0f %s: ratio %.2f\n", pair.Name,
                        own->second.Time, unit, pair.Baseline, base->second.Time, unit,
                        own->second.Time / base->second.Time);
        }
    }

private:
    struct TTime {
        double Time = 0;
        benchmark::TimeUnit Unit = benchmark::kNanosecond;
    };
    std::map<std::string, TTime> times_;
    std::set<std::string> medians_;
};

bool HasFlag(int argc, char** argv, std::string_view flag) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with(flag))
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Repetitions taken in random turns, so that a change in the machine's load falls on every
    // benchmark alike rather than on whichever ran then.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    std::string aggregatesOnly = "--benchmark_report_aggregates_only=true";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    if (!HasFlag(argc, argv, "--benchmark_repetitions")) {
        args.push_back(repetitions.data());
        args.push_back(aggregatesOnly.data());
    }
    if (!HasFlag(argc, argv, "--benchmark_enable_random_interleaving"))
        args.push_back(interleaving.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    // A reporter of one's own does not follow --benchmark_color: colour only on a terminal.
    TRatioReporter reporter(isatty(STDOUT_FILENO) &&
                            !HasFlag(argc, argv, "--benchmark_color=false"));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
