// The window of sumtable: the range Xn ... Xk and the text box the result lines are added to.
#pragma once

#include "button.h"
#include "edit.h"
#include "form.h"
#include "label.h"
#include "memo.h"

class TForm1 : public TForm {
public:
    TForm1();

    TLabel Label1{*this, {26, 20, 23, 13}, "Xn=", TFont{.Height = -11, .Bold = true}};
    TLabel Label2{*this, {26, 52, 23, 13}, "Xk=", TFont{.Height = -11, .Bold = true}};
    TEdit Edit1{*this, {52, 13, 98, 21}, "Edit1"};
    TEdit Edit2{*this, {52, 46, 98, 21}, "Edit2"};
    TMemo Memo1{*this, {13, 78, 306, 170}, "Memo1", 16744576};
    TButton Button1{
        *this,
        {95, 261, 138, 44},
        "Выполнить!",
        [this] { Button1Click(); },
        {.Font = TFont{.Height = -19, .Bold = true, .Italic = true}, .HandCursor = true}};

    void Button1Click();

protected:
    void FormCreate() override;
};
