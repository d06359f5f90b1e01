// Where a notice goes beside a control: nearest free side, over no obstacle, inside the window.
#include "qt/notice.h"

#include <gtest/gtest.h>

namespace {

// A notice whose one line is 200 pixels wide and 20 tall, wrapping onto more lines when narrower.
constexpr int OneLine = 200;
// Rounds the number of lines up: 200 wide needs one line, 20 tall; 88 wide gives (200 + 87) / 88 =
// 3 lines, 60 tall. The width must not be 0.
int HeightForWidth(int width) { return 20 * ((OneLine + width - 1) / width); }
constexpr int Narrowest = 60;

TEST(NoticePlace, TheNearestFreeSideWithinTheWindow) {
    const QRect window(0, 0, 400, 300);
    // The expected places leave 2 pixels free: below a control at 10 that is 20 tall the notice
    // starts at 32, and right of one at 10 that is 100 wide, at 112. At the bottom of the window
    // 292 + 20 would pass 300, so the side is taken.
    const struct {
        const char* Name;
        QRect Near;
        QList<QRect> Obstacles;
        QRect Expected;
    } cases[] = {
        {"nothing in the way: below, level with the control's left edge",
         {10, 10, 100, 20},
         {},
         {10, 32, 200, 20}},
        {"near the right edge: below, moved left to stay inside",
         {300, 10, 90, 20},
         {},
         {200, 32, 200, 20}},
        {"a field below: to the right, level with the control's top",
         {10, 10, 100, 20},
         {{10, 35, 100, 20}},
         {112, 10, 200, 20}},
        {"a tall field below and a short one on the right: past the one on the right",
         {10, 10, 100, 20},
         {{10, 35, 100, 100}, {115, 5, 50, 30}},
         {167, 10, 200, 20}},
        {"little room on the right: wrapped narrower there, not covering the field below",
         {10, 10, 300, 20},
         {{0, 33, 310, 267}},
         {312, 10, 88, 60}},
        {"at the bottom of the window: beside the control",
         {10, 270, 100, 20},
         {},
         {112, 270, 200, 20}},
        {"hemmed in on every side: slid down past a column of fields",
         {10, 10, 50, 20},
         {{10, 35, 50, 20}, {10, 60, 50, 20}, {62, 0, 338, 100}},
         {10, 102, 200, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(NoticePlace(c.Near, window, c.Obstacles, OneLine, Narrowest, HeightForWidth),
                  c.Expected);
    }
}

TEST(NoticePlace, NoRoomAnywhereIsNull) {
    // The two fields take the full width and leave free the rows 25 to 29, five pixels against the
    // 20 of a single line, so no wrapping can help.
    const QRect window(0, 0, 120, 60);
    const QRect field(0, 0, 120, 25);
    const QRect other(0, 30, 120, 30);
    EXPECT_TRUE(
        NoticePlace(field, window, {field, other}, OneLine, Narrowest, HeightForWidth).isNull());
}

} // namespace
