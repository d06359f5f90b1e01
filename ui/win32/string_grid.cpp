/*
 * Passes the grid's calls on to the view created in the constructor, which holds the cells, their
 * counts and the selection; nothing is stored here.
 */
#include "string_grid.h"

#include "win32/grid_view.h"

TStringGrid::TStringGrid(TForm& form, const TBounds& bounds, TColor color)
    : TControl(form, new TGridView(color), bounds) {}

// The cast holds because the constructor gives the base class a TGridView and nothing else.
TGridView* TStringGrid::View() const { return static_cast<TGridView*>(Widget()); }

int TStringGrid::ColCount() const { return View()->Cells().ColCount(); }
int TStringGrid::RowCount() const { return View()->Cells().RowCount(); }
int TStringGrid::FixedCols() const { return View()->Cells().FixedCols(); }
int TStringGrid::FixedRows() const { return View()->Cells().FixedRows(); }

// SetCounts takes both counts, so the one that is not changing is read back and passed along.
void TStringGrid::SetColCount(int count) { View()->SetCounts(count, RowCount()); }
void TStringGrid::SetRowCount(int count) { View()->SetCounts(ColCount(), count); }

std::string TStringGrid::Cells(int col, int row) const { return View()->Cells().Cell(col, row); }

void TStringGrid::SetCell(int col, int row, const std::string& text) {
    View()->SetCell(col, row, text);
}

std::string TStringGrid::SelectionText() const { return View()->SelectionText(); }
