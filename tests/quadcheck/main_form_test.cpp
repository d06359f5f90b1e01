// The quadcheck window driven as a user drives it.
#include "main_form.h"
#include "screen_reader.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <array>

namespace {

class QuadcheckWindow : public TOpenWindow<TForm1> {
protected:
    // Keeps the order X1, Y1, X2, Y2 and so on, so that the result compares directly with Square.
    std::array<std::string, 8> Fields() const {
        return {form.Edit1.Text(), form.Edit2.Text(), form.Edit3.Text(), form.Edit4.Text(),
                form.Edit5.Text(), form.Edit6.Text(), form.Edit7.Text(), form.Edit8.Text()};
    }

    // After every press: white around, a red square outlined in black from (100, 0) to (300, 200).
    void ExpectTheSquare() const {
        // The left edge is pinned from both sides: X 99 is white, 100 black and 101 red, which
        // makes the outline one pixel wide there. The top side lies on the picture's first row, so
        // there is no point above it to check.
        const struct {
            const char* Name;
            int X, Y;
            TColor Color;
        } pixels[] = {
            {"top left corner", 100, 0, clBlack},
            {"bottom right corner", 300, 200, clBlack},
            {"top right corner", 300, 0, clBlack},
            {"bottom left corner", 100, 200, clBlack},
            {"left side", 100, 100, clBlack},
            {"bottom side", 200, 200, clBlack},
            {"inside", 200, 100, clRed},
            {"inside by the corner", 101, 1, clRed},
            {"inside by the far corner", 299, 199, clRed},
            {"left of it", 99, 100, clWhite},
            {"right of it", 301, 100, clWhite},
            {"below it", 200, 201, clWhite},
            {"far corner of the picture", 520, 360, clWhite},
        };
        for (const auto& p : pixels) {
            SCOPED_TRACE(p.Name);
            EXPECT_EQ(form.Image1.Pixel(p.X, p.Y), p.Color);
        }
    }
};

// Vertices (10, 10), (-10, 10), (-10, -10) and (10, -10), flattened in field order.
const std::array<std::string, 8> Square = {"10", "10", "-10", "10", "-10", "-10", "10", "-10"};

TEST_F(QuadcheckWindow, BeforeTheFirstPressThereIsNoPicture) {
    EXPECT_EQ(form.Caption(), "Form1");
    EXPECT_FALSE(form.Image1.HasPicture());
    EXPECT_EQ(form.Label9.Caption(), "Label9");
    EXPECT_EQ(form.Label10.Caption(), "Label10");
    EXPECT_EQ(form.Label11.Caption(), "Label11");
    // The value-initialised array holds eight empty strings. The outer parentheses are needed
    // because the macro would otherwise split its arguments at the comma inside the template
    // brackets.
    EXPECT_EQ(Fields(), (std::array<std::string, 8>{}));
}

TEST_F(QuadcheckWindow, EveryPressFillsTheSquareNamesItAndDrawsIt) {
    // The second round presses with the fields already filled and a picture already drawn, so
    // nothing left from the first press may change the outcome.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        Click(form.Button1);
        // Announcements add up over the test: the count constructor expects one copy of the text
        // after the first press and two after the second.
        EXPECT_EQ(announced, std::vector<std::string>(press, "Готово: квадрат."));
        EXPECT_EQ(Fields(), Square);
        EXPECT_EQ(form.Label9.Caption(), "квадрат");
        EXPECT_EQ(form.Label10.Caption(), "Label10");
        EXPECT_EQ(form.Label11.Caption(), "Label11");
        // Indexes start at 0, so with this width and the height below, pixel (520, 360) in
        // ExpectTheSquare is the last one of the picture.
        EXPECT_EQ(form.Image1.PictureWidth(), 521);
        EXPECT_EQ(form.Image1.PictureHeight(), 361);
        ExpectTheSquare();
    }
    // Read once after the loop, so it covers both presses.
    EXPECT_TRUE(errors.Reports.empty());
}

TEST_F(QuadcheckWindow, TypedCoordinatesAreReplaced) {
    // Text that is no number, a number too large for a 32-bit int and an empty text: the press
    // must overwrite them without reporting an error. The other five fields are still empty from
    // the start.
    FillInAndPress({{&form.Edit1, "abc"}, {&form.Edit6, "99999999999"}, {&form.Edit8, ""}},
                   form.Button1);
    EXPECT_EQ(Fields(), Square);
    ExpectTheSquare();
    EXPECT_TRUE(errors.Reports.empty());
}

TEST_F(QuadcheckWindow, ScreenReadersNameEachFieldByItsLabelAndThePictureByWhatItShows) {
    ExpectFrameNamed(form, "Form1");
    // The X labels stand in one column and the Y labels in the next, beside fields taken in
    // pairs: Label2 labels Edit3, Label5 labels Edit2.
    ExpectFieldsNamedByLabels({{&form.Edit1, "X1"},
                               {&form.Edit2, "Y1"},
                               {&form.Edit3, "X2"},
                               {&form.Edit4, "Y2"},
                               {&form.Edit5, "X3"},
                               {&form.Edit6, "Y3"},
                               {&form.Edit7, "X4"},
                               {&form.Edit8, "Y4"}});

    // The same interface pointer is read again after the press, so the name has to follow the
    // picture's current state rather than the one at the time of the lookup.
    const QAccessibleInterface* picture = Accessible(form.Image1);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(Name(picture), "нет рисунка");
    Click(form.Button1);
    EXPECT_EQ(Name(picture), "квадрат");
}

// A paste a field refuses is told beside it, over none of the other fields or the button.
TEST_F(QuadcheckWindow, ARefusedPasteIsToldBesideItsFieldOverNoOtherControl) {
    for (const TEdit* field : {&form.Edit1, &form.Edit2, &form.Edit3, &form.Edit4, &form.Edit5,
                               &form.Edit6, &form.Edit7, &form.Edit8}) {
        SCOPED_TRACE(field->Widget()->accessibleName().toStdString());
        // The line break is what gets this text refused; the returned string is the notice shown
        // to the user.
        EXPECT_EQ(PasteInto(*field, "1\n2"), "Not inserted: a field holds one line.");
        ExpectNoticeBeside(form, *field);
    }
}

TEST_F(QuadcheckWindow, TabWalksTheEightFieldsAndTheButton) {
    ExpectTabCycle({&form.Edit1, &form.Edit2, &form.Edit3, &form.Edit4, &form.Edit5, &form.Edit6,
                    &form.Edit7, &form.Edit8, &form.Button1});
}

} // namespace
