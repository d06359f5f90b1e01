// quadcheck's window bare (see window_bench.h), or its button timed: analysing and drawing.
#include "main_form.h"
#include "window_bench.h"

int main(int argc, char* argv[]) {
    return WindowBench<TForm1>(argc, argv, 300, [](TForm1& form, int presses) {
        std::vector<TPressTime> times;
        for (int n = 0; n < presses; ++n)
            times.push_back(Press(form.Button1));
        Report("quadcheck press", times);
    });
}
