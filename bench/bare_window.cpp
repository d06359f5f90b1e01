// The baseline for whole-program timing: a bare Qt window with the same kinds of controls as one
// program's window, at the same places and with the same texts, colours and fonts, and no number
// code behind them.  bare_window quadcheck|rowsort|sumtable
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

#include <cstdio>
#include <cstring>

namespace {

// The families are tried in the order given, and if none is installed the sans-serif hint guides
// the substitute. The size is in pixels, not points, so text height does not follow the screen's
// DPI and stays in step with the pixel coordinates used below.
QFont Font(int pixels, bool bold = false, bool italic = false) {
    QFont font;
    font.setFamilies(
        {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The layouts' colour numbers: low byte red, then green, then blue.
QColor Colour(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Changes a copy of the palette and sets it back, so the widget's other colour roles keep their
// values.
void Fill(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// The outer size of the layouts, less a classic frame and caption.
QWidget* Window(const char* title, int left, int top, int width, int height, const QColor& colour,
                int fontPixels) {
    auto* window = new QWidget;
    window->setWindowTitle(title);
    window->move(left, top);
    // A layout size of 675 by 412 gives a client area of 667 by 385.
    window->resize(width - 8, height - 27);
    Fill(window, QPalette::Window, colour);
    window->setAutoFillBackground(true);
    // Controls placed in the window later inherit this font unless they set their own.
    window->setFont(Font(fontPixels));
    return window;
}

// Parenting hands the widget to the window, which deletes it with itself. Place controls before
// the window is shown: show() reveals them with it, while a child added to a visible window stays
// hidden. The concrete type is returned so that callers can go on configuring the control.
template <class TWidget>
TWidget* Place(QWidget* window, TWidget* widget, int left, int top, int width, int height) {
    widget->setParent(window);
    widget->setGeometry(left, top, width, height);
    return widget;
}

void Label(QWidget* window, const char* text, int left, int top, int width, int height) {
    // Runs after parenting, so the text is measured in the inherited font; the result replaces the
    // given width and height.
    Place(window, new QLabel(text), left, top, width, height)->adjustSize();
}

void Edit(QWidget* window, const char* text, int left, int top, int width, int height) {
    Place(window, new QLineEdit(text), left, top, width, height);
}

// cells points at rows of three texts; null leaves the grid without items.
QTableWidget* Grid(QWidget* window, unsigned colour, int left, int top,
                   const char* const (*cells)[3]) {
    // Header and three columns take 4 * 65 = 260 of the 267 pixels, header and three rows 4 * 25 =
    // 100 of the 105, leaving a little for the frame.
    auto* grid = Place(window, new QTableWidget(3, 3), left, top, 267, 105);
    grid->setHorizontalHeaderLabels({"i=1", "i=2", "i=3"});
    grid->setVerticalHeaderLabels({"j=1", "j=2", "j=3"});
    grid->horizontalHeader()->setDefaultSectionSize(65);
    grid->verticalHeader()->setDefaultSectionSize(25);
    grid->horizontalHeader()->setFixedHeight(25);
    grid->verticalHeader()->setFixedWidth(65);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            if (cells)
                grid->setItem(row, col, new QTableWidgetItem(cells[row][col]));
    // Base, not Window, is the role an item view paints its cell area with.
    Fill(grid, QPalette::Base, Colour(colour));
    return grid;
}

QWidget* Quadcheck() {
    QWidget* w =
        Window("Form1", 261, 156, 675, 412, QApplication::palette().color(QPalette::Button), 11);
    const char* const xs[] = {"X1", "X2", "X3", "X4"};
    const char* const ys[] = {"Y1", "Y2", "Y3", "Y4"};
    for (int i = 0; i < 4; ++i) {
        Label(w, xs[i], 16, 24 + 24 * i, 13, 13);
        Label(w, ys[i], 72, 24 + 24 * i, 13, 13);
    }
    // Has no fill of its own, so the window's colour shows through.
    Place(w, new QWidget, 136, 8, 521, 361);
    Label(w, "Label9", 24, 160, 81, 25);
    Label(w, "Label10", 24, 192, 81, 25);
    Label(w, "Label11", 24, 232, 89, 25);
    // Creating the edits in pairs makes Tab go across each row before going down.
    for (int i = 0; i < 4; ++i) {
        Edit(w, "", 32, 16 + 24 * i, 33, 21);
        Edit(w, "", 88, 16 + 24 * i, 33, 21);
    }
    Place(w, new QPushButton("Нарисовать"), 16, 120, 107, 25);
    return w;
}

QWidget* Rowsort() {
    // 12615935 is 0xC080FF: red 255, green 128, blue 192.
    QWidget* w =
        Window("Лабораторная работа № 4 вариант 9", 342, 187, 565, 387, Colour(12615935), 10);
    Label(w, "N=", 13, 20, 14, 13);
    Label(w, "M=", 13, 46, 15, 13);
    Label(w, "Заданная матрица N*M", 189, 13, 119, 13);
    Label(w, "Упорядоченная матрица N*M", 189, 153, 149, 13);
    Edit(w, "3", 33, 13, 98, 21);
    Edit(w, "3", 33, 39, 98, 21);
    Place(w, new QPushButton("Построить"), 438, 32, 83, 33);
    // Indexed by row, then column: the 3 in the first row lands under i=3 beside j=1. The items
    // copy the texts.
    const char* const digits[3][3] = {{"0", "2", "3"}, {"0", "2", "1"}, {"8", "6", "3"}};
    Grid(w, 8453888, 155, 34, digits);
    Grid(w, 8454016, 163, 176, nullptr);
    Place(w, new QPushButton("Вычислить"), 46, 178, 91, 39);
    Place(w,
          new QPushButton(QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton),
                          "&Close"),
          252, 300, 93, 37);
    return w;
}

QWidget* Sumtable() {
    QWidget* w =
        Window("Лабораторная работа  № 3  вариант 9", 673, 230, 418, 357, Colour(12615935), 10);
    // Placed directly, not through Label, so it keeps its 23 by 13 box and can take a bold font.
    Place(w, new QLabel("Xn="), 26, 20, 23, 13)->setFont(Font(11, true));
    Place(w, new QLabel("Xk="), 26, 52, 23, 13)->setFont(Font(11, true));
    Edit(w, "0,1", 52, 13, 98, 21);
    Edit(w, "1", 52, 46, 98, 21);
    auto* memo = Place(w, new QPlainTextEdit, 13, 78, 306, 170);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Fill(memo, QPalette::Base, Colour(16744576));
    auto* button = Place(w, new QPushButton("Выполнить!"), 95, 261, 138, 44);
    button->setFont(Font(19, true, true));
    button->setCursor(Qt::PointingHandCursor);
    return w;
}

} // namespace

int main(int argc, char* argv[]) {
    // Must exist before any widget, palette or style is used. It also removes Qt's own options
    // from argv, so argv[1] below is the program name even after such an option.
    QApplication app(argc, argv);
    const char* program = argc > 1 ? argv[1] : "";
    QWidget* window = std::strcmp(program, "quadcheck") == 0  ? Quadcheck()
                      : std::strcmp(program, "rowsort") == 0  ? Rowsort()
                      : std::strcmp(program, "sumtable") == 0 ? Sumtable()
                                                              : nullptr;
    if (!window) {
        std::fprintf(stderr, "usage: bare_window quadcheck|rowsort|sumtable\n");
        return 2;
    }
    window->show();
    const int code = QApplication::exec();
    // The window has no parent, so it is deleted here, with its controls and while app still
    // exists.
    delete window;
    return code;
}
