// Whatever is pasted into rowsort's counts and cells, a press gives a result or the exact
// error report, and the window carries on. A text longer than a field holds is refused whole.
#include "hostile_texts.h"
#include "main_form.h"
#include "window_driver.h"

#include <gtest/gtest.h>

namespace {

class RowsortHostileInput : public TOpenWindowWithComma<TForm1> {
protected:
    // Builds a 3 x 3 matrix and orders it, with no error.
    void ExpectWorking() {
        PasteInto(form.Edit1, "3");
        PasteInto(form.Edit2, "3");
        Click(form.Button1);
        Click(form.Button2);
        EXPECT_TRUE(errors.Take().empty()) << "the window carries on";
        EXPECT_NE(form.StringGrid2.Cells(3, 3), "");
    }
};

TEST_F(RowsortHostileInput, EachCountGivesAMatrixOrTheExactMessage) {
    for (TEdit* field : {&form.Edit1, &form.Edit2}) {
        for (const THostileText& text : HostileTexts()) {
            SCOPED_TRACE(std::string(field == &form.Edit1 ? "N: " : "M: ") + text.Name);
            const std::string held = PasteHostile(*field, text);
            Click(form.Button1);
            const std::vector<std::string> reports = errors.Take();
            if (text.IsRefused || text.IsInteger)
                EXPECT_TRUE(reports.empty()) << Abbreviated(reports);
            else
                EXPECT_TRUE(reports == std::vector<std::string>{"'" + held +
                                                                "' is not a valid integer value."})
                    << Abbreviated(reports);
            ExpectWorking();
        }
    }
}

TEST_F(RowsortHostileInput, EachCellGivesAnOrderingOrTheExactMessage) {
    for (const THostileText& text : HostileTexts()) {
        SCOPED_TRACE(text.Name);
        PasteIntoCell(form.StringGrid1, 2, 2, "5");
        const std::string held = PasteHostileIntoCell(form.StringGrid1, 2, 2, text);
        Click(form.Button2);
        const std::vector<std::string> reports = errors.Take();
        if (text.IsRefused || text.IsReal)
            EXPECT_TRUE(reports.empty()) << Abbreviated(reports);
        else
            EXPECT_TRUE(
                reports ==
                std::vector<std::string>{"'" + held + "' is not a valid floating point value."})
                << Abbreviated(reports);
        ExpectWorking();
    }
}

} // namespace
