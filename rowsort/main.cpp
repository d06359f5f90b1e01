// rowsort: orders the rows of a random matrix by their largest element.
#include "application.h"
#include "main_form.h"

int main(int argc, char* argv[]) {
    return RunProgram<TForm1>(
        {"rowsort", NUMWIN_VERSION,
         "Builds a matrix of random digits and orders its rows by their largest element."},
        argc, argv);
}
