/*
 * Presents a grid to screen readers through IAccessible, as one table whose cells are simple
 * children known by number. Methods that answer for a cell let Cell turn the child id into a
 * column and row, then ask the grid view for its present state. For the grid as a whole, several
 * pass the call on to window_, the system's standard object for the window. Clients may hold
 * references after Disconnect has cleared grid_, so methods that need the grid test it first and
 * return RPC_E_DISCONNECTED.
 */
#include "win32/grid_accessible.h"

#include "win32/grid_view.h"

namespace {

// The string goes to the client, which frees it, as COM asks for a returned BSTR.
BSTR NewText(const std::string& text) { return SysAllocString(Wide(text).c_str()); }

HRESULT Integer(VARIANT* out, long value) {
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = value;
    return S_OK;
}

} // namespace

TGridAccessible::TGridAccessible(TGridView* grid) : grid_(grid) {
    // The result is not looked at here; the methods that use window_ test it for null instead.
    CreateStdAccessibleObject(grid->Handle(), OBJID_CLIENT, IID_IAccessible,
                              reinterpret_cast<void**>(&window_));
}

TGridAccessible::~TGridAccessible() {
    if (window_)
        window_->Release();
}

// Only the link to the grid goes; the object itself lives until its last reference is released.
void TGridAccessible::Disconnect() { grid_ = nullptr; }

// Ids count the cells row by row from 1, since 0 (CHILDID_SELF) means the grid itself. With 5
// columns, id 8 is index 7: column 2, row 1. On false, col and row are left as they were, and
// callers answer for the grid or pass the call on.
bool TGridAccessible::Cell(const VARIANT& child, int& col, int& row) const {
    if (child.vt != VT_I4 || child.lVal == CHILDID_SELF || grid_ == nullptr)
        return false;
    const TGridCells& cells = grid_->Cells();
    const long index = child.lVal - 1;
    // Refuses ids beyond the present counts, which a client may still hold from a larger grid. It
    // also stops a grid with no columns before the divisions below.
    if (index < 0 || index >= static_cast<long>(cells.ColCount()) * cells.RowCount())
        return false;
    col = static_cast<int>(index % cells.ColCount());
    row = static_cast<int>(index / cells.ColCount());
    return true;
}

HRESULT TGridAccessible::QueryInterface(REFIID id, void** object) {
    if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
        *object = static_cast<IAccessible*>(this);
        // The caller gets a reference of its own and must release it.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG TGridAccessible::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG TGridAccessible::Release() {
    // The count is kept in a local because references_ is gone once the object has deleted itself.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

// No type information is offered and Invoke is not implemented, so clients must call the
// IAccessible methods directly.
HRESULT TGridAccessible::GetTypeInfoCount(UINT* count) {
    *count = 0;
    return S_OK;
}
HRESULT TGridAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT TGridAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT TGridAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                UINT*) {
    return E_NOTIMPL;
}

HRESULT TGridAccessible::get_accParent(IDispatch** parent) {
    if (!grid_ || !window_)
        return RPC_E_DISCONNECTED;
    return window_->get_accParent(parent);
}

HRESULT TGridAccessible::get_accChildCount(long* count) {
    if (!grid_)
        return RPC_E_DISCONNECTED;
    *count = static_cast<long>(grid_->Cells().ColCount()) * grid_->Cells().RowCount();
    return S_OK;
}

HRESULT TGridAccessible::get_accChild(VARIANT, IDispatch** object) {
    // The cells are simple children, answered by this object with their ids.
    *object = nullptr;
    return S_FALSE;
}

HRESULT TGridAccessible::get_accName(VARIANT child, BSTR* name) {
    if (!grid_)
        return RPC_E_DISCONNECTED;
    int col = 0;
    int row = 0;
    if (!Cell(child, col, row))
        return window_ ? window_->get_accName(child, name) : S_FALSE;
    // A cell is named by its column's header and its row's, where the grid has them.
    const TGridCells& cells = grid_->Cells();
    // A cell under header "B" in the row headed "3" is named "B 3". Row 0 skips the first part and
    // column 0 the second, so a header does not name itself; its own text is its value.
    std::string text;
    if (cells.FixedRows() > 0 && row > 0)
        text = cells.Cell(col, 0);
    if (cells.FixedCols() > 0 && col > 0)
        text += (text.empty() ? "" : " ") + cells.Cell(0, row);
    *name = NewText(text);
    return S_OK;
}

HRESULT TGridAccessible::get_accValue(VARIANT child, BSTR* value) {
    if (!grid_)
        return RPC_E_DISCONNECTED;
    int col = 0;
    int row = 0;
    // The grid as a whole has no value, nor has an id outside it.
    if (!Cell(child, col, row)) {
        *value = nullptr;
        return S_FALSE;
    }
    *value = NewText(grid_->Cells().Cell(col, row));
    return S_OK;
}

