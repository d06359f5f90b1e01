// Internal to ui/: how a TStringGrid shows its cells. The model maps the ordinary cells to a
// table and the fixed row and column to the headers; the view adds the corner cell, and the
// editing of selected cells a field has: Cut, Copy, Paste, Delete and Select All, by their usual
// keys and from a context menu (right button, Menu key or Shift+F10) in Qt's own words.
#pragma once

#include "qt/grid_cells.h"

#include <QTableView>

class TGridCorner;
class TGridModel;

class TGridView : public QTableView {
    Q_OBJECT
public:
    TGridView();
    ~TGridView() override;

    const TGridCells& Cells() const { return cells_; }
    // Changes the counts, as TGridCells does, and shows the headers they call for.
    void SetCounts(int cols, int rows);
    // Writes a cell, shows it and tells screen readers of it.
    void SetCell(int col, int row, const std::string& text);
    std::string SelectionText() const;
    // A paste into the editor of a cell: a block of more than one cell is pasted into the grid
    // from that cell, in place of the editor, and taken; a single value is left to the editor.
    bool TakeBlockFromEditor(QWidget* editor, const QString& text);

protected:
    void updateGeometries() override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Writes tab-separated rows, as Ctrl+C copies them, into the cells from the current one on,
    // each value into its own cell and as many as the counts hold; the cells outside stay as
    // they were. A value longer than a field holds refuses the whole block, and the user is told.
    // A paste into a cell's editor closes it first, unless the block is refused.
    void PasteRows(const QString& text, QWidget* editor = nullptr);
    void CopySelection();
    // Empties the selected cells.
    void DeleteSelection();
    // Shows the headers and the corner that the fixed counts call for.
    void ShowFixedCells();

    TGridCells cells_;
    TGridModel* model_;
    TGridCorner* corner_;
};
