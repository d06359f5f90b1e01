/*
 * Draws a scrolling grid of cells and turns input into changes of its current cell, selection and
 * texts. GridProcedure hands window messages to Message, which calls Paint, KeyDown, Scroll or the
 * editing methods. The selection is the rectangle between anchor_ and current_, while leftCol_ and
 * topRow_ say where the ordinary cells start; CellRect derives positions from them, so painting,
 * hit testing and the editor agree. The cell editor reports its keys and its loss of focus by
 * calling Message with WM_APP codes, and Created must have made it before editing starts.
 */
#include "win32/grid_view.h"

#include "win32/grid_accessible.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

namespace {

constexpr int DefaultColWidth = 64;
constexpr int DefaultRowHeight = 24;
constexpr int LineWidth = 1;
// Counted in wchar_t units of one pasted value: 32767 still passes, 32768 refuses the paste.
constexpr size_t FieldLimit = 32767;

// GetKeyState answers for the moment of the message being handled, not for the keyboard right now.
// The high bit means down; the low one is the toggle state.
bool Pressed(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// The cell editor's keys: Enter keeps the edit, Esc drops it, Tab keeps it and moves the focus
// on; Up and Down keep it and move to the next cell. All reach the editor, not the dialog keys.
LRESULT CALLBACK EditorProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR grid) {
    auto* view = reinterpret_cast<TGridView*>(grid);
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS | DefSubclassProc(handle, message, wParam, lParam);
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_ESCAPE || wParam == VK_TAB || wParam == VK_UP ||
            wParam == VK_DOWN)
            return view->Message(WM_APP, wParam, 0);
        break;
    case WM_CHAR:
        // Enter, Esc and Tab are taken as keys above; as characters they would beep.
        if (wParam == L'\r' || wParam == 0x1B || wParam == L'\t')
            return 0;
        break;
    case WM_KILLFOCUS:
        // Told first, then passed on, since the EDIT still has its own work to do on losing the
        // focus. When FinishEditing itself moved the focus, editing_ is already false and this
        // call does nothing.
        view->Message(WM_APP + 1, 0, 0);
        break;
    default:
        break;
    }
    return DefSubclassProc(handle, message, wParam, lParam);
}

// Tab-separated rows, one a line; a final line break ends the last row and adds none.
std::vector<std::vector<std::wstring>> TabSeparatedRows(std::wstring text) {
    // "a\tb\r\nc\r\n" gives {a, b} and {c}. A trailing tab gives an empty last value, and empty
    // text gives one row of one empty value.
    std::vector<std::vector<std::wstring>> rows;
    text.erase(std::remove(text.begin(), text.end(), L'\r'), text.end());
    if (!text.empty() && text.back() == L'\n')
        text.pop_back();
    size_t start = 0;
    while (true) {
        const size_t end = std::min(text.find(L'\n', start), text.size());
        const std::wstring line = text.substr(start, end - start);
        std::vector<std::wstring> values;
        size_t from = 0;
        while (true) {
            const size_t tab = std::min(line.find(L'\t', from), line.size());
            values.push_back(line.substr(from, tab - from));
            if (tab == line.size())
                break;
            from = tab + 1;
        }
        rows.push_back(values);
        if (end == text.size())
            break;
        start = end + 1;
    }
    return rows;
}

} // namespace

LRESULT CALLBACK GridProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    // Without a view behind the handle, Windows' default handling answers. The cast needs windows
    // of this procedure to belong to a TGridView.
    if (auto* view = static_cast<TGridView*>(QWidget::Of(handle)))
        return view->Message(message, wParam, lParam);
    return DefWindowProcW(handle, message, wParam, lParam);
}

// WS_CLIPCHILDREN keeps Paint from drawing over the open cell editor, which is a child window.
// brush_ is made from color_, so color_ must stay declared before it in the class.
TGridView::TGridView(TColor color)
    : QWidget(GridClass, WS_TABSTOP | WS_HSCROLL | WS_VSCROLL | WS_CLIPCHILDREN, WS_EX_CLIENTEDGE),
      color_(static_cast<COLORREF>(color)), brush_(CreateSolidBrush(color_)) {}

