// Whatever is pasted into quadcheck's fields, a press replaces it and draws the square.
#include "hostile_texts.h"
#include "main_form.h"
#include "window_driver.h"

#include <gtest/gtest.h>

namespace {

using QuadcheckHostileInput = TOpenWindow<TForm1>;

TEST_F(QuadcheckHostileInput, EveryFieldIsReplacedByTheFixedSquare) {
    TEdit* const fields[] = {&form.Edit1, &form.Edit2, &form.Edit3, &form.Edit4,
                             &form.Edit5, &form.Edit6, &form.Edit7, &form.Edit8};
    // Each vertex is listed X before Y, going (10, 10), (-10, 10), (-10, -10), (10, -10). An entry
    // is compared with the field at the same index, so both arrays must keep the same order.
    const std::string square[] = {"10", "10", "-10", "10", "-10", "-10", "10", "-10"};
    for (std::size_t f = 0; f < std::size(fields); ++f) {
        for (const THostileText& text : HostileTexts()) {
            SCOPED_TRACE("Edit" + std::to_string(f + 1) + ": " + text.Name);
            PasteHostile(*fields[f], text);
            Click(form.Button1);
            EXPECT_EQ(fields[f]->Text(), square[f]);
            EXPECT_EQ(form.Label9.Caption(), "квадрат");
            // Pixel (200, 100) is the middle of the square, well clear of its outline, so red
            // there comes from the fill.
            EXPECT_EQ(form.Image1.Pixel(200, 100), clRed);
            EXPECT_TRUE(errors.Take().empty());
        }
    }
}

} // namespace