HRESULT TGridAccessible::get_accDescription(VARIANT, BSTR* description) {
    *description = nullptr;
    return S_FALSE;
}

HRESULT TGridAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (!grid_)
        return RPC_E_DISCONNECTED;
    int col = 0;
    int row = 0;
    if (!Cell(child, col, row))
        return Integer(role, ROLE_SYSTEM_TABLE);
    // Where both a row and a column are fixed, the corner counts as a column header, since row 0
    // is tested first.
    const bool fixed = col < grid_->Cells().FixedCols() || row < grid_->Cells().FixedRows();
    return Integer(role, fixed ? (row == 0 ? ROLE_SYSTEM_COLUMNHEADER : ROLE_SYSTEM_ROWHEADER)
                               : ROLE_SYSTEM_CELL);
}

HRESULT TGridAccessible::get_accState(VARIANT child, VARIANT* state) {
    if (!grid_)
        return RPC_E_DISCONNECTED;
    int col = 0;
    int row = 0;
    const bool focused = GetFocus() == grid_->Handle();
    if (!Cell(child, col, row))
        return Integer(state, STATE_SYSTEM_FOCUSABLE | (focused ? STATE_SYSTEM_FOCUSED : 0));
    long flags = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
    if (grid_->IsSelected(col, row))
        flags |= STATE_SYSTEM_SELECTED;
    // The grid has a current cell even while another control has the keyboard, so the cell counts
    // as focused only when the window is too.
    if (focused && grid_->IsCurrent(col, row))
        flags |= STATE_SYSTEM_FOCUSED;
    return Integer(state, flags);
}

HRESULT TGridAccessible::get_accHelp(VARIANT, BSTR* help) {
    *help = nullptr;
    return S_FALSE;
}
HRESULT TGridAccessible::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
    *file = nullptr;
    *topic = 0;
    return S_FALSE;
}
HRESULT TGridAccessible::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) {
    *shortcut = nullptr;
    return S_FALSE;
}

HRESULT TGridAccessible::get_accFocus(VARIANT* child) {
    if (!grid_)
        return RPC_E_DISCONNECTED;
    VariantInit(child);
    // The variant stays empty here, which tells the client that nothing in this grid has the
    // focus.
    if (GetFocus() != grid_->Handle())
        return S_FALSE;
    // This id must follow the numbering Cell undoes, because clients pass it back to ask about the
    // cell.
    return Integer(child, grid_->CurrentChildId());
}

HRESULT TGridAccessible::get_accSelection(VARIANT* children) {
    // No list is given; selected cells are marked one at a time in get_accState.
    VariantInit(children);
    return S_FALSE;
}

HRESULT TGridAccessible::get_accDefaultAction(VARIANT, BSTR* action) {
    *action = nullptr;
    return S_FALSE;
}

HRESULT TGridAccessible::accSelect(long, VARIANT) { return E_NOTIMPL; }

HRESULT TGridAccessible::accLocation(long* left, long* top, long* width, long* height,
                                     VARIANT child) {
    if (!grid_)
        return RPC_E_DISCONNECTED;
    int col = 0;
    int row = 0;
    if (!Cell(child, col, row))
        return window_ ? window_->accLocation(left, top, width, height, child) : E_FAIL;
    // IAccessible wants a corner in screen coordinates and a size, while RECT holds two corners:
    // left 100 and right 164 make a width of 64.
    const RECT r = grid_->ScreenRectOf(col, row);
    *left = r.left;
    *top = r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
}

HRESULT TGridAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    if (!grid_ || !window_)
        return RPC_E_DISCONNECTED;
    int col = 0;
    int row = 0;
    if (!Cell(start, col, row))
        return window_->accNavigate(direction, start, end);
    // Only steps from the grid itself are answered, by the standard object; there is none from
    // cell to cell.
    return E_NOTIMPL;
}

HRESULT TGridAccessible::accHitTest(long left, long top, VARIANT* child) {
    if (!grid_)
        return RPC_E_DISCONNECTED;
    const long id = grid_->ChildIdAt({left, top});
    // Id 0 means no cell lies under the point, so the standard object decides whether the point
    // belongs to the window at all.
    if (id == 0)
        return window_ ? window_->accHitTest(left, top, child) : S_FALSE;
    return Integer(child, id);
}

HRESULT TGridAccessible::accDoDefaultAction(VARIANT) { return E_NOTIMPL; }
// Names and values can be read through this interface but not set.
HRESULT TGridAccessible::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT TGridAccessible::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }
