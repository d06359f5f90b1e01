// The generator, the build order and the row ordering of the matrix store.
#include "errors.h"
#include "extended_values.h"
#include "matrix_store.h"
#include "message_of.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using TRows = std::vector<std::vector<Extended>>; // rows j = 1 ... M, each columns i = 1 ... N

// Builds with the store's counts and loads each digit into A, as the window does through its
// grid.
TRows BuildAndLoad(TMatrixStore& store, int n, int m) {
    // The counts must be set before BuildMatrix runs, since they decide which cells it visits.
    store.N = n;
    store.M = m;
    TRows rows(static_cast<std::size_t>(m), std::vector<Extended>(static_cast<std::size_t>(n)));
    // BuildMatrix hands out 1-based positions, column first. A takes them as they come, while rows
    // is 0-based with the row first: the digit for i = 2, j = 1 goes to A[2][1] and to rows[0][1].
    store.BuildMatrix([&](int i, int j, int digit) {
        store.A[i][j] = digit;
        rows[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(i - 1)] = digit;
    });
    return rows;
}

// Takes both counts from the shape of the rows, so there must be at least one row, and each must
// be as long as the first. Cells of A beyond the new counts keep what they held.
void Load(TMatrixStore& store, const TRows& rows) {
    store.M = static_cast<int>(rows.size());
    store.N = static_cast<int>(rows.front().size());
    for (int j = 1; j <= store.M; ++j)
        for (int i = 1; i <= store.N; ++i)
            store.A[i][j] = rows[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(i - 1)];
}

// Reads B by the counts the store holds now, so it must be called before they change. The inner
// loop appends column by column, which turns the column-first B back into rows that compare
// directly with a literal.
TRows OrderedRows(const TMatrixStore& store) {
    TRows rows(static_cast<std::size_t>(store.M));
    for (int j = 1; j <= store.M; ++j)
        for (int i = 1; i <= store.N; ++i)
            rows[static_cast<std::size_t>(j - 1)].push_back(store.B[i][j]);
    return rows;
}

// The generator starts from the same state in each new store, so the draws can be written out. The
// first nine fill the first 3 by 3 matrix of the OrderRows test below and the next nine fill its
// second, so a change to the generator breaks both tests.
TEST(NextRandom, ReproducesTheFixedSequenceFromStart) {
    TMatrixStore store;
    std::vector<int> draws;
    for (int n = 0; n < 18; ++n)
        draws.push_back(store.NextRandom(10));
    EXPECT_EQ(draws, (std::vector<int>{0, 0, 8, 2, 2, 6, 3, 1, 3, 4, 0, 4, 0, 8, 0, 2, 9, 3}));
}

TEST(BuildMatrix, FillsColumnByColumnAndClearsB) {
    TMatrixStore store;
    // A value planted in a cell inside the 2 by 3 matrix, so that the zero found there at the end
    // can only come from the build.
    store.B[2][3] = 7;
    std::vector<std::pair<int, int>> order;
    store.N = 2;
    store.M = 3;
    store.BuildMatrix([&](int i, int j, int) { order.emplace_back(i, j); });
    // The row index runs fastest. Each digit is the next draw, so swapping the two loops would
    // give a different matrix from the same sequence.
    EXPECT_EQ(order,
              (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}));
    EXPECT_EQ(store.B[2][3], 0);
}

TEST(OrderRows, FirstAndSecondBuildsAfterStart) {
    TMatrixStore store;
    // Draws 0, 0, 8 fill column 1, then 2, 2, 6 column 2 and 3, 1, 3 column 3; read across, the
    // first row is 0, 2, 3.
    EXPECT_EQ(BuildAndLoad(store, 3, 3), (TRows{{0, 2, 3}, {0, 2, 1}, {8, 6, 3}}));
    store.OrderRows();
    // The row maxima are 3, 2 and 8, so row 3 moves to the top and the other two keep their order.
    EXPECT_EQ(OrderedRows(store), (TRows{{8, 6, 3}, {0, 2, 3}, {0, 2, 1}}));

    // The second build carries the sequence on instead of restarting it: 4, 0, 4, then 0, 8, 0,
    // then 2, 9, 3.
    EXPECT_EQ(BuildAndLoad(store, 3, 3), (TRows{{4, 0, 2}, {0, 8, 9}, {4, 0, 3}}));
    store.OrderRows();
    EXPECT_EQ(OrderedRows(store), (TRows{{0, 8, 9}, {4, 0, 2}, {4, 0, 3}}))
        << "row 1 wins the tie with row 3: the scan meets its 4 first";
}

