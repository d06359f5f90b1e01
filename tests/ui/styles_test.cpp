// Text on the windows' fixed colours, and the buttons' captions and glyphs, readable under every
// Qt style Debian ships for Qt 6, light and dark: a contrast of at least 4.5:1 between the text
// and what is painted behind it, measured in a picture of the window. A style whose package the
// machine lacks is skipped, naming it.
#include "contrast.h"
#include "qt/qt_convert.h"
#include "test_form.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>

#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace {

// The programs' fixed colours: rowsort's and sumtable's pink window, the grids' greens, the text
// box's blue.
constexpr TColor Pink = 12615935, Green = 8453888, PaleGreen = 8454016, Blue = 16744576;

// A window as the programs lay theirs out: labels on the pink, a grid with its fixed row and
// column, a text box, a button and the close button.
class TColouredForm : public TForm {
public:
    TColouredForm()
        : TForm({.Caption = "Styles",
                 .Left = 10,
                 .Top = 10,
                 .Width = 600,
                 .Height = 330,
                 .Color = Pink,
                 .Font = {}}) {
        for (int i = 0; i < 3; ++i) {
            for (TStringGrid* grid : {&Grid1, &Grid2}) {
                grid->SetCell(i + 1, 0, "j=" + std::to_string(i + 1));
                grid->SetCell(0, i + 1, "i=" + std::to_string(i + 1));
                for (int j = 0; j < 3; ++j)
                    grid->SetCell(i + 1, j + 1, std::to_string(i + j));
            }
        }
        Grid1.SetCell(0, 0, "Массив А");
        Grid2.SetCell(0, 0, "Массив B");
        for (TStringGrid* grid : {&Grid1, &Grid2}) {
            grid->SetColCount(4);
            grid->SetRowCount(4);
        }
        Memo1.Lines.Add("X=0,1 S=0,1 Y=0,1");
    }

    TLabel Label1{*this, {8, 8, 120, 13}, "Заданная матрица"};
    TStringGrid Grid1{*this, {8, 28, 267, 105}, Green};
    TStringGrid Grid2{*this, {300, 28, 267, 105}, PaleGreen};
    TMemo Memo1{*this, {8, 150, 267, 100}, "", Blue};
    TButton Button1{*this, {300, 150, 100, 25}, "Построить", [] {}};
    TBitBtn BitBtn1{*this, {300, 200, 93, 37}};
};

// A style as Qt 6 on Debian gives it: its name for QApplication::setStyle, the Debian package it
// comes in, and the palette it is used with (the style's own, unless a dark desktop's).
struct TStyleCase {
    const char* Name;
    const char* Style; // null: the style and palette the platform theme gave
    const char* Package;
    bool DarkDesktopPalette = false;
};

const TStyleCase StyleCases[] = {
    {"Fusion", "Fusion", "qt6-base"},
    {"Fusion under a dark desktop palette", "Fusion", "qt6-base", true},
    {"Adwaita", "Adwaita", "adwaita-qt6"},
    {"Adwaita-Dark", "Adwaita-Dark", "adwaita-qt6"},
    {"Breeze", "Breeze", "kde-style-breeze"},
    {"Breeze under a dark colour scheme", "Breeze", "kde-style-breeze", true},
    // Run by tests/programs/styles.sh on X11 under a dark GTK theme.
    {"the gtk3 platform theme", nullptr, "qt6-gtk-platformtheme"},
};

// Puts the style and its palette in force while it lives, for the windows made meanwhile, and
// gives back the application's own after.
class TStyleInForce {
public:
    explicit TStyleInForce(const TStyleCase& style)
        : savedStyle_(QApplication::style()->name()), savedPalette_(QApplication::palette()) {
        QApplication::setStyle(style.Style);
        if (style.DarkDesktopPalette)
            dark_.emplace();
        else
            QApplication::setPalette(QApplication::style()->standardPalette());
    }
    ~TStyleInForce() {
        dark_.reset();
        QApplication::setStyle(savedStyle_);
        QApplication::setPalette(savedPalette_);
    }
    TStyleInForce(const TStyleInForce&) = delete;
    TStyleInForce& operator=(const TStyleInForce&) = delete;

private:
    QString savedStyle_;
    QPalette savedPalette_;
    std::optional<TDarkPalette> dark_;
};

