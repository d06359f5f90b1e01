// Reading and showing reals against the C library on one fixed set: StrToFloat beside strtold,
// FloatToStr beside snprintf("%.17Le"). One iteration works through the whole set: what the
// programs show, random values over everyday magnitudes and a few from the ends of the extended
// range, formed with the x87 long double, which the C library reads and shows.
#include "display_form.h"
#include "extended_values.h"
#include "real_text.h"
#include "series.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

namespace {

// rowsort's digits, the sample 7.5, sumtable's default range with its S(x) and Y(x) (x stepped
// by repeated addition of a tenth of the range, as sumtable does), two texts users type; then
// full 64-bit significands with a random sign scaled by 10^-30 ... 10^30, from a fixed seed; then
// the range's ends, but not LDBL_MAX, whose 18-digit text rounds beyond the largest extended.
const std::vector<long double>& NativeValues() {
    static const std::vector<long double> values = [] {
        std::vector<long double> v{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 7.5L};
        for (long double x = 0.1L, h = (1 - x) / 10; x <= 1; x += h)
            v.insert(v.end(),
                     {x, ToNative(SeriesSum(FromNative(x))), ToNative(ExactValue(FromNative(x)))});
        v.insert(v.end(), {1e-5L, 123456789012345.0L});
        std::mt19937_64 generator(20240521);
        for (int n = 0; n < 200; ++n) {
            const std::uint64_t bits = generator() | (std::uint64_t{1} << 63);
            const long double significand = std::ldexp(static_cast<long double>(bits), -63);
            const auto exponent = static_cast<int>(generator() % 61) - 30;
            const long double value =
                significand * std::pow(10.0L, static_cast<long double>(exponent));
            v.push_back(generator() % 2 ? -value : value);
        }
        v.insert(v.end(), {LDBL_MIN, LDBL_MAX / 2, LDBL_TRUE_MIN, 1e-4000L, 3.3e4000L, -2.5e-300L,
                           6.02e300L, -1.7e2000L});
        return v;
    }();
    return values;
}

// A text as StrToFloat reads it with its separator, and the same with a point for strtold in
// the C locale: each value written with "%.17Le", then short texts such as "7,5".
struct TText {
    std::string Text, Separator, PointText;
};

const std::vector<TText>& Texts() {
    static const std::vector<TText> texts = [] {
        std::vector<TText> t;
        for (const long double value : NativeValues()) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.17Le", value);
            t.push_back({buffer, ".", buffer});
        }
        for (const char* human : {"7,5", "0,1", "1", "9", "-2,25", "1,10646282893577",
                                  "2,88526222372522", "1E-5", "123456789012345"}) {
            std::string point = human;
            std::replace(point.begin(), point.end(), ',', '.');
            t.push_back({human, ",", point});
        }
        t.push_back({"0.55", ".", "0.55"});
        return t;
    }();
    return texts;
}

void BM_StrToFloat(benchmark::State& state) {
    try {
        for (const TText& text : Texts())
            StrToFloat(text.Text, text.Separator);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state)
        for (const TText& text : Texts())
            benchmark::DoNotOptimize(StrToFloat(text.Text, text.Separator));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Texts().size()));
}
BENCHMARK(BM_StrToFloat);

void BM_strtold(benchmark::State& state) {
    for (auto _ : state)
        for (const TText& text : Texts())
            benchmark::DoNotOptimize(std::strtold(text.PointText.c_str(), nullptr));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Texts().size()));
}
BENCHMARK(BM_strtold);

void BM_FloatToStr(benchmark::State& state) {
    std::vector<Extended> values;
    for (const long double value : NativeValues())
        values.push_back(FromNative(value));
    for (auto _ : state)
        for (const Extended value : values)
            benchmark::DoNotOptimize(FloatToStr(value, "."));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FloatToStr);

// The exact 18-digit expansion alone, which FloatToStr needs before it cuts and joins.
void BM_snprintf(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state)
        for (const long double value : NativeValues()) {
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.17Le", value));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(NativeValues().size()));
}
BENCHMARK(BM_snprintf);

} // namespace
