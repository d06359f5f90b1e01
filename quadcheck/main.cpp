// quadcheck: names and draws the quadrilateral of four fixed vertices.
#include "application.h"
#include "main_form.h"
#include "program_start.h"

int main(int argc, char* argv[]) {
    const TProgramInfo program{
        "quadcheck", NUMWIN_VERSION,
        "Fills in four vertices, names the quadrilateral they make and draws it."};
    const TStartOutcome start = AnswerBeforeWindow(program, argc, argv);
    if (start.ExitStatus)
        return *start.ExitStatus;
    TApplication Application(argc, argv);
    Application.CreateForm<TForm1>();
    return Application.Run();
}