// The colour painted behind a text in area: that at its top left corner, inside the borders.
QColor BehindText(const QImage& shot, const QRect& area) {
    return shot.pixelColor(area.topLeft() + QPoint(2, 2));
}

void ExpectEveryTextReadable(const std::string& saveAs) {
    TColouredForm form;
    ShowActive(form);
    const QImage shot = form.Widget()->grab().toImage();
    if (const QByteArray folder = qgetenv("NUMWIN_STYLE_SHOTS"); !folder.isEmpty())
        shot.save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromStdString(saveAs)));
    const QWidget& window = *form.Widget();

    ExpectLabelsReadable(shot, window, {&form.Label1}, ToQColor(Pink));
    for (const auto& [grid, colour] : {std::pair{&form.Grid1, Green}, {&form.Grid2, PaleGreen}}) {
        auto* view = static_cast<QTableView*>(grid->Widget());
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(::testing::Message() << grid->Cells(0, 0) << ", row and column " << i + 1);
            const QRect cell = view->visualRect(view->model()->index(i, i)).adjusted(2, 2, -2, -2);
            ExpectReadable(shot, AreaIn(window, *view->viewport(), cell), ToQColor(colour));
            const QHeaderView* top = view->horizontalHeader();
            const QRect topCell = AreaIn(
                window, *top,
                QRect(top->sectionViewportPosition(i), 0, top->sectionSize(i), top->height()));
            ExpectReadable(shot, topCell.adjusted(1, 1, -1, -1), BehindText(shot, topCell));
            const QHeaderView* left = view->verticalHeader();
            const QRect leftCell = AreaIn(
                window, *left,
                QRect(0, left->sectionViewportPosition(i), left->width(), left->sectionSize(i)));
            ExpectReadable(shot, leftCell.adjusted(1, 1, -1, -1), BehindText(shot, leftCell));
        }
    }
    auto* box = static_cast<QPlainTextEdit*>(form.Memo1.Widget());
    ExpectReadable(shot, AreaIn(window, *box->viewport(), QRect(0, 0, 150, 20)), ToQColor(Blue));
    for (const TButton* button :
         std::initializer_list<const TButton*>{&form.Button1, &form.BitBtn1}) {
        SCOPED_TRACE(button->Caption());
        const QWidget& widget = *button->Widget();
        const QRect inner = AreaIn(window, widget, widget.rect().adjusted(4, 4, -4, -4));
        const QColor face = BehindText(shot, inner);
        ExpectReadable(shot, inner, face);
    }
    // The close button's glyph on its face, as the button draws it.
    auto* close = static_cast<QPushButton*>(form.BitBtn1.Widget());
    const QColor face =
        BehindText(shot, AreaIn(window, *close, close->rect().adjusted(4, 4, 0, 0)));
    QImage glyph(close->iconSize(), QImage::Format_ARGB32);
    glyph.fill(face);
    QPainter painter(&glyph);
    painter.drawPixmap(0, 0, close->icon().pixmap(close->iconSize()));
    painter.end();
    SCOPED_TRACE("the close button's glyph");
    ExpectReadable(glyph, glyph.rect(), face);
}

// Names the case in a failure's report.
void PrintTo(const TStyleCase& style, std::ostream* out) { *out << style.Name; }

class Styles : public ::testing::TestWithParam<TStyleCase> {};

TEST_P(Styles, EveryTextOnAFixedColourAndEveryButtonGlyphIsReadable) {
    const TStyleCase& style = GetParam();
    const std::string shot = std::string(style.Name) + ".png";
    if (style.Style == nullptr) {
        if (qgetenv("QT_QPA_PLATFORMTHEME") != "gtk3")
            GTEST_SKIP()
                << "with QT_QPA_PLATFORMTHEME=gtk3 only, as tests/programs/styles.sh runs it";
        ExpectEveryTextReadable(shot);
        return;
    }
    if (!QStyleFactory::keys().contains(style.Style, Qt::CaseInsensitive))
        GTEST_SKIP() << "no " << style.Style << " style for Qt 6 here: Debian's " << style.Package
                     << " is not installed, or has none on this release";
    const TStyleInForce inForce(style);
    ExpectEveryTextReadable(shot);
}

INSTANTIATE_TEST_SUITE_P(, Styles, ::testing::ValuesIn(StyleCases), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.Name))
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
});

} // namespace
