// rowsort: orders the rows of a random matrix by their largest element.
#include "application.h"
#include "main_form.h"
#include "program_start.h"

int main(int argc, char* argv[]) {
    const TProgramInfo program{
        "rowsort", NUMWIN_VERSION,
        "Builds a matrix of random digits and orders its rows by their largest element."};
    const TStartOutcome start = AnswerBeforeWindow(program, argc, argv);
    if (start.ExitStatus)
        return *start.ExitStatus;
    TApplication Application(argc, argv);
    Application.CreateForm<TForm1>();
    return Application.Run();
}