// The scan goes down column 1 before column 2. With rows {0, 5} and {5, 0} it meets the 5 of the
// second row first, so that row leads although both maxima are equal. The hexadecimal values are
// exact in binary: 0x1.ep+2 is 7.5, and the fractions are 0.25, 0.5 and 0.75.
TEST(OrderRows, OrdersByLargestElementWithTiesInScanOrder) {
    const struct {
        const char* Name;
        TRows Given;
        TRows Ordered;
    } cases[] = {
        {"tie met first in column 1", {{0, 5}, {5, 0}}, {{5, 0}, {0, 5}}},
        {"single cell", {{HexValue("0x1.ep+2")}}, {{HexValue("0x1.ep+2")}}},
        {"single row", {{1, 9, 3}}, {{1, 9, 3}}},
        {"single column", {{1}, {3}, {2}}, {{3}, {2}, {1}}},
        {"all zero rows", {{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}},
        {"fractions",
         {{HexValue("0x1p-2"), HexValue("0x1p-1")}, {HexValue("0x1.8p-1"), 0}},
         {{HexValue("0x1.8p-1"), 0}, {HexValue("0x1p-2"), HexValue("0x1p-1")}}},
        {"negative rows each appear once",
         {{-1, -2}, {-3, -4}, {-5, -6}},
         {{-1, -2}, {-3, -4}, {-5, -6}}},
        {"negative rows in descending order",
         {{-5, -6}, {-1, -2}, {-3, -4}},
         {{-1, -2}, {-3, -4}, {-5, -6}}},
        {"mixed signs", {{-1, 4}, {-7, -2}, {3, 0}}, {{-1, 4}, {3, 0}, {-7, -2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new store for each case, so that no cell left by a larger matrix can reach a smaller
        // one.
        TMatrixStore store;
        Load(store, c.Given);
        store.OrderRows();
        EXPECT_EQ(OrderedRows(store), c.Ordered);
    }
}

TEST(OrderRows, OrderingReloadedValuesAgainGivesTheSameB) {
    TMatrixStore store;
    const TRows given = BuildAndLoad(store, 4, 5);
    store.OrderRows();
    const TRows first = OrderedRows(store);
    // A is filled again before the second ordering, so the test does not depend on what OrderRows
    // leaves in A.
    Load(store, given);
    store.OrderRows();
    EXPECT_EQ(OrderedRows(store), first);
}

// The ordering as first written: a moved row is marked only by zeroing it, and each pass starts
// from A[1][1] with row 1.
TRows ZeroMarkingOrder(TRows a) {
    // Needs at least one row and one column, as front() and a[0][0] are read unconditionally. The
    // matrix is taken by value, so zeroing rows below leaves the caller's copy whole.
    const std::size_t m = a.size();
    const std::size_t n = a.front().size();
    TRows b(m, std::vector<Extended>(n));
    for (std::size_t k = 0; k < m; ++k) {
        std::size_t row = 0;
        // The strict comparison below keeps the first of equal values, which gives the same tie
        // order as the store's scan by columns.
        Extended best = a[0][0];
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < m; ++j)
                if (a[j][i] > best) {
                    best = a[j][i];
                    row = j;
                }
        for (std::size_t i = 0; i < n; ++i) {
            b[k][i] = a[row][i];
            // Zeroing retires a row only while no value is negative. With rows {-1} and {-2}, the
            // first pass moves -1 and leaves 0, which then beats -2, so row 1 is taken twice and
            // -2 is lost. That is why the comparison below draws no negative values.
            a[row][i] = 0;
        }
    }
    return b;
}

TEST(OrderRows, MatchesZeroMarkingWheneverNoValueIsBelowZero) {
    // The fixed seed repeats the same trials on each run with the same standard library, so a
    // reported trial number can be found again.
    std::mt19937 rng(42);
    for (int trial = 0; trial < 20000; ++trial) {
        const int n = std::uniform_int_distribution<int>(1, 10)(rng);
        const int m = std::uniform_int_distribution<int>(1, 10)(rng);
        // A top of 0 makes the whole matrix zero, where each comparison is a tie.
        const int top = std::uniform_int_distribution<int>(0, 9)(rng); // small tops make ties
        TRows given(static_cast<std::size_t>(m),
                    std::vector<Extended>(static_cast<std::size_t>(n)));
        for (auto& row : given)
            for (auto& cell : row)
                cell = std::uniform_int_distribution<int>(0, top)(rng);
        TMatrixStore store;
        Load(store, given);
        store.OrderRows();
        ASSERT_EQ(OrderedRows(store), ZeroMarkingOrder(given)) << "trial " << trial;
    }
}

TEST(MatrixStore, RefusesCountsAboveTenAndKeepsTheCountItHad) {
    const struct {
        const char* Name;
        int N, M;
        int StoredN, StoredM;
        std::string Error;
    } cases[] = {
        {"ten by ten", 10, 10, 10, 10, ""},
        {"zero and below are kept", 0, -5, 0, -5, ""},
        {"N of 11", 11, 4, 2, 3, "Число столбцов N должно быть не больше 10"},
        {"M of 11 after N is stored", 4, 11, 4, 3, "Число строк M должно быть не больше 10"},
        {"largest integer", 2147483647, 2, 2, 3, "Число столбцов N должно быть не больше 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TMatrixStore store;
        // The starting counts differ from those each case passes in, so a count that was kept can
        // be told from one that was stored.
        store.N = 2;
        store.M = 3;
        // Both setters share one call: when SetN throws, SetM is not reached and M stays 3. When
        // only M is refused, the N set just before it stays stored.
        const std::string error = MessageOf<TError>([&] {
            store.SetN(c.N);
            store.SetM(c.M);
        });
        EXPECT_EQ(error, c.Error);
        EXPECT_EQ(store.N, c.StoredN);
        EXPECT_EQ(store.M, c.StoredM);
    }
}

TEST(MatrixStore, CountsOutsideTheStoreStayInside) {
    for (const auto& [n, m] : {std::pair{11, 3},
                               {3, 11},
                               {1000000, 1000000},
                               {-5, 3},
                               {0, 0},
                               {-2147483647 - 1, 2147483647}}) {
        TMatrixStore store;
        // Assigned directly, which bypasses the limit that SetN and SetM enforce; the loops
        // themselves must stay within the store.
        store.N = n;
        store.M = m;
        int cells = 0;
        store.BuildMatrix([&](int i, int j, int) {
            EXPECT_TRUE(i >= 1 && i <= 10 && j >= 1 && j <= 10);
            ++cells;
        });
        // Each count is cut to 0 ... 10 on its own: 11 by 3 visits 30 cells, and -5 by 3 visits
        // none.
        EXPECT_EQ(cells, std::clamp(n, 0, 10) * std::clamp(m, 0, 10));
        store.OrderRows();
    }
}

} // namespace
