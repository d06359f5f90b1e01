/*
 * Connects the two grids of the window to the matrix store. Building reads the counts, sizes both
 * grids and puts random digits into the first one; ordering loads that grid's text into A, has the
 * store fill B and shows B in the second grid. The first grid, not A, thus carries the matrix from
 * one step to the next.
 */
#include "main_form.h"

#include "display_form.h"
#include "int_text.h"
#include "real_text.h"

TForm1::TForm1()
    : TForm({.Caption = "Лабораторная работа № 4 вариант 9",
             .Left = 342,
             .Top = 187,
             .Width = 565,
             .Height = 387,
             .Color = 12615935,
             .Font = {.Height = -10}}) {
    SetTabOrder({&Edit1, &Edit2, &Button1, &StringGrid1, &StringGrid2, &Button2, &BitBtn1});
    Label1.SetFocusControl(Edit1);
    Label2.SetFocusControl(Edit2);
    Label3.SetFocusControl(StringGrid1);
    Label4.SetFocusControl(StringGrid2);
}

// The counts must be in the fields before Build, which parses them.
void TForm1::FormCreate() {
    Edit1.SetText("3");
    Edit2.SetText("3");
    StringGrid1.SetCell(0, 0, "Массив А");
    StringGrid2.SetCell(0, 0, "Массив B");
    Build();
}

void TForm1::Button1Click() {
    Build();
    Announce("Построена матрица " + Size() + ".");
}

std::string TForm1::Size() const { return "N=" + IntToStr(Store.N) + ", M=" + IntToStr(Store.M); }

void TForm1::Build() {
    // Both counts are stored before a grid is touched, so a refused one throws while the grids
    // still have their old size.
    Store.SetN(StrToInt(Edit1.Text()));
    Store.SetM(StrToInt(Edit2.Text()));
    // One more than the count, for the headings in row 0 and column 0: N = 3 gives four columns.
    StringGrid1.SetRowCount(Store.M + 1);
    StringGrid1.SetColCount(Store.N + 1);
    StringGrid2.SetRowCount(Store.M + 1);
    StringGrid2.SetColCount(Store.N + 1);
    for (int i = 1; i <= Store.N; ++i) {
        StringGrid1.SetCell(i, 0, "i=" + IntToStr(i));
        StringGrid2.SetCell(i, 0, "i=" + IntToStr(i));
    }
    for (int j = 1; j <= Store.M; ++j) {
        StringGrid1.SetCell(0, j, "j=" + IntToStr(j));
        StringGrid2.SetCell(0, j, "j=" + IntToStr(j));
    }
    Store.BuildMatrix([this](int i, int j, int digit) {
        StringGrid1.SetCell(i, j, IntToStr(digit));
        StringGrid2.SetCell(i, j, "");
    });
}

void TForm1::Button2Click() {
    for (int i = 1; i <= Store.N; ++i)
        for (int j = 1; j <= Store.M; ++j)
            Store.A[i][j] = StrToFloat(StringGrid1.Cells(i, j));
    Store.OrderRows();
    for (int i = 1; i <= Store.N; ++i)
        for (int j = 1; j <= Store.M; ++j)
            StringGrid2.SetCell(i, j, FloatToStr(Store.B[i][j]));
    Announce("Упорядоченная матрица заполнена, " + Size() + ".");
}
