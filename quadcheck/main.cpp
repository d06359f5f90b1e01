// quadcheck: names and draws the quadrilateral of four fixed vertices.
#include "application.h"
#include "main_form.h"
#include "program_start.h"

int main(int argc, char* argv[]) {
    const TProgramInfo program{
        "quadcheck", NUMWIN_VERSION,
        "Fills in four vertices, names the quadrilateral they make and draws it."};
    if (const auto status = AnswerBeforeWindow(program, argc, argv))
        return *status;
    TApplication Application(argc, argv);
    Application.CreateForm<TForm1>();
    return Application.Run();
}
