/*
 * Keeps the matrix counts within the arrays, draws the digits and orders rows by repeated
 * selection. BuildMatrix passes digits out through its callback without storing them, so the
 * caller has to fill A before OrderRows, which empties A into B.
 */
#include "matrix_store.h"

#include "errors.h"

#include <algorithm>

namespace {

// Throws before the setter assigns, which is how a refused count leaves the old one in place.
int CheckedCount(int count, const char* tooLargeMessage) {
    if (count > TMatrixStore::Capacity)
        throw TError(tooLargeMessage);
    return count;
}

} // namespace

void TMatrixStore::SetN(int n) { N = CheckedCount(n, "Число столбцов N должно быть не больше 10"); }
void TMatrixStore::SetM(int m) { M = CheckedCount(m, "Число строк M должно быть не больше 10"); }

int TMatrixStore::NextRandom(int range) {
    // Unsigned arithmetic wraps modulo 2^32, so the state needs no explicit reduction.
    RandomState = RandomState * 134775813u + 1u;
    const std::uint64_t product =
        static_cast<std::uint64_t>(RandomState) * static_cast<std::uint32_t>(range);
    // The high half scales the state to the range: a state of 2^31 with range 10 gives 5.
    return static_cast<int>(product >> 32);
}

int TMatrixStore::UsedColumns() const { return std::clamp(N, 0, Capacity); }
int TMatrixStore::UsedRows() const { return std::clamp(M, 0, Capacity); }

void TMatrixStore::BuildMatrix(const std::function<void(int i, int j, int digit)>& cellReady) {
    for (int i = 1; i <= UsedColumns(); ++i)
        for (int j = 1; j <= UsedRows(); ++j) {
            cellReady(i, j, NextRandom(10));
            B[i][j] = 0;
        }
}

void TMatrixStore::OrderRows() {
    const int columns = UsedColumns();
    const int rows = UsedRows();
    if (columns < 1 || rows < 1)
        return;
    // A moved row is marked here rather than only by its zeros, so that it cannot win a later
    // pass when the rows left hold values below zero.
    std::array<bool, Capacity + 1> moved{};
    for (int k = 1; k <= rows; ++k) {
        int candidateRow = 0;
        Extended candidateValue = 0;
        for (int i = 1; i <= columns; ++i)
            for (int j = 1; j <= rows; ++j)
                if (!moved[j] && (candidateRow == 0 || A[i][j] > candidateValue)) {
                    candidateValue = A[i][j];
                    candidateRow = j;
                }
        for (int i = 1; i <= columns; ++i) {
            B[i][k] = A[i][candidateRow];
            A[i][candidateRow] = 0;
        }
        moved[candidateRow] = true;
    }
}
