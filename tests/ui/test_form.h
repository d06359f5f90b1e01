// A window with one control of each kind, for the tests of ui/.
#pragma once

#include "button.h"
#include "edit.h"
#include "errors.h"
#include "form.h"
#include "image.h"
#include "label.h"
#include "memo.h"
#include "string_grid.h"

#include <functional>

// Destruction runs from the members up to the TForm base, so the controls go before the form they
// refer to.
class TTestForm : public TForm {
public:
    TTestForm()
        : TForm({.Caption = "Test",
                 .Left = 10,
                 .Top = 10,
                 .Width = 600,
                 .Height = 420,
                 .Color = clBtnFace,
                 .Font = {}}) {}

    TLabel Label1{*this, {8, 8, 40, 13}, "Label1"};
    TEdit Edit1{*this, {8, 30, 100, 21}, "Edit1"};
    // The lambda looks up OnButton1 at each click, so a test can assign it after construction, and
    // it may be declared below the button.
    TButton Button1{*this, {120, 30, 80, 25}, "Run", [this] { OnButton1(); }};
    TMemo Memo1{*this, {8, 60, 200, 100}, "Memo1", 16744576};
    TImage Image1{*this, {220, 8, 50, 40}};
    TStringGrid Grid1{*this, {220, 60, 267, 105}, 8453888};
    TBitBtn BitBtn1{*this, {8, 340, 93, 37}};

    // The empty lambdas matter: calling a std::function that holds nothing throws.
    std::function<void()> OnButton1 = [] {};
    std::function<void()> OnCreate = [] {};

protected:
    void FormCreate() override { OnCreate(); }
};
