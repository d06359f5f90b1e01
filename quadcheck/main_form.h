// The window of quadcheck: eight coordinate fields, the shape names and the drawing.
#pragma once

#include "button.h"
#include "edit.h"
#include "form.h"
#include "image.h"
#include "label.h"

// The controls are members built with *this, in the order they are declared and before the
// constructor body runs, so that body can already link labels and fields.
class TForm1 : public TForm {
public:
    TForm1();

    TLabel Label1{*this, {16, 24, 13, 13}, "X1"};
    TLabel Label2{*this, {16, 48, 13, 13}, "X2"};
    TLabel Label3{*this, {16, 72, 13, 13}, "X3"};
    TLabel Label4{*this, {16, 96, 13, 13}, "X4"};
    TLabel Label5{*this, {72, 24, 13, 13}, "Y1"};
    TLabel Label6{*this, {72, 48, 13, 13}, "Y2"};
    TLabel Label7{*this, {72, 72, 13, 13}, "Y3"};
    TLabel Label8{*this, {72, 96, 13, 13}, "Y4"};
    TImage Image1{*this, {136, 8, 521, 361}};
    // Label9, Label10 and Label11 show their own names until a verdict replaces the caption of
    // one: square, trapezoid and rhombus in that order.
    TLabel Label9{*this, {24, 160, 81, 25}, "Label9"};
    TLabel Label10{*this, {24, 192, 81, 25}, "Label10"};
    TLabel Label11{*this, {24, 232, 89, 25}, "Label11"};
    // Odd-numbered fields hold X and even-numbered ones Y, a pair for each vertex: Edit3 and Edit4
    // are the second.
    TEdit Edit1{*this, {32, 16, 33, 21}, ""};
    TEdit Edit2{*this, {88, 16, 33, 21}, ""};
    TEdit Edit3{*this, {32, 40, 33, 21}, ""};
    TEdit Edit4{*this, {88, 40, 33, 21}, ""};
    TEdit Edit5{*this, {32, 64, 33, 21}, ""};
    TEdit Edit6{*this, {88, 64, 33, 21}, ""};
    TEdit Edit7{*this, {32, 88, 33, 21}, ""};
    TEdit Edit8{*this, {88, 88, 33, 21}, ""};
    // The handler captures this, so it acts on the very form object the button was built in.
    TButton Button1{*this, {16, 120, 107, 25}, "Нарисовать", [this] { Button1Click(); }};

    void Button1Click();
};
