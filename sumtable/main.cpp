// sumtable: tabulates a partial sum of a power series beside the function it converges to.
#include "application.h"
#include "main_form.h"
#include "program_start.h"

int main(int argc, char* argv[]) {
    const TProgramInfo program{
        "sumtable", NUMWIN_VERSION,
        "Tabulates a partial sum of a power series beside the function it converges to."};
    const TStartOutcome start = AnswerBeforeWindow(program, argc, argv);
    if (start.ExitStatus)
        return *start.ExitStatus;
    TApplication Application(argc, argv);
    Application.CreateForm<TForm1>();
    return Application.Run();
}
