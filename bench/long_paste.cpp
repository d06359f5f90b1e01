// Times pasting long texts into rowsort as a user does it: into its N field (Ctrl+A, Ctrl+V),
// into a cell of its given matrix (F2, Ctrl+A, Ctrl+V, Enter) and into that matrix itself
// (Ctrl+V on its current cell), each with the events it leaves handled (layout, painting, the
// notice): a text at the limit of 32,767 characters, which arrives whole, a megabyte, which is
// refused whole, and a megabyte of tab-separated rows, of which the grid takes what it holds.
// Prints the median of a number of rounds (the first argument) for each.
#include "main_form.h"
#include "window_bench.h"

#include <QApplication>
#include <QClipboard>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

enum class TInto { Field, Cell, Grid };

struct TPaste {
    const char* Name;
    QString Text;
    TInto Into;
    std::string Held; // what the field, or the first cell of the grid, holds after it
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
    if (paste.Into == TInto::Field) {
        form.Edit1.Widget()->setFocus();
    } else {
        view->setFocus();
        view->setCurrentIndex(view->model()->index(0, 0));
    }
    Settle();
    QWindow* window = form.Widget()->windowHandle();
    const double ms = TimeStep([&paste, window] {
        switch (paste.Into) {
        case TInto::Field:
            Keys(window, {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier}});
            break;
        case TInto::Cell:
            Keys(window, {{Qt::Key_F2, {}},
                          {Qt::Key_A, Qt::ControlModifier},
                          {Qt::Key_V, Qt::ControlModifier},
                          {Qt::Key_Return, {}}});
            break;
        case TInto::Grid:
            Keys(window, {{Qt::Key_V, Qt::ControlModifier}});
            break;
        }
    });
    const std::string held =
        paste.Into == TInto::Field ? form.Edit1.Text() : form.StringGrid1.Cells(1, 1);
    if (held != paste.Held) {
        std::fprintf(stderr, "%s: the text did not end as it should\n", paste.Name);
        std::exit(1);
    }
    return ms;
}

} // namespace

int main(int argc, char* argv[]) {
    return WindowBench<TForm1>(argc, argv, 30, [](TForm1& form, int rounds) {
        const QString limit(32767, u'7');
        const QString megabyte(1 << 20, u'7');
        const QString rows = QString("1\t2\t3\t4\t5\t6\t7\t8\t9\n").repeated((1 << 20) / 18);
        const TPaste pastes[] = {
            {"32,767 characters into a field", limit, TInto::Field, limit.toStdString()},
            {"32,767 characters into a cell", limit, TInto::Cell, limit.toStdString()},
            {"a megabyte into a field, refused", megabyte, TInto::Field, "3"},
            {"a megabyte into a cell, refused", megabyte, TInto::Cell, "5"},
            {"a megabyte of rows into the grid", rows, TInto::Grid, "1"},
            {"a megabyte of rows into a cell", rows, TInto::Cell, "1"},
        };
        for (const TPaste& paste : pastes) {
            std::vector<double> times;
            for (int round = 0; round < rounds; ++round)
                times.push_back(TimePaste(form, paste));
            std::printf("%-36s median %8.2f ms over %d rounds\n", paste.Name, Median(times),
                        rounds);
        }
    });
}
