// The three computing cores at the sizes the programs use them.
#include "checked_math.h"
#include "matrix_store.h"
#include "quad_analysis.h"
#include "real_text.h"
#include "series.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void BM_NextRandom(benchmark::State& state) {
    TMatrixStore store;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.NextRandom(10));
}
BENCHMARK(BM_NextRandom);

// A new 10 x 10 matrix and its ordering, the work behind rowsort's two buttons without the grids.
void BM_BuildMatrixOrderRows(benchmark::State& state) {
    TMatrixStore store;
    store.N = 10;
    store.M = 10;
    for (auto _ : state) {
        store.BuildMatrix([&store](int i, int j, int digit) { store.A[i][j] = digit; });
        store.OrderRows();
        benchmark::DoNotOptimize(store.B);
    }
}
BENCHMARK(BM_BuildMatrixOrderRows);

// One sum per iteration, x taken in turn from sumtable's default range 0.1 ... 1.
void BM_SeriesSum(benchmark::State& state) {
    const Extended xn = StrToFloat("0.1", "."), xk = 1;
    const Extended h = CheckedDiv(CheckedSub(xk, xn), 10);
    std::vector<Extended> xs;
    for (Extended x = xn; x <= xk; x = CheckedAdd(x, h))
        xs.push_back(x);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SeriesSum(xs[next]));
        next = next + 1 == xs.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_SeriesSum);

// The eleven lines of one press of sumtable's button with its default range.
void BM_TabulateSeries(benchmark::State& state) {
    std::vector<std::string> lines;
    const Extended xn = StrToFloat("0.1", ".");
    for (auto _ : state) {
        lines.clear();
        const auto keep = [&lines](const std::string& line) { lines.push_back(line); };
        TabulateSeries(xn, 1, keep, ".");
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_TabulateSeries);

// The square quadcheck draws.
void BM_AnalyseQuad(benchmark::State& state) {
    const TPoint p1{10, 10}, p2{-10, 10}, p3{-10, -10}, p4{10, -10};
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalyseQuad(p1, p2, p3, p4));
}
BENCHMARK(BM_AnalyseQuad);

} // namespace
