// rowsort: orders the rows of a random matrix by their largest element.
#include "application.h"
#include "main_form.h"

int main(int argc, char* argv[]) {
    TApplication Application(argc, argv);
    Application.CreateForm<TForm1>();
    return Application.Run();
}
