// quadcheck: names and draws the quadrilateral of four fixed vertices.
#include "application.h"
#include "main_form.h"

int main(int argc, char* argv[]) {
    return RunProgram<TForm1>(
        {"quadcheck", NUMWIN_VERSION,
         "Fills in four vertices, names the quadrilateral they make and draws it."},
        argc, argv);
}
