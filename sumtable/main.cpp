// sumtable: tabulates a partial sum of a power series beside the function it converges to.
#include "application.h"
#include "main_form.h"

int main(int argc, char* argv[]) {
    return RunProgram<TForm1>(
        {"sumtable", NUMWIN_VERSION,
         "Tabulates a partial sum of a power series beside the function it converges to."},
        argc, argv);
}
