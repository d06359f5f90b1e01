// Labels, text box, picture area, buttons, the decimal separator's source, Qt's own texts and the
// program's icon.
#include "decimal_separator.h"
#include "qt/application_setup.h"
#include "screen_reader.h"
#include "test_form.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

namespace {

// Works the form's controls from both sides: a test sets something through a wrapper such as
// Label1 or Memo1 and reads the Qt widget behind it, or sends the widget clicks and keys and reads
// the wrapper or the handler's count. Tests that need focus or visibility call ShowActive first,
// and a press that Qt finishes later is awaited with qWaitFor. The decimal separator, the
// translations and the icon theme belong to the whole process, not to a form, so those tests
// depend on what is set before the check and for how long.
TEST(Label, SizesItselfToItsText) {
    TTestForm form;
    const int shortWidth = form.Label1.Widget()->width();
    form.Label1.SetCaption("a much longer caption than before");
    EXPECT_GT(form.Label1.Widget()->width(), shortWidth);
    // The form is not shown and no events are processed here, so the new size has to be in place
    // when SetCaption returns.
    EXPECT_EQ(form.Label1.Widget()->size(), form.Label1.Widget()->sizeHint());
    EXPECT_EQ(form.Label1.Caption(), "a much longer caption than before");
}

TEST(Memo, AddAppendsWholeLinesAndClearEmpties) {
    TTestForm form;
    EXPECT_EQ(form.Memo1.Text(), "Memo1");
    form.Memo1.Clear();
    // An empty QTextDocument still has one block, so the count of lines cannot simply be the count
    // of blocks.
    EXPECT_EQ(form.Memo1.Lines.Count(), 0);
    form.Memo1.Lines.Add("first");
    form.Memo1.Lines.Add("");
    form.Memo1.Lines.Add("third line");
    EXPECT_EQ(form.Memo1.Lines.Count(), 3);
    EXPECT_EQ(form.Memo1.Lines[2], "third line");
    // Breaks stand between lines only: three lines give two breaks, and the empty second line
    // makes them adjacent.
    EXPECT_EQ(form.Memo1.Text(), "first\n\nthird line");
}

TEST(Memo, WrapsLongLinesWithAVerticalScrollBarAndIsEditable) {
    TTestForm form;
    ShowActive(form);
    auto* edit = static_cast<QPlainTextEdit*>(form.Memo1.Widget());
    // The memo holds only "Memo1" at this point, so a bar that appeared on demand would still be
    // hidden.
    EXPECT_TRUE(edit->verticalScrollBar()->isVisible()) << "shown while the text fits";

    std::string words;
    for (int i = 0; i < 40; ++i)
        words += "word ";
    form.Memo1.Clear();
    form.Memo1.Lines.Add(words);
    QCoreApplication::processEvents();
    // The 40 words were added as one line and so form one block; lineCount counts the rows that
    // block is laid out in.
    EXPECT_GT(edit->document()->firstBlock().lineCount(), 1) << "a 200-character line wraps";
    EXPECT_FALSE(edit->horizontalScrollBar()->isVisible());

    edit->setFocus();
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, "typed");
    EXPECT_EQ(form.Memo1.Lines[0], words + "typed");
}

TEST(Image, CreatesItsBitmapAtItsOwnSizeOnFirstUseOfTheCanvas) {
    TTestForm form;
    EXPECT_FALSE(form.Image1.HasPicture());
    // The result is dropped on purpose: asking for the canvas is enough to create the bitmap, with
    // nothing drawn.
    form.Image1.Canvas();
    EXPECT_TRUE(form.Image1.HasPicture());
    EXPECT_EQ(form.Image1.PictureWidth(), 50);
    EXPECT_EQ(form.Image1.PictureHeight(), 40);
}

