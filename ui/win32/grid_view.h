// Internal to ui/ on Windows: the string grid's window. Win32 has no editable grid, so this small
// control of our own draws the cells and the fixed cells, scrolls, keeps a current cell and a
// selected range (arrows, Shift with arrows, the mouse, Ctrl+A), edits a cell in place with an
// EDIT (F2, Enter, a double click or typing; Enter keeps, Esc drops the edit), and copies and
// pastes the selection as tab-separated rows (Ctrl+C, Ctrl+V).
#pragma once

#include "qt/grid_cells.h"
#include "win32/objects.h"

class TGridAccessible;

class TGridView : public QWidget {
public:
    explicit TGridView(TColor color);
    ~TGridView() override;

    const TGridCells& Cells() const { return cells_; }
    void SetCounts(int cols, int rows);
    void SetCell(int col, int row, const std::string& text);
    std::string SelectionText() const;

    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);

    // For screen readers (grid_accessible.h): a cell's child id is 1 on, row by row.
    bool IsSelected(int col, int row) const;
    bool IsCurrent(int col, int row) const { return col == current_.Col && row == current_.Row; }
    long CurrentChildId() const { return ChildId(current_.Col, current_.Row); }
    long ChildId(int col, int row) const { return row * cells_.ColCount() + col + 1; }
    RECT ScreenRectOf(int col, int row) const;
    // The child id of the cell at a point on the screen; 0 where there is none.
    long ChildIdAt(POINT screen) const;

protected:
    void Created() override;

private:
    struct TCell {
        int Col;
        int Row;
    };
    // Pixels at this window's dpi.
    int ColWidth() const;
    int RowHeight() const;
    RECT CellRect(int col, int row) const;
    // The cell under a point of the client area, if any.
    bool CellAt(int x, int y, TCell& cell) const;
    // The ordinary columns and rows wholly shown from the first scrolled one on.
    int VisibleCols() const;
    int VisibleRows() const;

    void Paint(HDC dc);
    void UpdateScrollBars();
    void Scroll(int bar, WORD request);
    // Makes cell current; with extend the selection runs from the anchor to it, else it is the
    // selection alone.
    void MoveTo(TCell cell, bool extend);
    void MakeVisible(TCell cell);
    void KeyDown(WPARAM key);
    void SelectAll();

    void StartEditing(const std::wstring* typed);
    void FinishEditing(bool keep);
    void CopySelection() const;
    void PasteRows();

    TGridCells cells_;
    COLORREF color_;
    HBRUSH brush_;
    TCell current_{1, 1};
    TCell anchor_{1, 1};
    int leftCol_ = 1; // the first ordinary column shown
    int topRow_ = 1;
    bool selecting_ = false;
    QLineEdit* editor_ = nullptr;
    bool editing_ = false;
    TCell edited_{1, 1};
    TGridAccessible* accessible_ = nullptr;
};

LRESULT CALLBACK GridProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
