// Times quadcheck's button inside the process: analysing and drawing the square.
#include "main_form.h"
#include "press_timing.h"

int main(int argc, char* argv[]) {
    const TTimingApplication application(argc, argv, DefaultPresses);
    TForm1 form;
    Open(form);
    std::vector<TPressTime> times;
    for (int n = 0; n < application.Count(); ++n)
        times.push_back(Press(form.Button1));
    Report("quadcheck press", times);
    return 0;
}
