// quadcheck: names and draws the quadrilateral of four fixed vertices.
#include "application.h"
#include "main_form.h"

int main(int argc, char* argv[]) {
    TApplication Application(argc, argv);
    Application.CreateForm<TForm1>();
    return Application.Run();
}
