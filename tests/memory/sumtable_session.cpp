// sumtable: the default range, a range that overflows, and a text that is not a number.
#include "main_form.h"
#include "session.h"

int main(int argc, char* argv[]) {
    return RunSession<TForm1>(argc, argv, [](TForm1& form) {
        PasteInto(form.Edit1, "0.1");
        Click(form.Button1);
        PasteInto(form.Edit1, "20000");
        PasteInto(form.Edit2, "30000");
        Click(form.Button1);
        PasteInto(form.Edit2, "abc");
        Click(form.Button1);
    });
}
