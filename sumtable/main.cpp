// sumtable: tabulates a partial sum of a power series beside the function it converges to.
#include "application.h"
#include "main_form.h"

int main(int argc, char* argv[]) {
    TApplication Application(argc, argv);
    Application.CreateForm<TForm1>();
    return Application.Run();
}
