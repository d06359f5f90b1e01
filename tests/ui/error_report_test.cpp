// Errors escaping a handler: caught in ui/, shown as the error report, the window carries on.
#include "qt/error_box.h"
#include "qt/text_rules.h"
#include "test_form.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include <stdexcept>

namespace {

// Lets errors escape from form handlers and checks what reaches the user. The ErrorReport tests
// put a TErrorRecorder in place of the form's reporter and compare the recorded title and text.
// The ErrorBox tests let the real box open: InspectModalBox takes one function that brings the box
// up and another that looks at it while it is open. The looking function mostly copies what it
// sees into locals, and the expectations run once InspectModalBox has returned.
TEST(ErrorReport, HandlerStopsAtTheFailingStepAndKeepsWhatItChanged) {
    TTestForm form;
    TErrorRecorder recorder;
    form.SetErrorReporter(recorder.Reporter());
    ShowActive(form);
    form.OnButton1 = [&] {
        form.Edit1.SetText("changed");
        throw TConvertError("'abc' is not a valid integer value");
        // Cannot be reached; if the text ever read "never", the handler would have gone on past
        // its error.
        form.Edit1.SetText("never");
    };
    Click(form.Button1);
    // ASSERT rather than EXPECT, as Reports[0] below must not be read from an empty list.
    ASSERT_EQ(recorder.Reports.size(), 1u);
    EXPECT_EQ(recorder.Reports[0].first, "ui_tests") << "the test program's name";
    // The thrown text has no full stop; the report adds one.
    EXPECT_EQ(recorder.Reports[0].second, "'abc' is not a valid integer value.");
    // Nothing is rolled back: what the handler did before the throw stays.
    EXPECT_EQ(form.Edit1.Text(), "changed");
    EXPECT_TRUE(form.Widget()->isVisible());

    form.OnButton1 = [&] { form.Edit1.SetText("again"); };
    Click(form.Button1);
    EXPECT_EQ(form.Edit1.Text(), "again") << "the window keeps working";
    // Still one report, the earlier one: a handler that succeeds adds none.
    EXPECT_EQ(recorder.Reports.size(), 1u);
}

TEST(ErrorReport, ReportsAnyErrorIncludingOnesFromTheCreationHandler) {
    // Text is the whole report expected. A full stop is added to "too long" but not doubled after
    // "Done.", and an empty message stays empty instead of becoming a lone stop. A thrown int
    // carries no message, so a fixed text takes its place.
    const struct {
        const char* Name;
        std::function<void()> Fail;
        std::string Text;
    } cases[] = {
        {"math fault", [] { RaiseOverflow(); }, "Floating point overflow."},
        {"message ending in a full stop", [] { throw TError("Done."); }, "Done."},
        {"empty message", [] { throw TError(""); }, ""},
        {"standard library error", [] { throw std::length_error("too long"); }, "too long."},
        {"not an exception class", [] { throw 42; }, "Unknown error."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestForm form;
        TErrorRecorder recorder;
        form.SetErrorReporter(recorder.Reporter());
        form.OnCreate = c.Fail;
        // The handler is set after the form is constructed, so it is run explicitly here. The
        // error must be caught inside this call, or it would end the test.
        form.RunCreationHandler();
        // Comparing with a list of one also rules out a second report of the same error.
        EXPECT_EQ(recorder.Take(), std::vector<std::string>{c.Text});
    }
}

// The real box: modal, critical icon, the text, one OK button; Ctrl+C copies title and text. A
// screen reader finds an alert named by the title, with the message once, as the label in it.
TEST(ErrorBox, IsAModalBoxWithOneOkButtonAndCopiesItsText) {
    TTestForm form;
    // A fatal failure inside a helper returns only from the helper; this wrapper makes it end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(ShowActive(form));
    // Emptied first, so that the text found later can only come from the box's Ctrl+C.
    QApplication::clipboard()->clear();
    // The flags start false, the roles as NoRole and the button count at 0, so a part that look
    // does not find fails its expectation instead of passing unseen.
    struct {
        bool ErrorBox = false;
        std::string Title;
        QAccessible::Role AlertRole = QAccessible::NoRole;
        std::string AlertName, AlertDescription;
        QAccessible::Role MessageRole = QAccessible::NoRole;
        std::string MessageName, Message;
        qsizetype Buttons = 0;
        QDialogButtonBox::StandardButtons StandardButtons;
        bool Icon = false;
        std::string Copied;
        bool ClosedByEnter = false;
    } seen;
    form.OnButton1 = [] { throw TConvertError("'x' is not a valid floating point value"); };
    const auto press = [&] { Click(form.Button1); };
    const auto look = [&](QWidget& box) {
        // A dynamic_cast of a pointer gives null for any other kind of box, so a wrong type is
        // recorded, not thrown.
        seen.ErrorBox = dynamic_cast<TErrorBox*>(&box) != nullptr;
        seen.Title = box.windowTitle().toStdString();
        if (QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&box)) {
            seen.AlertRole = alert->role();
            seen.AlertName = alert->text(QAccessible::Name).toStdString();
            seen.AlertDescription = alert->text(QAccessible::Description).toStdString();
        }
        if (auto* text = box.findChild<QPlainTextEdit*>()) {
            seen.Message = text->toPlainText().toStdString();
            if (QAccessibleInterface* message = QAccessible::queryAccessibleInterface(text)) {
                seen.MessageRole = message->role();
                seen.MessageName = message->text(QAccessible::Name).toStdString();
            }
        }
        if (const auto* buttons = box.findChild<QDialogButtonBox*>()) {
            seen.Buttons = buttons->buttons().size();
            seen.StandardButtons = buttons->standardButtons();
        }
        if (const auto* icon = box.findChild<QLabel*>())
            seen.Icon = !icon->pixmap().isNull();
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        seen.Copied = QApplication::clipboard()->text().toStdString();
        // Enter comes last because it closes the box; everything else has to be read while the box
        // is still open.
        QTest::keyClick(&box, Qt::Key_Return);
        seen.ClosedByEnter = !box.isVisible();
    };
    ASSERT_TRUE(InspectModalBox(press, look));
    const std::string message = "'x' is not a valid floating point value.";
    EXPECT_TRUE(seen.ErrorBox);
    EXPECT_EQ(seen.Title, "ui_tests");
    EXPECT_EQ(seen.AlertRole, QAccessible::AlertMessage);
    EXPECT_EQ(seen.AlertName, "ui_tests");
    // Empty on purpose: the message is already the name of the text inside, and a description
    // repeating it would have it read twice.
    EXPECT_EQ(seen.AlertDescription, "");
    EXPECT_EQ(seen.MessageRole, QAccessible::StaticText);
    EXPECT_EQ(seen.MessageName, message);
    EXPECT_EQ(seen.Message, message);
    EXPECT_EQ(seen.Buttons, 1);
    EXPECT_EQ(seen.StandardButtons, QDialogButtonBox::Ok);
    EXPECT_TRUE(seen.Icon) << "the critical icon";
    // The copied form is the title, an empty line, the message and a final line break.
    EXPECT_EQ(seen.Copied, "ui_tests\n\n" + message + "\n");
    EXPECT_TRUE(seen.ClosedByEnter) << "Enter pressed OK";
}

// The longest message a field can bring about: a field's 32,767 characters that are not a
// number. The box fits on the screen, shows the whole message, and Ctrl+C copies it.
TEST(ErrorBox, TheLongestMessageAFieldCanCauseFitsOnTheScreenWhole) {
    // One quote, 32,767 digits and the 31 characters after them make 32,799 characters in a single
    // unbroken line.
    const std::string message =
        "'" + std::string(MaxLength, '7') + "' is not a valid integer value.";
    QSize size, screen;
    std::string shown, copied;
    // Calls the box directly with no parent window, so this test needs no form.
    const auto open = [&] { ShowErrorBox("ui_tests", message, nullptr); };
    const auto look = [&](QWidget& box) {
        size = box.size();
        // The available geometry leaves out space the desktop reserves, such as panels, so the box
        // has to fit in what is really free.
        screen = box.screen()->availableGeometry().size();
        if (const auto* text = box.findChild<QPlainTextEdit*>())
            shown = text->toPlainText().toStdString();
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        copied = QApplication::clipboard()->text().toStdString();
    };
    ASSERT_TRUE(InspectModalBox(open, look));
    EXPECT_LE(size.width(), screen.width());
    EXPECT_LE(size.height(), screen.height());
    EXPECT_EQ(shown, message);
    EXPECT_EQ(copied, "ui_tests\n\n" + message + "\n");
}

TEST(ErrorBox, OpensCentredOverTheWindowWhosePressFailed) {
    TTestForm failing, active;
    failing.Widget()->move(20, 20);
    active.Widget()->move(150, 300);
    ASSERT_NO_FATAL_FAILURE(ShowActive(failing));
    // Shown second, so the active window is not the one whose button fails; a box that simply took
    // the active window as its parent would be found out.
    ASSERT_NO_FATAL_FAILURE(ShowActive(active));
    const QWidget* parent = nullptr;
    QPoint offset;
    const QScreen* screen = nullptr;
    failing.OnButton1 = [] { throw TConvertError("'x' is not a valid integer value"); };
    const auto press = [&] { Click(failing.Button1); };
    const auto look = [&](QWidget& box) {
        parent = box.parentWidget();
        // Both are top-level windows, so both geometries are in screen coordinates and the centres
        // can be subtracted directly.
        offset = box.geometry().center() - failing.Widget()->geometry().center();
        screen = box.screen();
    };
    ASSERT_TRUE(InspectModalBox(press, look));
    EXPECT_EQ(parent, failing.Widget());
    // Allows a pixel of rounding each way. The forms are placed 130 and 280 pixels apart, so a box
    // centred over the other one would be off by about 410.
    EXPECT_LE(offset.manhattanLength(), 2) << "centred over it";
    EXPECT_EQ(screen, failing.Widget()->screen());
}

} // namespace
