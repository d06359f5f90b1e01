/*
 * Runs the quadrilateral window: a press of the button fills the eight fields with fixed
 * coordinates, reads them back as four points and passes these to AnalyseQuad. The verdict sets a
 * label's caption and the picture's accessible name, and the device points are drawn as a polygon.
 * The fields are written before they are read, so whatever was typed there is replaced at each
 * press.
 */
#include "main_form.h"

#include "int_text.h"
#include "quad_analysis.h"

namespace {

// What the picture shows, as screen readers name it: the shape by the name its label shows, or
// a plain quadrilateral.
std::string PictureName(TQuadVerdict verdict) {
    // VerdictText is empty for qvNone, which would leave the picture without a name.
    return verdict == qvNone ? "четырёхугольник" : std::string(VerdictText(verdict));
}

} // namespace

TForm1::TForm1()
    : TForm({.Caption = "Form1",
             .Left = 261,
             .Top = 156,
             .Width = 675,
             .Height = 412,
             .Color = clBtnFace,
             .Font = {.Height = -11}}) {
    // Tab goes vertex by vertex, X then Y, while the labels are numbered by column: Label1 to
    // Label4 belong to the X fields and Label5 to Label8 to the Y fields. Hence Label5 leads to
    // Edit2.
    SetTabOrder({&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Button1});
    Label1.SetFocusControl(Edit1);
    Label2.SetFocusControl(Edit3);
    Label3.SetFocusControl(Edit5);
    Label4.SetFocusControl(Edit7);
    Label5.SetFocusControl(Edit2);
    Label6.SetFocusControl(Edit4);
    Label7.SetFocusControl(Edit6);
    Label8.SetFocusControl(Edit8);
    Image1.SetAccessibleName("нет рисунка");
}

void TForm1::Button1Click() {
    TCanvas& canvas = Image1.Canvas();
    canvas.Pen.Color = 16777215;
    canvas.Brush.Color = 16777215;
    // Covers the previous drawing; the rectangle is larger than the 521 by 361 image, and pen and
    // brush share a colour, so no outline shows.
    canvas.Polygon({{0, 0}, {0, 600}, {1200, 600}, {1200, 0}});

    Edit1.SetText("10");
    Edit2.SetText("10");
    Edit3.SetText("-10");
    Edit4.SetText("10");
    Edit5.SetText("-10");
    Edit6.SetText("-10");
    Edit7.SetText("10");
    Edit8.SetText("-10");

    const TPoint P1{StrToInt(Edit1.Text()), StrToInt(Edit2.Text())};
    const TPoint P2{StrToInt(Edit3.Text()), StrToInt(Edit4.Text())};
    const TPoint P3{StrToInt(Edit5.Text()), StrToInt(Edit6.Text())};
    const TPoint P4{StrToInt(Edit7.Text()), StrToInt(Edit8.Text())};
    // With these vertices each side is 20 long, so the verdict is qvSquare. The scale is 10, as
    // the largest X (10) does not exceed twice the largest Y, and P1 lands at 10 * 10 + 200 = 300,
    // 10 * 10 + 100 = 200.
    const TQuadAnalysis analysis = AnalyseQuad(P1, P2, P3, P4);

    switch (analysis.Verdict) {
    case qvSquare:
        Label9.SetCaption(std::string(VerdictText(qvSquare)));
        break;
    case qvTrapezoid:
        Label10.SetCaption(std::string(VerdictText(qvTrapezoid)));
        break;
    case qvRhombus:
        Label11.SetCaption(std::string(VerdictText(qvRhombus)));
        break;
    case qvNone:
        break;
    }

    canvas.Pen.Color = 0;
    canvas.Brush.Color = 255;
    canvas.Polygon({analysis.Device.begin(), analysis.Device.end()});
    Image1.SetAccessibleName(PictureName(analysis.Verdict));
    Announce("Готово: " + PictureName(analysis.Verdict) + ".");
}
