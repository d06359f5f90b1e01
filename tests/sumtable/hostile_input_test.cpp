// Whatever is pasted into sumtable's fields, a press gives lines or the exact error report; a
// text longer than a field holds is refused whole.
#include "hostile_texts.h"
#include "main_form.h"
#include "window_driver.h"

#include <gtest/gtest.h>

namespace {

using SumtableHostileInput = TOpenWindowWithComma<TForm1>;

// Faults that come from computing with numbers that did read, as opposed to the message for text
// that does not.
bool IsFault(const std::string& report) {
    return report == "Floating point overflow." || report == "Floating point division by zero." ||
           report == "Invalid floating point operation.";
}

TEST_F(SumtableHostileInput, EachFieldGivesLinesOrTheExactMessageAndTheWindowCarriesOn) {
    const struct {
        const char* Name;
        TEdit& Field;
        const char* Default;
    } fields[] = {{"Xn", form.Edit1, "0,1"}, {"Xk", form.Edit2, "1"}};
    for (const auto& field : fields) {
        for (const THostileText& text : HostileTexts()) {
            SCOPED_TRACE(std::string(field.Name) + ": " + text.Name);
            // The message quotes what the field holds after the paste, which need not be the
            // pasted text, so the held text is kept for the comparison.
            const std::string held = PasteHostile(field.Field, text);
            const int before = form.Memo1.Lines.Count();
            Click(form.Button1);
            const std::vector<std::string> reports = errors.Take();
            // A refused paste leaves the default in the field, so here too the press has a number
            // to read and only a calculation may fail.
            if (text.IsRefused || text.IsReal) {
                EXPECT_TRUE(reports.empty() || (reports.size() == 1 && IsFault(reports[0])))
                    << Abbreviated(reports);
            } else {
                EXPECT_TRUE(
                    reports ==
                    std::vector<std::string>{"'" + held + "' is not a valid floating point value."})
                    << Abbreviated(reports);
                EXPECT_EQ(form.Memo1.Lines.Count(), before);
            }

            // Puts a good value back, so that the next text is tried against a valid field. From
            // 0,1 to 1 in steps of 0,09 makes eleven lines.
            PasteInto(field.Field, field.Default);
            const int lines = form.Memo1.Lines.Count();
            Click(form.Button1);
            EXPECT_EQ(form.Memo1.Lines.Count(), lines + 11) << "the window carries on";
            EXPECT_TRUE(errors.Take().empty());
        }
    }
}

} // namespace
