#include "main_form.h"

#include "decimal_separator.h"
#include "int_text.h"
#include "real_text.h"
#include "series.h"

namespace {

// What a press added to the text box, for screen readers: how many lines, and the last of them.
std::string LinesAdded(const TMemoLines& lines, int before) {
    const int added = lines.Count() - before;
    if (added == 0)
        return "Добавлено строк: 0.";
    return "Добавлено строк: " + IntToStr(added) + ". Последняя: " + lines[lines.Count() - 1] + ".";
}

} // namespace

TForm1::TForm1()
    : TForm({.Caption = "Лабораторная работа  № 3  вариант 9",
             .Left = 673,
             .Top = 230,
             .Width = 418,
             .Height = 357,
             .Color = 12615935,
             .Font = {.Height = -10}}) {
    SetTabOrder({&Edit1, &Edit2, &Memo1, &Button1});
    Label1.SetFocusControl(Edit1);
    Label2.SetFocusControl(Edit2);
    // The text box has no label to be named by: screen readers name it by what it holds.
    Memo1.SetAccessibleName("Результаты");
}

void TForm1::FormCreate() {
    Edit1.SetText("0,1");
    Edit2.SetText("1");
    Memo1.Clear();
}

void TForm1::Button1Click() {
    const Extended Xn = StrToFloat(Edit1.Text());
    const Extended Xk = StrToFloat(Edit2.Text());
    const int before = Memo1.Lines.Count();
    TabulateSeries(
        Xn, Xk, [this](const std::string& line) { Memo1.Lines.Add(line); }, DecimalSeparator());
    Announce(LinesAdded(Memo1.Lines, before));
}
