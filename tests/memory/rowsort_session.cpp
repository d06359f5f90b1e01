// rowsort: orderings, a bad cell with its error box, new counts, and a count refused.
#include "main_form.h"
#include "session.h"

int main(int argc, char* argv[]) {
    return RunSession<TForm1>(argc, argv, [](TForm1& form) {
        Click(form.Button2);
        PasteIntoCell(form.StringGrid1, 2, 2, "x");
        Click(form.Button2);
        PasteInto(form.Edit1, "10");
        PasteInto(form.Edit2, "10");
        Click(form.Button1);
        Click(form.Button2);
        PasteInto(form.Edit1, "11");
        Click(form.Button1);
        PasteInto(form.Edit1, "0");
        Click(form.Button1);
    });
}
