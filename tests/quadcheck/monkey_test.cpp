// Thousands of random actions on the quadcheck window; every press leaves the same fields and
// the same picture, and every paste keeps the rule for long texts.
#include "hostile_texts.h"
#include "main_form.h"
#include "monkey.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using QuadcheckMonkey = TOpenWindow<TForm1>;

// Every fifth pixel of the picture, row by row.
std::vector<TColor> PictureSample(const TImage& image) {
    std::vector<TColor> sample;
    for (int y = 0; y < image.PictureHeight(); y += 5)
        for (int x = 0; x < image.PictureWidth(); x += 5)
            sample.push_back(image.Pixel(x, y));
    return sample;
}

TEST_F(QuadcheckMonkey, EveryPressLeavesTheSameFieldsAndPicture) {
    TEdit* const fields[] = {&form.Edit1, &form.Edit2, &form.Edit3, &form.Edit4,
                             &form.Edit5, &form.Edit6, &form.Edit7, &form.Edit8};
    const auto texts = [&] {
        std::array<std::string, 8> held;
        for (std::size_t f = 0; f < held.size(); ++f)
            held[f] = fields[f]->Text();
        return held;
    };
    Click(form.Button1);
    const std::array<std::string, 8> square = texts();
    const std::vector<TColor> picture = PictureSample(form.Image1);

    std::mt19937 rng(MonkeySeed());
    TActionClock clock;
    for (int action = 0; action < MonkeyActions(); ++action) {
        SCOPED_TRACE("action " + std::to_string(action));
        if (Pick(rng, 3) == 0) {
            clock.Run([&] { Click(form.Button1); });
            ASSERT_EQ(texts(), square);
            ASSERT_EQ(PictureSample(form.Image1), picture);
            ASSERT_EQ(form.Label9.Caption(), "квадрат");
        } else {
            TEdit& field = *fields[Pick(rng, 8)];
            const std::string text = RandomFieldText(rng);
            ::testing::AssertionResult pasted = ::testing::AssertionSuccess();
            clock.Run([&] { pasted = PasteFollowsTheLengthRule(field, text); });
            ASSERT_TRUE(pasted);
        }
        ASSERT_TRUE(errors.Take().empty());
    }
    clock.Record();
}

} // namespace
