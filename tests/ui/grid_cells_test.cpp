// The counts and the cell store of a string grid.
#include "qt/grid_cells.h"

#include <gtest/gtest.h>

namespace {

// The tests set counts and cells on a fresh TGridCells and read them back, showing that the counts
// govern the fixed header but not which cells can hold text.
TEST(GridCells, StartsWithOneFixedRowAndColumn) {
    const TGridCells cells;
    EXPECT_EQ(cells.FixedCols(), 1);
    EXPECT_EQ(cells.FixedRows(), 1);
    EXPECT_EQ(cells.Cell(3, 3), "");
}

TEST(GridCells, CountsBelowOneAreOneAndGiveUpTheFixedHeaderForGood) {
    const struct {
        const char* Name;
        int Count;
        int Taken;
        int Fixed;
    } cases[] = {
        {"ordinary count keeps the header", 4, 4, 1},
        {"count of one gives the header up", 1, 1, 0},
        {"zero is taken as one", 0, 1, 0},
        {"negative is taken as one", -7, 1, 0},
        {"smallest integer is taken as one", -2147483647 - 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TGridCells cells;
        // For -7 both counts read back as 1 and the fixed header drops to 0; raising them to 6
        // afterwards leaves it at 0.
        cells.SetColCount(c.Count);
        cells.SetRowCount(c.Count);
        EXPECT_EQ(cells.ColCount(), c.Taken);
        EXPECT_EQ(cells.RowCount(), c.Taken);
        EXPECT_EQ(cells.FixedCols(), c.Fixed);
        EXPECT_EQ(cells.FixedRows(), c.Fixed);
        cells.SetColCount(6);
        cells.SetRowCount(6);
        EXPECT_EQ(cells.FixedCols(), c.Fixed) << "a larger count does not restore it";
        EXPECT_EQ(cells.FixedRows(), c.Fixed);
    }
}

TEST(GridCells, CellsOutsideTheCountsKeepTheirText) {
    TGridCells cells;
    // Written before the counts drop to 2, which puts (4, 4) outside both of them.
    cells.SetCell(4, 4, "9");
    cells.SetColCount(2);
    cells.SetRowCount(2);
    EXPECT_EQ(cells.Cell(4, 4), "9") << "lowering a count keeps the text";
    cells.SetCell(7, 1, "x");
    EXPECT_EQ(cells.Cell(7, 1), "x") << "a cell beyond the counts can be written";
    cells.SetCell(7, 1, "");
    EXPECT_EQ(cells.Cell(7, 1), "");
    // A cell never written, even at a negative index, reads as empty text, just like one that was
    // cleared.
    EXPECT_EQ(cells.Cell(-1, 100), "");
}

} // namespace
