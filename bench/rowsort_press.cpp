// Times rowsort's two buttons inside the process at the largest size, 10 x 10: building a
// matrix, then computing the ordered one.
#include "main_form.h"
#include "press_timing.h"

int main(int argc, char* argv[]) {
    const TTimingApplication application(argc, argv, DefaultPresses);
    TForm1 form;
    Open(form);
    form.Edit1.SetText("10");
    form.Edit2.SetText("10");
    std::vector<TPressTime> build, compute, both;
    for (int n = 0; n < application.Count(); ++n) {
        build.push_back(Press(form.Button1));
        compute.push_back(Press(form.Button2));
        both.push_back({build.back().HandlerMs + compute.back().HandlerMs,
                        build.back().TotalMs + compute.back().TotalMs,
                        build.back().TotalCpuMs + compute.back().TotalCpuMs});
    }
    Report("rowsort build 10 x 10", build);
    Report("rowsort compute 10 x 10", compute);
    Report("rowsort build + compute", both);
    return 0;
}
