// quadcheck: three presses, one after typing over a field.
#include "main_form.h"
#include "session.h"

int main(int argc, char* argv[]) {
    return RunSession<TForm1>(argc, argv, [](TForm1& form) {
        Click(form.Button1);
        PasteInto(form.Edit3, "abc");
        Click(form.Button1);
        Click(form.Button1);
    });
}
