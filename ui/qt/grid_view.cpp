#include "qt/grid_view.h"

#include "qt/edit_menu.h"
#include "qt/fixed_color.h"
#include "qt/line_edit.h"
#include "qt/menu_key.h"
#include "qt/text_rules.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Sizes of a cell with the line after it: 64 by 24 pixels of cell, one of line.
constexpr int ColumnWidth = 65;
constexpr int RowHeight = 25;
constexpr Qt::Alignment TextAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr std::size_t ShownTextLimit = 1000;

// Edits a cell in the same line edit as the edit fields, with Qt's own handling otherwise: the
// editor opens with the cell's whole text selected, and Enter commits it. A block of cells
// pasted into it goes to the grid.
class TCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TCellDelegate(TGridView* view) : QStyledItemDelegate(view), view_(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* editor = new TLineEdit(parent);
        editor->setFrame(
            editor->style()->styleHint(QStyle::SH_ItemView_DrawDelegateFrame, nullptr, editor));
        editor->SetPasteTaker([view = view_, editor](const QString& text) {
            return view->TakeBlockFromEditor(editor, text);
        });
        return editor;
    }

private:
    TGridView* view_;
};

// The rows of a block of cells as Ctrl+C copies it, as far as a grid of rows x cols takes
// them: a line break that ends a line ends each row (qt/text_rules.h) and tabs part its values;
// the last row may lack its line break.
QList<QStringList> TabSeparatedRows(const QString& text, int rows, int cols) {
    QList<QStringView> lines = LinesOf(text);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast(); // nothing after the last line break
    QList<QStringList> block;
    for (const QStringView line : lines) {
        if (block.size() == rows)
            break;
        QStringList values;
        for (const QStringView value : qTokenize(line, u'\t')) {
            if (values.size() == cols)
                break;
            values.append(value.toString());
        }
        block.append(values);
    }
    return block;
}

void SetUpHeader(QHeaderView* header) {
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setMinimumSectionSize(1);
    header->setDefaultSectionSize(header->orientation() == Qt::Horizontal ? ColumnWidth
                                                                          : RowHeight);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(TextAlignment);
}

// Draws the labels of header cells in the full button text colour. Some styles draw them at half
// strength (Adwaita), which no colour reads at 4.5:1 through on a light button face; Qt's common
// style, which Fusion's header cells go through, draws them exactly so, to the pixel. The
// widgets it draws for own it.
class THeaderLabelStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit THeaderLabelStyle(QWidget* owner) : QProxyStyle(QApplication::style()->name()) {
        setParent(owner);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
        if (element == CE_HeaderLabel && header != nullptr) {
            proxy()->drawItemText(painter, header->rect, int(header->textAlignment),
                                  header->palette, header->state.testFlag(State_Enabled),
                                  header->text, QPalette::ButtonText);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

// The ordinary cells as a table, and the fixed row and column as its headers.
class TGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TGridModel(TGridCells& cells) : cells_(cells) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : cells_.RowCount() - cells_.FixedRows();
    }

    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : cells_.ColCount() - cells_.FixedCols();
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(TextAlignment);
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        const std::string& text =
            cells_.Cell(index.column() + cells_.FixedCols(), index.row() + cells_.FixedRows());
        // A cell shows only the start of a very long text: laying out all of it on every repaint
        // would stall the window. Editing gets the whole text.
        if (role == Qt::DisplayRole && text.size() > ShownTextLimit)
            return QString::fromStdString(text.substr(0, ShownTextLimit)) + QChar(0x2026);
        return QString::fromStdString(text);
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole || !index.isValid())
            return false;
        cells_.SetCell(index.column() + cells_.FixedCols(), index.row() + cells_.FixedRows(),
                       value.toString().toStdString());
        emit dataChanged(index, index);
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        // A header given up is hidden, yet screen readers still ask it for its cells: it has none.
        if (orientation == Qt::Horizontal)
            return cells_.FixedRows() == 0
                       ? QString()
                       : QString::fromStdString(cells_.Cell(section + cells_.FixedCols(), 0));
        return cells_.FixedCols() == 0
                   ? QString()
                   : QString::fromStdString(cells_.Cell(0, section + cells_.FixedRows()));
    }

    // Changes the counts, as TGridCells does.
    void SetCounts(int cols, int rows) {
        beginResetModel();
        cells_.SetColCount(cols);
        cells_.SetRowCount(rows);
        endResetModel();
    }

    // Call after the text of cell (col, row) changed in the store.
    void CellChanged(int col, int row) {
        const QModelIndex changed = index(row - cells_.FixedRows(), col - cells_.FixedCols());
        if (changed.isValid())
            emit dataChanged(changed, changed);
        else if (row == 0 || col == 0) // a header's, if it is shown
            emit headerDataChanged(row == 0 ? Qt::Horizontal : Qt::Vertical, 0,
                                   (row == 0 ? columnCount() : rowCount()) - 1);
    }