TGridView::~TGridView() {
    DeleteObject(brush_);
    if (accessible_) {
        // A screen reader may hold the object longer than the grid lives, so it is cut off first,
        // and then the grid gives up its own reference; the object goes with its last one.
        accessible_->Disconnect();
        accessible_->Release();
    }
}

// The anchor may lie on either side of the current cell, so the bounds are taken with min and max:
// anchor column 3 and current column 1 select columns 1 to 3. Fixed cells are never selected.
bool TGridView::IsSelected(int col, int row) const {
    return col >= cells_.FixedCols() && row >= cells_.FixedRows() &&
           col >= std::min(anchor_.Col, current_.Col) &&
           col <= std::max(anchor_.Col, current_.Col) &&
           row >= std::min(anchor_.Row, current_.Row) && row <= std::max(anchor_.Row, current_.Row);
}

RECT TGridView::ScreenRectOf(int col, int row) const {
    RECT r = CellRect(col, row);
    MapWindowPoints(handle_, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

long TGridView::ChildIdAt(POINT screen) const {
    ScreenToClient(handle_, &screen);
    TCell cell{};
    return CellAt(screen.x, screen.y, cell) ? ChildId(cell.Col, cell.Row) : 0;
}

void TGridView::Created() {
    // The editor is made once, even if this is called again, hidden and without size; StartEditing
    // places it. The subclass holds a plain pointer to this view, so the view must outlive the
    // editor's window.
    if (editor_ == nullptr) {
        editor_ = new QLineEdit;
        editor_->CreateIn(*this, {0, 0, 0, 0});
        ShowWindow(editor_->Handle(), SW_HIDE);
        SetWindowSubclass(editor_->Handle(), EditorProcedure, 3, reinterpret_cast<DWORD_PTR>(this));
    }
    UpdateScrollBars();
}

int TGridView::ColWidth() const { return Scaled(DefaultColWidth, dpi_); }
int TGridView::RowHeight() const { return Scaled(DefaultRowHeight, dpi_); }

// Fixed cells stay in place; ordinary ones shift by the first one shown. With 64-pixel columns,
// one fixed column and leftCol_ 3, column 4 starts at 65 + (4 - 3) * 65 = 130 and ends at 194. A
// cell scrolled out gets a place over the fixed cells or outside the window, so loops over the
// cells must skip it.
RECT TGridView::CellRect(int col, int row) const {
    const int w = ColWidth() + LineWidth;
    const int h = RowHeight() + LineWidth;
    const int fixedCols = cells_.FixedCols();
    const int fixedRows = cells_.FixedRows();
    const int x = col < fixedCols ? col * w : fixedCols * w + (col - leftCol_) * w;
    const int y = row < fixedRows ? row * h : fixedRows * h + (row - topRow_) * h;
    return {x, y, x + ColWidth(), y + RowHeight()};
}

bool TGridView::CellAt(int x, int y, TCell& cell) const {
    for (int col = 0; col < cells_.ColCount(); ++col) {
        if (col >= cells_.FixedCols() && col < leftCol_)
            continue;
        const RECT r = CellRect(col, 0);
        // The right and bottom edges are included because the line there belongs to the cell; the
        // next cell starts one pixel further on, so no point matches two.
        if (x >= r.left && x <= r.right) {
            for (int row = 0; row < cells_.RowCount(); ++row) {
                if (row >= cells_.FixedRows() && row < topRow_)
                    continue;
                const RECT c = CellRect(col, row);
                if (y >= c.top && y <= c.bottom) {
                    cell = {col, row};
                    return true;
                }
            }
        }
    }
    return false;
}

int TGridView::VisibleCols() const {
    RECT client;
    GetClientRect(handle_, &client);
    const int w = ColWidth() + LineWidth;
    return std::max(1, static_cast<int>(client.right - cells_.FixedCols() * w) / w);
}

int TGridView::VisibleRows() const {
    RECT client;
    GetClientRect(handle_, &client);
    const int h = RowHeight() + LineWidth;
    return std::max(1, static_cast<int>(client.bottom - cells_.FixedRows() * h) / h);
}

// Works from the window's size as if it had no bars, because SetScrollInfo may show or hide a bar,
// which resizes the client area and brings WM_SIZE and this method again; the nested call then
// reaches the same answer.
void TGridView::UpdateScrollBars() {
    // The client area without the scroll bars, and whether all cells fit in it; a bar that one
    // direction needs narrows the other.
    RECT client;
    GetClientRect(handle_, &client);
    const LONG style = GetWindowLongW(handle_, GWL_STYLE);
    const int barWidth = GetSystemMetricsForDpi(SM_CXVSCROLL, dpi_);
    const int barHeight = GetSystemMetricsForDpi(SM_CYHSCROLL, dpi_);
    int width = client.right + ((style & WS_VSCROLL) ? barWidth : 0);
    int height = client.bottom + ((style & WS_HSCROLL) ? barHeight : 0);
    // The last line, right of or below the last cell, may fall outside.
    const int contentWidth = cells_.ColCount() * (ColWidth() + LineWidth) - LineWidth;
    const int contentHeight = cells_.RowCount() * (RowHeight() + LineWidth) - LineWidth;
    // A first guess that ignores the vertical bar. Content 324 wide fits in 324 pixels, but if the
    // rows need a 17-pixel bar, 307 are left, and the second test turns the horizontal bar on.
    bool horizontal = contentWidth > width;
    const bool vertical = contentHeight > height - (horizontal ? barHeight : 0);
    horizontal = contentWidth > width - (vertical ? barWidth : 0);
    width -= vertical ? barWidth : 0;
    height -= horizontal ? barHeight : 0;
    const int w = ColWidth() + LineWidth;
    const int h = RowHeight() + LineWidth;
    const int cols = std::max(1, (width - cells_.FixedCols() * w) / w);
    const int rows = std::max(1, (height - cells_.FixedRows() * h) / h);
    // Without a bar the user could not scroll back, so the first ordinary column is shown. This
    // also undoes a shift by MakeVisible, whose VisibleCols counts the line after the last column
    // that may fall outside.
    if (!horizontal)
        leftCol_ = cells_.FixedCols();
    if (!vertical)
        topRow_ = cells_.FixedRows();

    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = cells_.FixedCols();
    info.nMax = cells_.ColCount() - 1;
    // A page as long as the range hides the bar.
    info.nPage = static_cast<UINT>(horizontal ? cols : info.nMax - info.nMin + 1);
    info.nPos = leftCol_;
    SetScrollInfo(handle_, SB_HORZ, &info, TRUE);
    info.nMin = cells_.FixedRows();
    info.nMax = cells_.RowCount() - 1;
    info.nPage = static_cast<UINT>(vertical ? rows : info.nMax - info.nMin + 1);
    info.nPos = topRow_;
    SetScrollInfo(handle_, SB_VERT, &info, TRUE);
}

void TGridView::SetCounts(int cols, int rows) {
    // Stored first, while the edited cell is still within the old counts.
    FinishEditing(true);
    cells_.SetColCount(cols);
    cells_.SetRowCount(rows);
    // std::clamp needs low not above high, so at least one ordinary column and row must remain.
    // Shrinking to 5 columns pulls a current column of 8 back to 4.
    const auto clamp = [](int value, int low, int high) { return std::clamp(value, low, high); };
    const int firstCol = cells_.FixedCols();
    const int firstRow = cells_.FixedRows();
    const int lastCol = cells_.ColCount() - 1;
    const int lastRow = cells_.RowCount() - 1;
    current_ = {clamp(current_.Col, firstCol, lastCol), clamp(current_.Row, firstRow, lastRow)};
    anchor_ = {clamp(anchor_.Col, firstCol, lastCol), clamp(anchor_.Row, firstRow, lastRow)};
    leftCol_ = clamp(leftCol_, firstCol, lastCol);
    topRow_ = clamp(topRow_, firstRow, lastRow);
    UpdateScrollBars();
    InvalidateRect(handle_, nullptr, FALSE);
}

void TGridView::SetCell(int col, int row, const std::string& text) {
    cells_.SetCell(col, row, text);
    // A cell beyond the counts is stored without repaint or event, as its child id would name
    // another cell: with 5 columns, column 5 of row 0 gives 6, the id of column 0 in row 1.
    if (col < cells_.ColCount() && row < cells_.RowCount()) {
        const RECT r = CellRect(col, row);
        InvalidateRect(handle_, &r, FALSE);
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, handle_, OBJID_CLIENT, ChildId(col, row));
    }
}

// Each row ends with a line break, the last one too, which TabSeparatedRows drops again: a, b over
// c, d gives "a\tb\nc\td\n".
std::string TGridView::SelectionText() const {
    std::string text;
    for (int row = std::min(anchor_.Row, current_.Row); row <= std::max(anchor_.Row, current_.Row);
         ++row) {
        for (int col = std::min(anchor_.Col, current_.Col);
             col <= std::max(anchor_.Col, current_.Col); ++col) {
            if (col > std::min(anchor_.Col, current_.Col))
                text += '\t';
            text += cells_.Cell(col, row);
        }
        text += '\n';
    }
    return text;
}

void TGridView::Paint(HDC target) {
    RECT client;
    GetClientRect(handle_, &client);
    // Drawn off screen first, so that the cells do not flicker.
    HDC dc = CreateCompatibleDC(target);
    HBITMAP bitmap = CreateCompatibleBitmap(target, client.right, client.bottom);
    HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
    FillRect(dc, &client, brush_);
    HGDIOBJ previousFont = SelectObject(dc, hfont_ ? hfont_ : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    const bool focused = GetFocus() == handle_;
    HPEN line = CreatePen(PS_SOLID, LineWidth, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ previousPen = SelectObject(dc, line);
    for (int row = 0; row < cells_.RowCount(); ++row) {
        if (row >= cells_.FixedRows() && row < topRow_)
            continue;
        for (int col = 0; col < cells_.ColCount(); ++col) {
            if (col >= cells_.FixedCols() && col < leftCol_)
                continue;
            const RECT r = CellRect(col, row);
            if (r.left >= client.right || r.top >= client.bottom)
                continue;
            const bool fixed = col < cells_.FixedCols() || row < cells_.FixedRows();
            const bool selected = !fixed && IsSelected(col, row);
            COLORREF textColor = GetSysColor(COLOR_WINDOWTEXT);
            if (fixed) {
                FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
                RECT edge = r;
                DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
            } else if (selected && (focused || col != current_.Col || row != current_.Row)) {
                // Without the focus on the grid the current cell stays unhighlighted, while the
                // rest of the selection keeps its colour.
                FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
                textColor = GetSysColor(COLOR_HIGHLIGHTTEXT);
            }
            // The lines between cells, right of and below each.
            MoveToEx(dc, r.right, r.top, nullptr);
            // LineTo leaves out its end point; the extra LineWidth fills the corner pixel where
            // the two lines meet.
            LineTo(dc, r.right, r.bottom + LineWidth);
            MoveToEx(dc, r.left, r.bottom, nullptr);
            LineTo(dc, r.right, r.bottom);
            const std::wstring text = Wide(cells_.Cell(col, row));
            RECT inside{r.left + 2, r.top, r.right - 2, r.bottom};
            SetTextColor(dc, textColor);
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &inside,
                      DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            if (focused && col == current_.Col && row == current_.Row) {
                RECT focus = r;
                DrawFocusRect(dc, &focus);
            }
        }
    }
    SelectObject(dc, previousPen);
    DeleteObject(line);
    BitBlt(target, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    SelectObject(dc, previousFont);
    SelectObject(dc, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

// Scrolls no further than needed. With leftCol_ 1 and four visible columns, column 6 gives
// leftCol_ 6 - 4 + 1 = 3, so columns 3 to 6 show. Fixed cells need no scrolling.
void TGridView::MakeVisible(TCell cell) {
    if (cell.Col >= cells_.FixedCols()) {
        if (cell.Col < leftCol_)
            leftCol_ = cell.Col;
        else if (cell.Col >= leftCol_ + VisibleCols())
            leftCol_ = cell.Col - VisibleCols() + 1;
    }
    if (cell.Row >= cells_.FixedRows()) {
        if (cell.Row < topRow_)
            topRow_ = cell.Row;
        else if (cell.Row >= topRow_ + VisibleRows())
            topRow_ = cell.Row - VisibleRows() + 1;
    }
    UpdateScrollBars();
}

// Clamping here lets callers pass a cell outside the ordinary ones, as KeyDown does at the edges.
void TGridView::MoveTo(TCell cell, bool extend) {
    cell.Col = std::clamp(cell.Col, cells_.FixedCols(), cells_.ColCount() - 1);
    cell.Row = std::clamp(cell.Row, cells_.FixedRows(), cells_.RowCount() - 1);
    current_ = cell;
    if (!extend)
        anchor_ = cell;
    MakeVisible(cell);
    InvalidateRect(handle_, nullptr, FALSE);
    if (GetFocus() == handle_)
        NotifyWinEvent(EVENT_OBJECT_FOCUS, handle_, OBJID_CLIENT, CurrentChildId());
}

void TGridView::SelectAll() {
    anchor_ = {cells_.FixedCols(), cells_.FixedRows()};
    current_ = {cells_.ColCount() - 1, cells_.RowCount() - 1};
    InvalidateRect(handle_, nullptr, FALSE);
}

void TGridView::Scroll(int bar, WORD request) {
    int& first = bar == SB_HORZ ? leftCol_ : topRow_;
    const int low = bar == SB_HORZ ? cells_.FixedCols() : cells_.FixedRows();
    const int high = (bar == SB_HORZ ? cells_.ColCount() : cells_.RowCount()) - 1;
    const int page = bar == SB_HORZ ? VisibleCols() : VisibleRows();
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    // The message carries the thumb's position in 16 bits; SIF_TRACKPOS gives it in full, as a
    // column or row number.
    info.fMask = SIF_TRACKPOS;
    GetScrollInfo(handle_, bar, &info);
    switch (request) {
    case SB_LINEUP:
        --first;
        break;
    case SB_LINEDOWN:
        ++first;
        break;
    case SB_PAGEUP:
        first -= page;
        break;
    case SB_PAGEDOWN:
        first += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        first = info.nTrackPos;
        break;
    default:
        return;
    }
    // The last full page is the furthest: with columns up to 19 and a page of 4, first stops at
    // 16. The inner max keeps the range valid when a page is longer than the ordinary cells.
    first = std::clamp(first, low, std::max(low, high - page + 1));
    UpdateScrollBars();
    InvalidateRect(handle_, nullptr, FALSE);
}

void TGridView::KeyDown(WPARAM key) {
    const bool shift = Pressed(VK_SHIFT);
    const bool control = Pressed(VK_CONTROL);
    TCell to = current_;
    switch (key) {
    case VK_LEFT:
        --to.Col;
        break;
    case VK_RIGHT:
        ++to.Col;
        break;
    case VK_UP:
        --to.Row;
        break;
    case VK_DOWN:
        ++to.Row;
        break;
    case VK_PRIOR:
        to.Row -= VisibleRows();
        break;
    case VK_NEXT:
        to.Row += VisibleRows();
        break;
    case VK_HOME:
        to.Col = cells_.FixedCols();
        if (control)
            to.Row = cells_.FixedRows();
        break;
    case VK_END:
        to.Col = cells_.ColCount() - 1;
        if (control)
            to.Row = cells_.RowCount() - 1;
        break;
    // From here on the cases return instead of breaking out: MoveTo at the end would, without
    // Shift, shrink the selection to the current cell.
    case VK_F2:
    case VK_RETURN:
        StartEditing(nullptr);
        return;
    case VK_DELETE:
        for (int row = std::min(anchor_.Row, current_.Row);
             row <= std::max(anchor_.Row, current_.Row); ++row)
            for (int col = std::min(anchor_.Col, current_.Col);
                 col <= std::max(anchor_.Col, current_.Col); ++col)
                cells_.SetCell(col, row, "");
        InvalidateRect(handle_, nullptr, FALSE);
        return;
    case VK_INSERT:
        if (control)
            CopySelection();
        else if (shift)
            PasteRows();
        return;
    case 'A':
        if (control)
            SelectAll();
        return;
    case 'C':
        if (control)
            CopySelection();
        return;
    case 'V':
        if (control)
            PasteRows();
        return;
    default:
        return;
    }
    MoveTo(to, shift);
}

// A null typed opens the cell's text for changing; a typed character replaces it. edited_ keeps
// the cell apart from current_, so the text lands where it came from even if the current cell
// moves.
void TGridView::StartEditing(const std::wstring* typed) {
    edited_ = current_;
    MakeVisible(current_);
    const RECT r = CellRect(current_.Col, current_.Row);
    HWND editor = editor_->Handle();
    SetWindowPos(editor, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_SHOWWINDOW);
    SetWindowTextW(editor,
                   typed ? typed->c_str() : Wide(cells_.Cell(current_.Col, current_.Row)).c_str());
    const int end = GetWindowTextLengthW(editor);
    SendMessageW(editor, EM_SETSEL, static_cast<WPARAM>(end), end);
    editing_ = true;
    SetFocus(editor);
}

void TGridView::FinishEditing(bool keep) {
    if (!editing_)
        return;
    // Cleared before anything moves the focus: SetFocus below sends the editor WM_KILLFOCUS, which
    // calls this method again with keep true. Were editing_ still set, Esc would store the text it
    // should drop.
    editing_ = false;
    if (keep)
        cells_.SetCell(edited_.Col, edited_.Row, editor_->Text());
    ShowWindow(editor_->Handle(), SW_HIDE);
    // Where another control has taken the focus, it keeps it; the grid takes it back only from its
    // own editor.
    if (GetFocus() == editor_->Handle())
        SetFocus(handle_);
    InvalidateRect(handle_, nullptr, FALSE);
}

void TGridView::CopySelection() const {
    std::wstring text;
    for (const wchar_t c : Wide(SelectionText())) {
        if (c == L'\n')
            text += L'\r';
        text += c;
    }
    SetClipboardText(handle_, text);
}

void TGridView::PasteRows() {
    const std::wstring text = ClipboardText(handle_);
    if (text.empty())
        return;
    const auto rows = TabSeparatedRows(text);
    // A value longer than a cell's field holds refuses the whole block.
    for (const auto& values : rows)
        for (const std::wstring& value : values)
            if (value.size() > FieldLimit) {
                RECT cell = CellRect(current_.Col, current_.Row);
                MapWindowPoints(handle_, nullptr, reinterpret_cast<POINT*>(&cell), 2);
                TellRefused(handle_, cell);
                return;
            }
    // Only as much of the block as the counts hold from the current cell on lands.
    int widest = 0;
    // widest and lastRow record what really landed. With 5 columns and the current cell at column
    // 3, row 2, a block of 3 columns by 2 rows fills columns 3 and 4 of rows 2 and 3, if both rows
    // exist; widest is 2, and the current cell becomes column 3 + 2 - 1 = 4, row 3.
    int lastRow = current_.Row;
    for (size_t row = 0; row < rows.size(); ++row) {
        const int r = current_.Row + static_cast<int>(row);
        if (r >= cells_.RowCount())
            break;
        lastRow = r;
        for (size_t col = 0; col < rows[row].size(); ++col) {
            const int c = current_.Col + static_cast<int>(col);
            if (c >= cells_.ColCount())
                break;
            widest = std::max(widest, static_cast<int>(col) + 1);
            cells_.SetCell(c, r, Utf8(rows[row][col]));
        }
    }
    // What was pasted is left selected, so the user sees where the block went.
    anchor_ = current_;
    current_ = {current_.Col + std::max(widest, 1) - 1, lastRow};
    InvalidateRect(handle_, nullptr, FALSE);
}

LRESULT TGridView::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(handle_, &paint);
        Paint(dc);
        EndPaint(handle_, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        // Claims the background is done: Paint fills the whole client area, and an erase before it
        // would flicker.
        return 1;
    case WM_SIZE:
        UpdateScrollBars();
        return 0;
    case WM_GETDLGCODE: {
        // Arrows and characters are the grid's; Enter too, which opens the cell's editor.
        LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
        // lParam is null when the dialog asks in general rather than about one message. Tab and
        // Esc are not asked for, so they stay with the dialog.
        const auto* pending = reinterpret_cast<const MSG*>(lParam);
        if (pending && pending->message == WM_KEYDOWN && pending->wParam == VK_RETURN)
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_SETFOCUS:
        InvalidateRect(handle_, nullptr, FALSE);
        NotifyWinEvent(EVENT_OBJECT_FOCUS, handle_, OBJID_CLIENT, CurrentChildId());
        return 0;
    case WM_KILLFOCUS:
        InvalidateRect(handle_, nullptr, FALSE);
        return 0;
    case WM_GETOBJECT:
        if (static_cast<long>(lParam) == static_cast<long>(OBJID_CLIENT)) {
            if (!accessible_)
                accessible_ = new TGridAccessible(this);
            // LresultFromObject takes its own reference, so the grid keeps the first one, and the
            // same object serves later requests.
            return LresultFromObject(IID_IAccessible, wParam, accessible_);
        }
        break;
    case WM_KEYDOWN:
        HideRefusal();
        KeyDown(wParam);
        return 0;
    case WM_CHAR:
        if (wParam >= L' ' && !Pressed(VK_CONTROL)) {
            const std::wstring typed(1, static_cast<wchar_t>(wParam));
            StartEditing(&typed);
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // An open edit is stored before the current cell changes. The focus is taken by hand, as
        // Windows does not give it on a click.
        FinishEditing(true);
        SetFocus(handle_);
        TCell cell{};
        if (CellAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), cell) &&
            cell.Col >= cells_.FixedCols() && cell.Row >= cells_.FixedRows()) {
            MoveTo(cell, (wParam & MK_SHIFT) != 0);
            if (message == WM_LBUTTONDBLCLK) {
                StartEditing(nullptr);
            } else {
                selecting_ = true;
                // With the mouse captured, moves and the button's release arrive even from outside
                // the window, so the drag ends properly.
                SetCapture(handle_);
            }
        }
        return 0;
    }
    case WM_MOUSEMOVE:
        if (selecting_) {
            TCell cell{};
            if (CellAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), cell) &&
                (cell.Col != current_.Col || cell.Row != current_.Row))
                MoveTo(cell, true);
        }
        return 0;
    case WM_LBUTTONUP:
        if (selecting_) {
            selecting_ = false;
            ReleaseCapture();
        }
        return 0;
    case WM_HSCROLL:
        Scroll(SB_HORZ, LOWORD(wParam));
        return 0;
    case WM_VSCROLL:
        Scroll(SB_VERT, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        Scroll(SB_VERT, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN);
        return 0;
    case WM_APP: // a key of the cell editor
        if (wParam == VK_ESCAPE) {
            FinishEditing(false);
        } else {
            FinishEditing(true);
            // The focus is back on the grid by now, so the WM_NEXTDLGCTL posted for Tab goes on
            // from there, backwards if Shift makes wParam nonzero. Up from the first ordinary row
            // stays there through MoveTo's clamp.
            if (wParam == VK_UP || wParam == VK_DOWN)
                MoveTo({current_.Col, current_.Row + (wParam == VK_UP ? -1 : 1)}, false);
            else if (wParam == VK_TAB)
                PostMessageW(GetAncestor(handle_, GA_ROOT), WM_NEXTDLGCTL, Pressed(VK_SHIFT), 0);
        }
        return 0;
    case WM_APP + 1: // the cell editor lost the focus
        FinishEditing(true);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}
