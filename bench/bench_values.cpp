// The conversion benchmarks' value set: see bench_values.h. It is formed with the x87 long
// double, as the benchmarks compare with the C library, which reads and shows that.
#include "bench_values.h"

#include "series.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>

namespace {

constexpr int RandomCount = 200;
constexpr int LowestExponent = -30;
constexpr int HighestExponent = 30;

// What the programs show: rowsort's digits, the sample 7.5, sumtable's default range with its
// S(x) and Y(x), and two texts users type.
void AddShownValues(std::vector<long double>& values) {
    for (int digit = 0; digit <= 9; ++digit)
        values.push_back(digit);
    values.push_back(7.5L);
    // x steps as sumtable forms them: by repeated addition of a tenth of the range.
    const long double xn = 0.1L, xk = 1;
    const long double h = (xk - xn) / 10;
    for (long double x = xn; x <= xk; x += h) {
        values.push_back(x);
        values.push_back(ToNative(SeriesSum(FromNative(x))));
        values.push_back(ToNative(ExactValue(FromNative(x))));
    }
    values.push_back(1e-5L);
    values.push_back(123456789012345.0L);
}

// Full 64-bit significands with a random sign, scaled by a power of ten drawn from the range.
// The generator and the arithmetic are fixed, so the set is the same on every run.
void AddRandomValues(std::vector<long double>& values) {
    std::mt19937_64 generator(20240521);
    for (int n = 0; n < RandomCount; ++n) {
        const std::uint64_t bits = generator() | (std::uint64_t{1} << 63);
        const long double significand = std::ldexp(static_cast<long double>(bits), -63); // [1, 2)
        const auto exponent =
            static_cast<int>(generator() % (HighestExponent - LowestExponent + 1)) + LowestExponent;
        const long double value = significand * std::pow(10.0L, static_cast<long double>(exponent));
        values.push_back(generator() % 2 ? -value : value);
    }
}

// Not LDBL_MAX itself: its 18-digit text rounds to beyond the largest extended, which
// StrToFloat rightly refuses.
void AddRangeEnds(std::vector<long double>& values) {
    values.insert(values.end(), {LDBL_MIN, LDBL_MAX / 2, LDBL_TRUE_MIN, 1e-4000L, 3.3e4000L,
                                 -2.5e-300L, 6.02e300L, -1.7e2000L});
}

std::vector<long double> MakeValues() {
    std::vector<long double> values;
    AddShownValues(values);
    AddRandomValues(values);
    AddRangeEnds(values);
    return values;
}

std::vector<TBenchText> MakeTexts() {
    std::vector<TBenchText> texts;
    for (const long double value : BenchNativeValues()) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.17Le", value);
        texts.push_back({buffer, ".", buffer});
    }
    const TBenchText human[] = {
        {"7,5", ",", "7.5"},
        {"0,1", ",", "0.1"},
        {"1", ",", "1"},
        {"9", ",", "9"},
        {"-2,25", ",", "-2.25"},
        {"1,10646282893577", ",", "1.10646282893577"},
        {"2,88526222372522", ",", "2.88526222372522"},
        {"1E-5", ",", "1E-5"},
        {"123456789012345", ",", "123456789012345"},
        {"0.55", ".", "0.55"},
    };
    texts.insert(texts.end(), std::begin(human), std::end(human));
    return texts;
}

} // namespace

const std::vector<long double>& BenchNativeValues() {
    static const std::vector<long double> values = MakeValues();
    return values;
}

const std::vector<Extended>& BenchValues() {
    static const std::vector<Extended> values = [] {
        std::vector<Extended> converted;
        for (const long double value : BenchNativeValues())
            converted.push_back(FromNative(value));
        return converted;
    }();
    return values;
}

const std::vector<TBenchText>& BenchTexts() {
    static const std::vector<TBenchText> texts = MakeTexts();
    return texts;
}
