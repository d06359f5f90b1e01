// Thousands of random actions on the sumtable window; the text box only ever grows, by whole
// result lines, and every paste arrives as the table of texts says or is refused whole.
#include "hostile_texts.h"
#include "main_form.h"
#include "monkey.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using SumtableMonkey = TOpenWindowWithComma<TForm1>;

THostileText RangeEnd(std::mt19937& rng) {
    if (Pick(rng, 4) == 0)
        return RandomFieldText(rng);
    return NumberText(std::to_string(Pick(rng, 40) - 5) + "," + std::to_string(Pick(rng, 10)),
                      false);
}

TEST_F(SumtableMonkey, RandomActionsOnlyEverAddWholeLines) {
    const std::regex line(R"(X=\S+   S=\S+      Y=\S+)");
    std::mt19937 rng(MonkeySeed());
    TActionClock clock;
    for (int action = 0; action < MonkeyActions(); ++action) {
        SCOPED_TRACE("action " + std::to_string(action));
        const int before = form.Memo1.Lines.Count();
        const std::string lastLine = before > 0 ? form.Memo1.Lines[before - 1] : "";
        if (Pick(rng, 3) < 2) {
            TEdit& field = Pick(rng, 2) ? form.Edit1 : form.Edit2;
            const THostileText text = RangeEnd(rng);
            clock.Run([&] { PasteHostile(field, text); });
            ASSERT_FALSE(HasFailure());
        } else {
            clock.Run([&] { Click(form.Button1); });
        }
        errors.Take();
        const int after = form.Memo1.Lines.Count();
        ASSERT_GE(after, before);
        if (before > 0) {
            ASSERT_EQ(form.Memo1.Lines[before - 1], lastLine) << "earlier lines stay as they were";
        }
        for (int k = before; k < after; ++k)
            ASSERT_TRUE(std::regex_match(form.Memo1.Lines[k], line)) << form.Memo1.Lines[k];
    }
    clock.Record();
}

} // namespace
