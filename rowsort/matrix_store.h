// The matrix store of rowsort: the given matrix A, the ordered matrix B, their counts and the
// pseudo-random generator that fills a new matrix. One store lives as long as the window.
#pragma once

#include "extended.h"

#include <array>
#include <cstdint>
#include <functional>

class TMatrixStore {
public:
    static constexpr int Capacity = 10;
    // Indexed [column i][row j], both 1 ... Capacity; index 0 is unused so that the numbering
    // of the grids carries over.
    using TMatrix = std::array<std::array<Extended, Capacity + 1>, Capacity + 1>;

    int N = 0; // columns in use
    int M = 0; // rows in use
    TMatrix A{};
    TMatrix B{};
    std::uint32_t RandomState = 0;

    // Store a count as the build reads it. A count above Capacity is refused, the count kept as
    // it was, with TError "Число столбцов N должно быть не больше 10" for N and "Число строк M
    // должно быть не больше 10" for M; counts of zero or below are kept and use no cells.
    void SetN(int n);
    void SetM(int m);

    // Advances the generator; the result lies in 0 ... range - 1.
    int NextRandom(int range);

    // For each column i (outer) and row j (inner) in use, draws a digit, hands (i, j, digit)
    // to cellReady and clears B[i][j]. A is left to the caller, who loads it before ordering.
    void BuildMatrix(const std::function<void(int i, int j, int digit)>& cellReady);

    // Moves the rows of A into B in descending order of their largest element; rows with equal
    // largest elements keep the order in which a column-by-column scan meets that value. Each
    // row of A appears in B once. The moved rows of A are left as zeros.
    void OrderRows();

private:
    // The counts clamped to the store, so that no loop leaves the 10 x 10 arrays.
    int UsedColumns() const;
    int UsedRows() const;
};