TEST(Image, PolygonFillsWithTheBrushOutlinesWithTheOnePixelPenAndClips) {
    TTestForm form;
    TCanvas& canvas = form.Image1.Canvas();
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clRed;
    canvas.Polygon({{10, 5}, {10, 25}, {30, 25}, {30, 5}});
    // The points lie on both sides of the border, and both end coordinates belong to the shape.
    // Along x, 9 is white, 10 black and 11 red; at the far side 29 is red, 30 black and 31 white.
    const struct {
        const char* Name;
        int X, Y;
        TColor Color;
    } pixels[] = {
        {"outside left", 9, 15, clWhite},     {"outside right", 31, 15, clWhite},
        {"outside above", 20, 4, clWhite},    {"outside below", 20, 26, clWhite},
        {"top left corner", 10, 5, clBlack},  {"bottom right corner", 30, 25, clBlack},
        {"left edge", 10, 15, clBlack},       {"right edge", 30, 15, clBlack},
        {"top edge", 20, 5, clBlack},         {"bottom edge", 20, 25, clBlack},
        {"inside near corner", 11, 6, clRed}, {"inside far corner", 29, 24, clRed},
    };
    for (const auto& p : pixels) {
        SCOPED_TRACE(p.Name);
        EXPECT_EQ(form.Image1.Pixel(p.X, p.Y), p.Color);
    }
    // With a white pen, an outline wrongly pulled in to the bitmap's edge would show up against
    // the green fill.
    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = 0x00FF00;
    canvas.Polygon({{-100, -100}, {-100, 1000}, {1000, 1000}, {1000, -100}});
    EXPECT_EQ(form.Image1.Pixel(0, 0), 0x00FF00) << "clipped to the bitmap and filled";
    // The last pixel of the 50 by 40 bitmap; with (0, 0) it shows the fill reaching opposite
    // corners.
    EXPECT_EQ(form.Image1.Pixel(49, 39), 0x00FF00);
}

TEST(CloseButton, ShowsCloseWithItsMnemonicAndClosesTheWindow) {
    TTestForm form;
    EXPECT_EQ(form.BitBtn1.Caption(), "&Close");
    EXPECT_FALSE(static_cast<QPushButton*>(form.BitBtn1.Widget())->icon().isNull());
    ShowActive(form);
    Click(form.BitBtn1);
    EXPECT_FALSE(form.Widget()->isVisible());

    // The first form is closed by now, so the mnemonic needs a window of its own.
    TTestForm other;
    ShowActive(other);
    // The key goes to the edit field, not to the button, so only the mnemonic can bring about the
    // close.
    PressKey(other.Edit1, Qt::Key_C, Qt::AltModifier);
    // A mnemonic presses the button the way a click does, after a short visible press.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !other.Widget()->isVisible(); }))
        << "waited 5 s for Alt+C to press the close button";
}

TEST(Button, EnterKeypadEnterAndSpacePressTheFocusedButton) {
    const struct {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers With;
    } keys[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Space", Qt::Key_Space, Qt::NoModifier},
    };
    for (const auto& key : keys) {
        SCOPED_TRACE(key.Name);
        // A new form for each key, since the close button ends each round by closing the window.
        TTestForm form;
        int presses = 0;
        form.OnButton1 = [&] { ++presses; };
        ShowActive(form);
        form.Button1.Widget()->setFocus();
        PressKey(form.Button1, key.Key, key.With);
        // Exactly one: a key handled both on press and on release would count two.
        EXPECT_EQ(presses, 1);

        form.BitBtn1.Widget()->setFocus();
        PressKey(form.BitBtn1, key.Key, key.With);
        EXPECT_FALSE(form.Widget()->isVisible()) << "the close button closes the window";
    }
}

// Qt keeps the mouse and keys from a window behind a modal box, and a screen reader's press
// action must not reach past it either: a second box would open on the first.
TEST(Button, CannotBePressedThroughAScreenReaderWhileAModalBoxIsOpen) {
    TTestForm form;
    int presses = 0;
    form.OnButton1 = [&] { ++presses; };
    ShowActive(form);
    // Fetched before the box opens and used again after it is gone, so both presses go through the
    // same interface.
    QAccessibleActionInterface* actions = Accessible(form.Button1)->actionInterface();
    ASSERT_NE(actions, nullptr);
    {
        QDialog box(form.Widget());
        box.setModal(true);
        // show returns at once, whereas exec would hold the test here until the box was closed.
        box.show();
        // Qt presses a button for a screen reader as a click shown for a moment. The button's
        // clicked reaches the window's handler first, as it was connected first, so once this
        // one has heard it the press has been handled.
        bool clicked = false;
        // With the box as context the connection ends when the box is destroyed, so the later
        // press does not write to a clicked that no longer exists.
        QObject::connect(static_cast<QPushButton*>(form.Button1.Widget()), &QPushButton::clicked,
                         &box, [&] { clicked = true; });
        actions->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_TRUE(QTest::qWaitFor([&] { return clicked; }))
            << "waited 5 s for the screen reader's press to reach the button";
        EXPECT_EQ(presses, 0) << "pressed behind the modal box";
    }
    // The same action now has to count, which shows that the zero above came from the box and not
    // from an action that does nothing.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return presses == 1; }))
        << "waited 5 s for the press once the box is gone";
}

