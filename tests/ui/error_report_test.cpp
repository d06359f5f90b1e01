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
#include <QTimer>
#include <QWindow>

#include <stdexcept>

namespace {

TEST(ErrorReport, HandlerStopsAtTheFailingStepAndKeepsWhatItChanged) {
    TTestForm form;
    TErrorRecorder recorder;
    form.SetErrorReporter(recorder.Reporter());
    ShowActive(form);
    form.OnButton1 = [&] {
        form.Edit1.SetText("changed");
        throw TConvertError("'abc' is not a valid integer value");
        form.Edit1.SetText("never");
    };
    Click(form.Button1);
    ASSERT_EQ(recorder.Reports.size(), 1u);
    EXPECT_EQ(recorder.Reports[0].first, "ui_tests") << "the test program's name";
    EXPECT_EQ(recorder.Reports[0].second, "'abc' is not a valid integer value.");
    EXPECT_EQ(form.Edit1.Text(), "changed");
    EXPECT_TRUE(form.Widget()->isVisible());

    form.OnButton1 = [&] { form.Edit1.SetText("again"); };
    Click(form.Button1);
    EXPECT_EQ(form.Edit1.Text(), "again") << "the window keeps working";
    EXPECT_EQ(recorder.Reports.size(), 1u);
}

TEST(ErrorReport, ReportsAnyErrorIncludingOnesFromTheCreationHandler) {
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
        form.RunCreationHandler();
        EXPECT_EQ(recorder.Take(), std::vector<std::string>{c.Text});
    }
}

// The real box: modal, critical icon, the text, one OK button; Ctrl+C copies title and text. A
// screen reader finds an alert named by the title, with the message once, as the label in it.
TEST(ErrorBox, IsAModalBoxWithOneOkButtonAndCopiesItsText) {
    TTestForm form;
    ShowActive(form);
    QApplication::clipboard()->clear();
    bool inspected = false;
    QTimer::singleShot(0, [&] {
        auto* box = dynamic_cast<TErrorBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        inspected = true;
        EXPECT_EQ(box->windowTitle(), "ui_tests");
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
        EXPECT_EQ(alert->text(QAccessible::Name), "ui_tests");
        EXPECT_EQ(alert->text(QAccessible::Description), "");
        QAccessibleInterface* message =
            QAccessible::queryAccessibleInterface(box->findChild<QPlainTextEdit*>());
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->role(), QAccessible::StaticText);
        EXPECT_EQ(message->text(QAccessible::Name), "'x' is not a valid floating point value.");
        EXPECT_EQ(box->findChild<QPlainTextEdit*>()->toPlainText(),
                  "'x' is not a valid floating point value.");
        const auto* buttons = box->findChild<QDialogButtonBox*>();
        EXPECT_EQ(buttons->buttons().size(), 1);
        EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok);
        EXPECT_FALSE(box->findChild<QLabel*>()->pixmap().isNull()) << "the critical icon";
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(),
                  "ui_tests\n\n'x' is not a valid floating point value.\n");
        QTest::keyClick(box, Qt::Key_Return);
    });
    form.OnButton1 = [] { throw TConvertError("'x' is not a valid floating point value"); };
    Click(form.Button1);
    EXPECT_TRUE(inspected);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Enter pressed OK";
}

// The longest message a field can bring about: a field's 32,767 characters that are not a
// number. The box fits on the screen, shows the whole message, and Ctrl+C copies it.
TEST(ErrorBox, TheLongestMessageAFieldCanCauseFitsOnTheScreenWhole) {
    const std::string message =
        "'" + std::string(MaxLength, '7') + "' is not a valid integer value.";
    bool inspected = false;
    QTimer::singleShot(0, [&] {
        auto* box = dynamic_cast<TErrorBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        inspected = true;
        const QRect screen = box->screen()->availableGeometry();
        EXPECT_LE(box->width(), screen.width());
        EXPECT_LE(box->height(), screen.height());
        EXPECT_EQ(box->findChild<QPlainTextEdit*>()->toPlainText().toStdString(), message);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "ui_tests\n\n" + message + "\n");
        box->accept();
    });
    ShowErrorBox("ui_tests", message, nullptr);
    EXPECT_TRUE(inspected);
}

TEST(ErrorBox, OpensCentredOverTheWindowWhosePressFailed) {
    TTestForm failing, active;
    failing.Widget()->move(20, 20);
    active.Widget()->move(150, 300);
    ShowActive(failing);
    ShowActive(active);
    bool inspected = false;
    QTimer::singleShot(0, [&] {
        auto* box = dynamic_cast<TErrorBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        inspected = true;
        EXPECT_EQ(box->parentWidget(), failing.Widget());
        const QPoint offset = box->geometry().center() - failing.Widget()->geometry().center();
        EXPECT_LE(offset.manhattanLength(), 2) << "centred over it";
        EXPECT_EQ(box->screen(), failing.Widget()->screen());
        box->accept();
    });
    failing.OnButton1 = [] { throw TConvertError("'x' is not a valid integer value"); };
    Click(failing.Button1);
    EXPECT_TRUE(inspected);
}

// Qt's own title bar offered minimise and maximise on the box. The box is its window's transient,
// and takes the focus back from the window it blocks (Qt's own doing, which the box relies on).
TEST(ErrorBox, OffersNoMinimiseOrMaximiseAndStaysWithItsWindow) {
    TTestForm form;
    ShowActive(form);
    bool inspected = false;
    QTimer::singleShot(0, [&] {
        auto* box = dynamic_cast<TErrorBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        inspected = true;
        const Qt::WindowFlags flags = box->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << "only the buttons named";
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(box->windowHandle()->transientParent(), form.Widget()->windowHandle());

        EXPECT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }))
            << "the box active";
        form.Widget()->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }))
            << "the box active again after its window took the focus";
        box->accept();
    });
    form.OnButton1 = [] { throw TConvertError("'x' is not a valid integer value"); };
    Click(form.Button1);
    EXPECT_TRUE(inspected);
}

} // namespace
