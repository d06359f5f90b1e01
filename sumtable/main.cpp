// sumtable: tabulates a partial sum of a power series beside the function it converges to.
#include "application.h"
#include "main_form.h"
#include "program_start.h"

int main(int argc, char* argv[]) {
    const TProgramInfo program{
        "sumtable", NUMWIN_VERSION,
        "Tabulates a partial sum of a power series beside the function it converges to."};
    if (const auto status = AnswerBeforeWindow(program, argc, argv))
        return *status;
    TApplication Application(argc, argv);
    Application.CreateForm<TForm1>();
    return Application.Run();
}
