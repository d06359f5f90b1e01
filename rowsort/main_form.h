// The window of rowsort: counts N and M, the given matrix with its random digits, and the
// ordered matrix.
#pragma once

#include "button.h"
#include "edit.h"
#include "form.h"
#include "label.h"
#include "matrix_store.h"
#include "string_grid.h"

class TForm1 : public TForm {
public:
    TForm1();

    TLabel Label1{*this, {13, 20, 14, 13}, "N="};
    TLabel Label2{*this, {13, 46, 15, 13}, "M="};
    TLabel Label3{*this, {189, 13, 119, 13}, "Заданная матрица N*M"};
    TLabel Label4{*this, {189, 153, 149, 13}, "Упорядоченная матрица N*M"};
    TEdit Edit1{*this, {33, 13, 98, 21}, "Edit1"};
    TEdit Edit2{*this, {33, 39, 98, 21}, "Edit2"};
    TButton Button1{*this, {438, 32, 83, 33}, "Построить", [this] { Button1Click(); }};
    TStringGrid StringGrid1{*this, {155, 34, 267, 105}, 8453888};
    TStringGrid StringGrid2{*this, {163, 176, 267, 105}, 8454016};
    TButton Button2{*this, {46, 178, 91, 39}, "Вычислить", [this] { Button2Click(); }};
    TBitBtn BitBtn1{*this, {252, 300, 93, 37}};

    void Button1Click();
    void Button2Click();

    // The matrices, their counts and the generator, for as long as the window lives.
    TMatrixStore Store;

protected:
    void FormCreate() override;

private:
    void Build();
    // N and M as the last build stored them, as a screen reader is told them.
    std::string Size() const;
};