private:
    TGridCells& cells_;
};

// The top left cell when both a fixed row and a fixed column are shown; drawn as a header
// section.
class TGridCorner : public QWidget {
    Q_OBJECT
public:
    TGridCorner(const TGridCells& cells, QWidget* parent) : QWidget(parent), cells_(cells) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionHeader option;
        option.initFrom(this);
        option.rect = rect();
        option.text = QString::fromStdString(cells_.Cell(0, 0));
        option.textAlignment = TextAlignment;
        option.position = QStyleOptionHeader::OnlyOneSection;
        style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    }

private:
    const TGridCells& cells_;
};

TGridView::TGridView() : model_(new TGridModel(cells_)), corner_(new TGridCorner(cells_, this)) {
    model_->setParent(this);
    setModel(model_);
    setItemDelegate(new TCellDelegate(this));
    SetUpHeader(horizontalHeader());
    SetUpHeader(verticalHeader());
    // The fixed cells in the desktop's button face, whatever the grid's own colour.
    for (QWidget* fixed :
         {static_cast<QWidget*>(horizontalHeader()), static_cast<QWidget*>(verticalHeader()),
          static_cast<QWidget*>(corner_)}) {
        SetButtonFace(fixed);
        fixed->setStyle(new THeaderLabelStyle(fixed));
    }
    horizontalHeader()->setFixedHeight(RowHeight);
    verticalHeader()->setFixedWidth(ColumnWidth);
    setCornerButtonEnabled(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    // Tab moves on to the next control, not the next cell.
    setTabKeyNavigation(false);
    setWordWrap(false);
    ShowFixedCells();
}

// The model reads the cells, which go before the view's base: part them first.
TGridView::~TGridView() {
    setModel(nullptr);
    delete model_;
}

void TGridView::SetCounts(int cols, int rows) {
    model_->SetCounts(cols, rows);
    ShowFixedCells();
}

void TGridView::SetCell(int col, int row, const std::string& text) {
    cells_.SetCell(col, row, text);
    model_->CellChanged(col, row);
    if (col == 0 && row == 0)
        ShowFixedCells();
    // Qt tells screen readers of a change to the table's model, which they do not read out (seen
    // with Orca and Qt 6.4); a cell's new name is what they announce, as they do a label's.
    // This can go when Qt itself tells of a changed cell's name.
    const QModelIndex cell = model_->index(row - cells_.FixedRows(), col - cells_.FixedCols());
    QAccessibleInterface* table = QAccessible::isActive() && cell.isValid()
                                      ? QAccessible::queryAccessibleInterface(this)
                                      : nullptr;
    if (QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr) {
        if (QAccessibleInterface* named = cells->cellAt(cell.row(), cell.column())) {
            QAccessibleEvent event(named, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void TGridView::ShowFixedCells() {
    horizontalHeader()->setVisible(cells_.FixedRows() > 0);
    verticalHeader()->setVisible(cells_.FixedCols() > 0);
    updateGeometries();
    corner_->update();
    // Qt's accessible table gives its corner cell no text (seen in Qt 6.4, whose table
    // interface has no corner cell at all), so screen readers are given the corner's text as the
    // grid's description. This can go when Qt's table offers the corner as a cell.
    const bool corner = cells_.FixedRows() > 0 && cells_.FixedCols() > 0;
    setAccessibleDescription(corner ? QString::fromStdString(cells_.Cell(0, 0)) : QString());
}

void TGridView::updateGeometries() {
    QTableView::updateGeometries();
    const bool both = cells_.FixedRows() > 0 && cells_.FixedCols() > 0;
    corner_->setVisible(both);
    if (both) {
        corner_->setGeometry(frameWidth(), frameWidth(), ColumnWidth, RowHeight);
        corner_->raise();
    }
}

std::string TGridView::SelectionText() const {
    QRect selected; // in columns and rows
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        selected |= QRect(index.column(), index.row(), 1, 1);
    std::string text;
    for (int row = selected.top(); row <= selected.bottom(); ++row) {
        for (int col = selected.left(); col <= selected.right(); ++col) {
            if (col > selected.left())
                text += '\t';
            text += cells_.Cell(col + cells_.FixedCols(), row + cells_.FixedRows());
        }
        text += '\n';
    }
    return text;
}

bool TGridView::TakeBlockFromEditor(QWidget* editor, const QString& text) {
    // A block is values parted by tabs or by lines; a break within a line stays the value's,
    // which the cell then refuses.
    const QString value = WithoutFinalLineBreak(text);
    if (!value.contains(u'\t') && LinesOf(value).size() == 1)
        return false;
    PasteRows(text, editor);
    return true;
}

void TGridView::PasteRows(const QString& text, QWidget* editor) {
    const QModelIndex start = currentIndex();
    if (text.isEmpty() || !start.isValid())
        return;
    // Only as much of the block as the counts hold from start on lands, and is read.
    const QList<QStringList> rows = TabSeparatedRows(text, model_->rowCount() - start.row(),
                                                     model_->columnCount() - start.column());
    qsizetype widest = 0;
    for (const QStringList& values : rows) {
        widest = std::max(widest, values.size());
        for (const QString& value : values) {
            if (const TRefusal why = RefusalOf(value); why != TRefusal::None) {
                TellRefused(viewport(), visualRect(start), why);
                return;
            }
        }
    }
    // The editor goes without committing: the block writes its cell too.
    if (editor)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    for (int row = 0; row < rows.size(); ++row)
        for (int col = 0; col < rows[row].size(); ++col)
            model_->setData(model_->index(start.row() + row, start.column() + col), rows[row][col],
                            Qt::EditRole);
    // What was pasted is left selected, so the user sees where the block went.
    const QModelIndex end =
        model_->index(start.row() + int(rows.size()) - 1, start.column() + int(widest) - 1);
    selectionModel()->select(QItemSelection(start, end), QItemSelectionModel::ClearAndSelect);
}

void TGridView::CopySelection() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(SelectionText()));
}

void TGridView::DeleteSelection() {
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        model_->setData(index, QString(), Qt::EditRole);
}

void TGridView::keyPressEvent(QKeyEvent* event) {
    if (OpenedContextMenuByKey(this, event, {}))
        return;
    // The keypad's decimal key opens the cell with the separator, even where it is keypad Delete.
    if (IsKeypadDecimalKey(*event)) {
        QKeyEvent typed = TypingTheDecimalSeparator(*event);
        QTableView::keyPressEvent(&typed);
        event->setAccepted(typed.isAccepted());
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
    } else if (event->matches(QKeySequence::Cut)) {
        CopySelection();
        DeleteSelection();
    } else if (event->matches(QKeySequence::Paste)) {
        PasteRows(QGuiApplication::clipboard()->text());
    } else if (event->matches(QKeySequence::Delete)) {
        DeleteSelection();
    } else {
        QTableView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TGridView::contextMenuEvent(QContextMenuEvent* event) {
    // A click outside the selection selects the cell clicked first, as in a spreadsheet; from
    // the keyboard the menu opens at the current cell.
    QPoint at = event->globalPos();
    if (event->reason() != QContextMenuEvent::Mouse) {
        const QRect cell = visualRect(currentIndex());
        at = viewport()->mapToGlobal(cell.isValid() ? cell.center() : QPoint());
    } else if (const QModelIndex clicked = indexAt(event->pos());
               clicked.isValid() && !selectionModel()->isSelected(clicked)) {
        setCurrentIndex(clicked);
    }
    event->accept();
    // The entries of a field's menu, on the selected cells. Qt gives item views no standard edit
    // menu of their own; Undo and Redo are left out, as a grid keeps no history of its edits.
    const bool selected = selectionModel()->hasSelection();
    PopUpEditMenu(this, at,
                  {.Undo = {},
                   .Redo = {},
                   .Cut = {[this] {
                               CopySelection();
                               DeleteSelection();
                           },
                           selected},
                   .Copy = {[this] { CopySelection(); }, selected},
                   .Paste = {[this] { PasteRows(QGuiApplication::clipboard()->text()); },
                             !QGuiApplication::clipboard()->text().isEmpty()},
                   .Delete = {[this] { DeleteSelection(); }, selected},
                   .SelectAll = {[this] { selectAll(); }, true}});
}

#include "grid_view.moc"
