/*
 * Keeps the non-empty cells in a map keyed by column and row, which a change of the counts leaves
 * untouched.
 */
#include "qt/grid_cells.h"

#include <algorithm>

void TGridCells::SetColCount(int count) {
    colCount_ = std::max(count, 1);
    // From 5 columns with 1 fixed, a count of 1 gives min(1, 0), no fixed column.
    fixedCols_ = std::min(fixedCols_, colCount_ - 1);
}

void TGridCells::SetRowCount(int count) {
    rowCount_ = std::max(count, 1);
    fixedRows_ = std::min(fixedRows_, rowCount_ - 1);
}

const std::string& TGridCells::Cell(int col, int row) const {
    static const std::string empty;
    const auto found = cells_.find({col, row});
    return found == cells_.end() ? empty : found->second;
}

void TGridCells::SetCell(int col, int row, const std::string& text) {
    if (text.empty())
        cells_.erase({col, row});
    else
        cells_[{col, row}] = text;
}
