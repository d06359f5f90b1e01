// rowsort's window bare (see window_bench.h), or its two buttons timed at the largest size,
// 10 x 10: building a matrix, then computing the ordered one.
#include "main_form.h"
#include "window_bench.h"

int main(int argc, char* argv[]) {
    return WindowBench<TForm1>(argc, argv, 300, [](TForm1& form, int presses) {
        form.Edit1.SetText("10");
        form.Edit2.SetText("10");
        std::vector<TPressTime> build, compute, both;
        for (int n = 0; n < presses; ++n) {
            build.push_back(Press(form.Button1));
            compute.push_back(Press(form.Button2));
            both.push_back({build.back().HandlerMs + compute.back().HandlerMs,
                            build.back().TotalMs + compute.back().TotalMs,
                            build.back().CpuMs + compute.back().CpuMs});
        }
        Report("rowsort build 10 x 10", build);
        Report("rowsort compute 10 x 10", compute);
        Report("rowsort build + compute", both);
    });
}