TEST(DecimalSeparator, IsTakenFromTheLocaleAgainOnALocaleChange) {
    const std::string system = QLocale::system().decimalPoint().toStdString();
    // A stand-out value: if the event changed nothing, "#" would remain and differ from the
    // system's decimal point.
    SetDecimalSeparator("#");
    QEvent change(QEvent::LocaleChange);
    // sendEvent delivers before it returns, so the separator can be checked on the next line
    // without waiting.
    QApplication::sendEvent(qApp, &change);
    EXPECT_EQ(DecimalSeparator(), system);
}

// The Russian texts are those of Qt's qtbase_ru.qm, as Debian's qt6-translations-l10n has them.
TEST(QtTexts, FollowTheUsersLanguageWhileTheProgramsOwnTextsStay) {
    const std::unique_ptr<QObject> russian =
        TranslateQtTexts(QLocale(QLocale::Russian, QLocale::Russia));
    ASSERT_NE(russian, nullptr) << "Qt's Russian translations are not installed";
    TTestForm form;
    ShowActive(form);
    QMenu* menu = OpenContextMenu(form.Edit1.Widget(), form.Edit1.Widget()->rect().center());
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        // Qt may put an entry's shortcut after a tab, as in "Cu&t\tCtrl+X"; only the part before
        // the tab is compared.
        if (!action->isSeparator())
            entries << action->text().section(u'\t', 0, 0);
    }
    menu->close();
    EXPECT_EQ(entries, QStringList({"&Отменить действие", "&Повторить действие", "&Вырезать",
                                    "&Копировать", "В&ставить", "Удалить", "Выделить всё"}));
    EXPECT_EQ(form.BitBtn1.Caption(), "&Close");
}

// A desktop icon theme with a red icon for "numwin-test", and a program's own copy in blue.
TEST(ProgramIcon, IsTheIconThemesWhereItHasOneElseTheProgramsOwnCopy) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir root(folder.path());
    ASSERT_TRUE(root.mkpath("test-theme/48x48/apps") && root.mkpath("own"));
    QFile index(root.filePath("test-theme/index.theme"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=test-theme\nDirectories=48x48/apps\n\n"
                "[48x48/apps]\nSize=48\nType=Fixed\n");
    // Closing writes out the buffered text, so the index is complete on disk before the theme is
    // looked up.
    index.close();
    QImage icon(48, 48, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    ASSERT_TRUE(icon.save(root.filePath("test-theme/48x48/apps/numwin-test.png")));
    icon.fill(Qt::blue);
    ASSERT_TRUE(icon.save(root.filePath("own/48.png")));

    // These settings outlast the test, so they are saved here and put back at the end. The checks
    // in between are EXPECT, not ASSERT, because an early return would skip the restoring.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    QIcon::setThemeSearchPaths({root.path()});
    QIcon::setThemeName("test-theme");
    // Samples the centre of the 48-pixel icon. A missing icon gives an invalid colour, which
    // equals neither red nor blue.
    const auto colour = [](const QIcon& shown) {
        return shown.pixmap(48).toImage().pixelColor(24, 24);
    };
    // Both the theme and the program's folder could serve here, so red shows that the theme comes
    // first. The next name is not in the theme and falls back to blue.
    EXPECT_EQ(colour(ProgramIcon("numwin-test", root.filePath("own"))), QColor(Qt::red));
    EXPECT_EQ(colour(ProgramIcon("numwin-other", root.filePath("own"))), QColor(Qt::blue));
    EXPECT_TRUE(ProgramIcon("numwin-other", root.filePath("none")).isNull()) << "no icon at all";
    QIcon::setThemeName(theme);
    QIcon::setThemeSearchPaths(searchPaths);
}

} // namespace
