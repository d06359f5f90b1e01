// A string grid: a fixed header row and column, ordinary cells the user can type into, range
// selection, Ctrl+A to select all ordinary cells, Ctrl+C to copy the selection as tab-separated
// rows and Ctrl+V to paste such rows from the current cell on.
#pragma once

#include "color.h"
#include "control.h"

#include <string>

class TGridView;

class TStringGrid : public TControl {
public:
    TStringGrid(TForm& form, const TBounds& bounds, TColor color);

    int ColCount() const;
    int RowCount() const;
    int FixedCols() const;
    int FixedRows() const;
    // A count below 1 is taken as 1; when no ordinary column or row would remain, the fixed
    // one is given up for good.
    void SetColCount(int count);
    void SetRowCount(int count);

    // Cells are addressed (column, row) from 0, headers included. A cell outside the counts
    // keeps its text; one never written reads as "".
    std::string Cells(int col, int row) const;
    void SetCell(int col, int row, const std::string& text);

    // The selected ordinary cells as tab-separated rows, one line each; what Ctrl+C copies.
    std::string SelectionText() const;

private:
    TGridView* View() const;
};
