// Internal to ui/: the cells of a string grid and its counts, apart from how they are shown.
//
// Cells live in their own store, so a cell outside the current counts keeps its text and can
// still be read and written; a cell never written reads as "". Row 0 and column 0 are the fixed
// header row and column while there are any.
#pragma once

#include <map>
#include <string>
#include <utility>

class TGridCells {
public:
    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }

    // A count below 1 is taken as 1. When no ordinary column or row would remain, the fixed
    // one is given up for good: a later, larger count does not bring it back.
    void SetColCount(int count);
    void SetRowCount(int count);

    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, const std::string& text);

private:
    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    std::map<std::pair<int, int>, std::string> cells_;
};
