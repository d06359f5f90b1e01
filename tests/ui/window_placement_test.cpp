// A main window opens wholly on its screen, moved the least from its layout's position, its size
// as laid out.
#include "form.h"
#include "qt/window_placement.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Worked through for the far edges: a frame at 673 and 418 wide ends at 1091, which is 67 past an
// area 1024 wide, so it moves to 606. In the 640 by 480 area a frame 675 wide cannot fit, so its
// left goes to 0, while its top still moves the least: 156 + 412 is 88 too far, giving 68.
TEST(WindowPlacement, AFrameThatDoesNotFitMovesTheLeastOrStartsWhereTheAreaStarts) {
    const QRect wxga(0, 0, 1280, 800);
    const QRect xga(0, 0, 1024, 768);
    const QRect vga(0, 0, 640, 480);
    const struct {
        const char* Name;
        QRect Frame, Available;
        QPoint Placed;
    } cases[] = {
        {"fits: stays", {673, 230, 418, 357}, wxga, {673, 230}},
        {"fits to the pixel: stays", {606, 411, 418, 357}, xga, {606, 411}},
        {"past the right edge: moves left by the overhang", {673, 230, 418, 357}, xga, {606, 230}},
        {"past both far edges", {673, 230, 418, 357}, vga, {222, 123}},
        {"before the near edges", {-30, -5, 418, 357}, vga, {0, 0}},
        {"wider than the area: starts where it starts", {261, 156, 675, 412}, vga, {0, 68}},
        {"as wide as the area", {10, 20, 640, 300}, vga, {0, 20}},
        {"larger both ways", {300, 200, 2000, 1000}, vga, {0, 0}},
        {"an area off the origin, below a panel",
         {1500, 10, 400, 300},
         {1280, 30, 1024, 738},
         {1500, 30}},
        {"an area left of the origin", {-100, 100, 400, 300}, {-1024, 0, 1024, 768}, {-400, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QRect placed = FittedOnScreen(c.Frame, c.Available);
        // Position and size are checked apart, so that a frame shrunk to fit fails even when its
        // corner is right.
        EXPECT_EQ(placed.topLeft(), c.Placed);
        EXPECT_EQ(placed.size(), c.Frame.size());
    }
}

TEST(WindowPlacement, AWindowLaidOutPastTheScreenOpensWhollyOnItAtItsSize) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Only about 100 by 50 pixels of the window would lie on the screen here, so it has to move
    // along both axes.
    TForm form({.Caption = "Placed",
                .Left = available.right() - 100,
                .Top = available.bottom() - 50,
                .Width = 418,
                .Height = 357,
                .Color = clBtnFace,
                .Font = {}});
    const QSize laidOut = form.Widget()->size();
    // The frame is known once the window is on screen.
    ShowActive(form);
    // The frame includes the title bar and borders, which size() leaves out.
    const QRect frame = form.Widget()->frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << "the frame lies on the screen";
    EXPECT_EQ(form.Widget()->size(), laidOut);
    // A window pushed back from the right and bottom edges by just its overhang ends with its
    // corner on the area's corner.
    EXPECT_EQ(frame.bottomRight(), available.bottomRight()) << "moved no more than it must";
}

} // namespace
