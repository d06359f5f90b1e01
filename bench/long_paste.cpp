// Times pasting long texts into rowsort's N field and into a cell of its given matrix as a user
// does it (Ctrl+A, Ctrl+V; in a cell F2 before and Enter after), each with the events it leaves
// handled (layout, painting, the notice): a text at the limit of 32,767 characters, which
// arrives whole, and a megabyte, which is refused whole. Prints the median of a number of rounds
// (the first argument) for each.
#include "application.h"
#include "main_form.h"
#include "press_timing.h"

#include <QApplication>
#include <QClipboard>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int DefaultRounds = 30;

struct TPaste {
    const char* Name;
    QString Text;
    bool IntoCell;
    bool Arrives; // else refused: the field or cell keeps its text
};

void Keys(QWindow* window, std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys) {
    for (const auto& [key, modifiers] : keys)
        QTest::keyClick(window, key, modifiers);
}

// The time in ms from the first key to the last event the paste left handled.
double TimePaste(TForm1& form, const TPaste& paste) {
    form.Edit1.SetText("3");
    form.StringGrid1.SetCell(1, 1, "5");
    QApplication::clipboard()->setText(paste.Text);
    auto* view = static_cast<QTableView*>(form.StringGrid1.Widget());
    if (paste.IntoCell) {
        view->setFocus();
        view->setCurrentIndex(view->model()->index(0, 0));
    } else {
        form.Edit1.Widget()->setFocus();
    }
    Settle();
    QWindow* window = form.Widget()->windowHandle();
    const auto start = std::chrono::steady_clock::now();
    if (paste.IntoCell)
        Keys(window, {{Qt::Key_F2, {}},
                      {Qt::Key_A, Qt::ControlModifier},
                      {Qt::Key_V, Qt::ControlModifier},
                      {Qt::Key_Return, {}}});
    else
        Keys(window, {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier}});
    HandlePendingEvents();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const std::string held = paste.IntoCell ? form.StringGrid1.Cells(1, 1) : form.Edit1.Text();
    const std::string expected =
        paste.Arrives ? paste.Text.toStdString() : (paste.IntoCell ? "5" : "3");
    if (held != expected) {
        std::fprintf(stderr, "%s: the text did not end as it should\n", paste.Name);
        std::exit(1);
    }
    return ms;
}

} // namespace

int main(int argc, char* argv[]) {
    UseOffscreenPlatform();
    TApplication application(argc, argv);
    const int rounds = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : DefaultRounds;
    TForm1 form;
    Open(form);
    const QString limit(32767, u'7');
    const QString megabyte(1 << 20, u'7');
    const TPaste pastes[] = {
        {"32,767 characters into a field", limit, false, true},
        {"32,767 characters into a cell", limit, true, true},
        {"a megabyte into a field, refused", megabyte, false, false},
        {"a megabyte into a cell, refused", megabyte, true, false},
    };
    for (const TPaste& paste : pastes) {
        std::vector<double> times;
        for (int round = 0; round < rounds; ++round)
            times.push_back(TimePaste(form, paste));
        std::printf("%-36s median %8.2f ms over %d rounds\n", paste.Name, Median(times), rounds);
    }
    return 0;
}
