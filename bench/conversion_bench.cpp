// Reading and showing reals against the C library on the same fixed set: StrToFloat beside
// strtold, FloatToStr beside snprintf("%.17Le"). One iteration works through the whole set.
#include "bench_values.h"
#include "display_form.h"
#include "real_text.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

void BM_StrToFloat(benchmark::State& state) {
    const auto& texts = BenchTexts();
    try {
        for (const TBenchText& text : texts)
            StrToFloat(text.Text, text.Separator);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state)
        for (const TBenchText& text : texts)
            benchmark::DoNotOptimize(StrToFloat(text.Text, text.Separator));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_StrToFloat);

// strtold reads the point form of each text in the C locale, the benchmark's own.
void BM_strtold(benchmark::State& state) {
    const auto& texts = BenchTexts();
    for (auto _ : state)
        for (const TBenchText& text : texts)
            benchmark::DoNotOptimize(std::strtold(text.PointText.c_str(), nullptr));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_strtold);

void BM_FloatToStr(benchmark::State& state) {
    const auto& values = BenchValues();
    for (auto _ : state)
        for (const Extended value : values)
            benchmark::DoNotOptimize(FloatToStr(value, "."));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FloatToStr);

// The exact 18-digit expansion alone, which FloatToStr needs before it cuts and joins.
void BM_snprintf(benchmark::State& state) {
    const auto& values = BenchNativeValues();
    char buffer[64];
    for (auto _ : state)
        for (const long double value : values) {
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.17Le", value));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_snprintf);

} // namespace
