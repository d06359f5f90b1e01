// The line edit of every field and cell: Qt's own, holding up to 32,767 characters. Whichever way
// a longer text comes, it is refused whole, the text stays as it was, and the user is told.
#include "decimal_separator.h"
#include "qt/application_setup.h"
#include "qt/notice.h"
#include "qt/text_rules.h"
#include "test_form.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const QString Refused = "Not inserted: the text would be longer than 32767 characters.";

// One way a text reaches a line edit, as a user brings it.
struct TInsertion {
    const char* Name;
    std::function<void(QLineEdit*, const QString&)> Insert;
    // Qt's offscreen platform makes a menu the active window, and a cell's editor closes when
    // its window is no longer active; on a desktop a menu is not activated, so the whole-program
    // check under X covers the context menu in a cell.
    bool OffscreenInCells = true;
    // A paste drops one final line break, and in a cell hands a block of cells to the grid; an
    // input method's commit, like typing, is taken as it is or not at all.
    bool Paste = true;
};

void PasteWithKeys(QLineEdit* edit, const QString& text, Qt::Key key, Qt::KeyboardModifiers with) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, key, with);
}

void PasteFromTheContextMenu(QLineEdit* edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    ChooseFromContextMenu(edit, edit->rect().center(), "&Paste");
}

// Drags text over the end of edit and drops it there; whether the drop was accepted.
bool Drop(QLineEdit* edit, const QString& text, Qt::DropAction action) {
    return DropText(edit, QPoint(edit->width() - 2, edit->height() / 2), text, action);
}

void DropFromAnotherProgram(QLineEdit* edit, const QString& text) {
    Drop(edit, text, Qt::CopyAction);
}

void CommitFromAnInputMethod(QLineEdit* edit, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(edit, &commit);
}

// The ways a user pastes that the offscreen platform has; a middle click needs the X selection,
// which the whole-program check under X covers.
const std::vector<TInsertion> Pastes{
    {"Ctrl+V",
     [](QLineEdit* edit, const QString& text) {
         PasteWithKeys(edit, text, Qt::Key_V, Qt::ControlModifier);
     }},
    {"Shift+Insert",
     [](QLineEdit* edit, const QString& text) {
         PasteWithKeys(edit, text, Qt::Key_Insert, Qt::ShiftModifier);
     }},
    {"the context menu's Paste", PasteFromTheContextMenu, false},
    {"a drop from another program", DropFromAnotherProgram},
};

// An insertion at the caret as voice control or a screen reader asks for it, through AT-SPI's
// EditableText.
void InsertThroughAssistiveTechnology(QLineEdit* edit, const QString& text) {
    QAccessibleEditableTextInterface* editable =
        QAccessible::queryAccessibleInterface(edit)->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->insertText(edit->cursorPosition(), text);
}

// The ways a line break can come: the pastes, an input method and assistive technology; typed
// keys bring none.
const std::vector<TInsertion> LineBreakWays = [] {
    std::vector<TInsertion> all = Pastes;
    all.push_back({"an input-method commit", CommitFromAnInputMethod, true, false});
    all.push_back({"assistive technology", InsertThroughAssistiveTechnology});
    return all;
}();

const std::vector<TInsertion> Insertions = [] {
    std::vector<TInsertion> all{
        {"typing", [](QLineEdit* edit, const QString& text) { QTest::keyClicks(edit, text); }, true,
         false}};
    all.insert(all.end(), LineBreakWays.begin(), LineBreakWays.end());
    return all;
}();

// Takes a notice down at once, as the next key pressed in the window would.
void HideNotice() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (TNotice* notice : window->findChildren<TNotice*>())
            notice->hide();
    }
}

class LineEdit : public ::testing::Test {
protected:
    // Edit1, focused in the active window, holding text with the caret at its end.
    QLineEdit* Field(const QString& text) {
        ShowActive(form);
        auto* edit = static_cast<QLineEdit*>(form.Edit1.Widget());
        form.Edit1.SetText(text.toStdString());
        edit->clearFocus();
        edit->setFocus();
        return edit;
    }

    // The editor of cell (1, 1) in the active window, opened with F2 on the text, with the caret
    // at its end.
    QLineEdit* Cell(const QString& text) {
        ShowActive(form);
        form.Grid1.SetCell(1, 1, text.toStdString());
        auto* view = static_cast<QTableView*>(form.Grid1.Widget());
        view->setFocus();
        view->setCurrentIndex(view->model()->index(0, 0));
        PressKey(form.Grid1, Qt::Key_F2);
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (edit)
            edit->end(false);
        return edit;
    }

    TTestForm form;
};

TEST_F(LineEdit, EveryWayInAFieldOrCellTakesTheTextUpToTheLimitAndRefusesOnePastItWhole) {
    const QString full = QString(TextLimit - 1, u'7') + "8";
    for (const TInsertion& insertion : Insertions) {
        for (const bool inCell : {false, true}) {
            if (inCell && !insertion.OffscreenInCells)
                continue;
            SCOPED_TRACE(std::string(insertion.Name) + (inCell ? ", in a cell" : ", in a field"));
            const QString start(TextLimit - 1, u'7');
            QLineEdit* edit = inCell ? Cell(start) : Field(start);
            ASSERT_NE(edit, nullptr);
            insertion.Insert(edit, "8");
            EXPECT_EQ(edit->text(), full) << "the last character that fits arrives";
            EXPECT_EQ(ShownNotice(), "");

            insertion.Insert(edit, "9");
            EXPECT_EQ(edit->text(), full) << "one past the limit is refused";
            EXPECT_EQ(QString::fromStdString(ShownNotice()), Refused);
            if (inCell) {
                PressKey(form.Grid1, Qt::Key_Return);
                EXPECT_EQ(form.Grid1.Cells(1, 1), full.toStdString()) << "Enter still commits";
            }
        }
    }
}

// A field or cell holds one line: a paste that still has a line break once its single final one
// is dropped is refused whole and told, and so is an input method's commit with any line break;
// in a cell, pasted text with tabs or inner line breaks is a block of cells, which the grid
// takes.
TEST_F(LineEdit, APasteDropsOneFinalLineBreakAndAnyOtherLineBreakIsRefused) {
    const QString severalLines = "Not inserted: a field holds one line.";
    const struct {
        const char* Name;
        QString Pasted;
        QString Arrives; // by a paste; null: refused
        bool OneCell;    // a cell's editor pastes it itself; a block of cells goes to the grid
        // Whether to commit it with an input method too: not where its line break, which counts
        // like any character in a commit, takes it past the limit (the first test's refusal).
        bool AlsoCommitted = true;
    } pastes[] = {
        {"a terminal's line break", "0,5\n", "0,5", true},
        {"a line break as some spreadsheets write it", "0,5\r\n", "0,5", true},
        {"a line break alone", "\n", "", true},
        {"no line break", "0,5", "0,5", true},
        {"two line breaks", "0,5\n\n", {}, false},
        {"a line break after a carriage return", "0,5\n\r\n", {}, false},
        {"a carriage return alone ends the paste too", "0,5\r", "0,5", true},
        {"a line break inside", "1\n2", {}, false},
        {"two lines, the second ending in a line break", "1\n2\n", {}, false},
        {"a Unicode line separator", QString("1") + QChar::LineSeparator + "2", {}, true},
        {"a Unicode paragraph separator ending the paste", QString("1") + QChar::ParagraphSeparator,
         "1", true},
        {"a Unicode paragraph separator inside",
         QString("1") + QChar::ParagraphSeparator + "2",
         {},
         false},
        {"a vertical tab", "1\v2", {}, true},
        {"the line break does not count against the limit", QString(TextLimit - 2, u'5') + "\n",
         QString(TextLimit - 2, u'5'), true, false},
    };
    for (const TInsertion& way : LineBreakWays) {
        for (const bool inCell : {false, true}) {
            for (const auto& p : pastes) {
                if ((inCell && (!way.OffscreenInCells || (way.Paste && !p.OneCell))) ||
                    (!way.Paste && !p.AlsoCommitted))
                    continue;
                SCOPED_TRACE(std::string(way.Name) + (inCell ? ", in a cell: " : ", in a field: ") +
                             p.Name);
                // A commit arrives only as it is: only the text without a line break does.
                const QString arrives = way.Paste || p.Arrives == p.Pasted ? p.Arrives : QString();
                QLineEdit* edit = inCell ? Cell("12") : Field("12");
                ASSERT_NE(edit, nullptr);
                edit->end(false);
                HideNotice();
                way.Insert(edit, p.Pasted);
                EXPECT_EQ(edit->text(), "12" + arrives);
                EXPECT_EQ(QString::fromStdString(ShownNotice()),
                          arrives.isNull() ? severalLines : "");
                EXPECT_EQ(edit->cursorPosition(), 2 + arrives.size());
                if (inCell) {
                    PressKey(form.Grid1, Qt::Key_Return);
                    EXPECT_EQ(QString::fromStdString(form.Grid1.Cells(1, 1)), "12" + arrives);
                }
            }
        }
    }
}

TEST_F(LineEdit, AMegabytePasteIsRefusedWholeAndTold) {
    for (const bool inCell : {false, true}) {
        SCOPED_TRACE(inCell ? "in a cell" : "in a field");
        QLineEdit* edit = inCell ? Cell("12") : Field("12");
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        PasteWithKeys(edit, QString(2 << 20, u'5'), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), "12");
        EXPECT_EQ(edit->selectedText(), "12") << "the selection stays too";
        EXPECT_EQ(QString::fromStdString(ShownNotice()), Refused);
    }
}

// A program that moves a text by drag and drop deletes its copy once the drop is accepted.
TEST_F(LineEdit, ARefusedDropIsNotAcceptedSoTheDraggingProgramKeepsItsText) {
    QLineEdit* edit = Field("12");
    const struct {
        const char* Name;
        QString Text;
        bool Accepted;
    } drops[] = {
        {"up to the limit", QString(TextLimit - 2, u'5'), true},
        {"one past the limit", QString(TextLimit - 1, u'5'), false},
        {"two lines", "3\n4", false},
    };
    for (const auto& d : drops) {
        SCOPED_TRACE(d.Name);
        edit->setText("12");
        EXPECT_EQ(Drop(edit, d.Text, Qt::MoveAction), d.Accepted);
        EXPECT_EQ(edit->text(), d.Accepted ? "12" + d.Text : "12");
    }
}

TEST_F(LineEdit, UndoPassesOverARefusedPasteToTheEditBeforeIt) {
    QLineEdit* edit = Field("");
    QTest::keyClicks(edit, "12");
    PasteWithKeys(edit, QString(TextLimit, u'5'), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(edit->text(), "12");
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "");
}

TEST_F(LineEdit, TheNoticeCoversNoFieldOfTheWindow) {
    QLineEdit* edit = Field("12");
    PasteWithKeys(edit, "3\n4", Qt::Key_V, Qt::ControlModifier);
    ExpectNoticeBeside(form, form.Edit1);
}

// The notices' Russian is that of ui/translations/numwin_ru.ts; any other language has English.
TEST_F(LineEdit, TheNoticeFollowsTheUsersLanguage) {
    const struct {
        QLocale Locale;
        const char* SeveralLines;
        const char* TooLong;
    } languages[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), "Не вставлено: поле вмещает одну строку.",
         "Не вставлено: текст стал бы длиннее 32767 символов."},
        {QLocale(QLocale::German, QLocale::Germany), "Not inserted: a field holds one line.",
         "Not inserted: the text would be longer than 32767 characters."},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.Locale.name().toStdString());
        const std::unique_ptr<QObject> translation = TranslateQtTexts(language.Locale);
        QLineEdit* edit = Field("12");
        HideNotice();
        PasteWithKeys(edit, "3\n4", Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(ShownNotice(), language.SeveralLines);
        PasteWithKeys(edit, QString(TextLimit, u'5'), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(ShownNotice(), language.TooLong);
    }
}

// A field's context menu is built by the layer so that its Paste keeps the rules for pastes; it
// relies on Qt's own menu of a line edit being what qt/edit_menu.h says. A Qt that changes its
// menu (its entries, words, keys, icons, what it enables or a submenu) fails here, entry by entry.
TEST_F(LineEdit, AFieldsContextMenuIsQtsOwnMenuOfALineEditEntryByEntry) {
    // One entry as a user sees it: "-" for a separator, "+" before a disabled entry's text, and
    // the submenu's title after "> ".
    const auto entries = [](const QMenu* menu) {
        std::vector<std::string> seen;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                seen.emplace_back("-");
                continue;
            }
            QString entry = (action->isEnabled() ? "" : "+") + action->text();
            if (!action->icon().isNull())
                entry += " (icon " + action->icon().name() + ")";
            if (action->menu() != nullptr)
                entry = "> " + entry;
            seen.push_back(entry.toStdString());
        }
        return seen;
    };
    const struct {
        const char* Name;
        QString Text;
        std::function<void(QLineEdit*)> Prepare;
        QString Clipboard;
    } states[] = {
        {"empty, nothing to paste", "", [](QLineEdit*) {}, ""},
        {"a text, the caret at its end, a text to paste", "12", [](QLineEdit*) {}, "3"},
        {"a part selected", "123", [](QLineEdit* edit) { edit->setSelection(1, 1); }, "3"},
        {"all selected", "123", [](QLineEdit* edit) { edit->selectAll(); }, "3"},
        {"an edit to undo", "12", [](QLineEdit* edit) { QTest::keyClicks(edit, "3"); }, "3"},
        {"an edit undone, to redo", "12",
         [](QLineEdit* edit) {
             QTest::keyClicks(edit, "3");
             edit->undo();
         },
         "3"},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.Name);
        QLineEdit* edit = Field(state.Text);
        state.Prepare(edit);
        QApplication::clipboard()->setText(state.Clipboard);
        const std::unique_ptr<QMenu> qts(edit->createStandardContextMenu());
        const std::vector<std::string> expected = entries(qts.get());
        QMenu* menu = OpenContextMenu(edit, edit->rect().center());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(entries(menu), expected);
        menu->close();
    }
}

// Shift+F10 is the Menu key's other name: it opens a field's or the text box's context menu.
TEST_F(LineEdit, ShiftF10OpensTheContextMenuOfAFieldAndOfTheTextBox) {
    ShowActive(form);
    for (QWidget* control : {form.Edit1.Widget(), form.Memo1.Widget()}) {
        SCOPED_TRACE(control->metaObject()->className());
        control->setFocus();
        QTest::keyClick(control, Qt::Key_F10);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "F10 alone opens nothing";
        QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QStringList entries;
        for (const QAction* action : menu->actions())
            entries << action->text().section(u'\t', 0, 0);
        EXPECT_TRUE(entries.contains("&Paste")) << entries.join(", ").toStdString();
        menu->close();
        QCoreApplication::processEvents();
    }
}

// An edit through AT-SPI that broke a rule was refused silently, and one accepted went in by
// setText, which cleared the field's undo history.
TEST_F(LineEdit, AnEditThroughAssistiveTechnologyIsRefusedAndToldOrUndoable) {
    QLineEdit* edit = Field("0,1");
    QAccessibleEditableTextInterface* editable =
        QAccessible::queryAccessibleInterface(edit)->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    QTest::keyClicks(edit, "5");
    edit->setSelection(1, 2);

    HideNotice();
    editable->replaceText(0, 1, "1\n2");
    EXPECT_EQ(edit->text(), "0,15") << "refused whole";
    EXPECT_EQ(ShownNotice(), "Not inserted: a field holds one line.");
    EXPECT_EQ(edit->selectedText(), ",1") << "the selection stays";
    EXPECT_EQ(edit->cursorPosition(), 3) << "the caret stays";

    HideNotice();
    editable->insertText(4, QString(TextLimit, u'5'));
    EXPECT_EQ(edit->text(), "0,15");
    EXPECT_EQ(ShownNotice(), Refused.toStdString());

    editable->replaceText(0, 1, "2");
    EXPECT_EQ(edit->text(), "2,15");
    editable->deleteText(3, 4);
    EXPECT_EQ(edit->text(), "2,1");
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "2,15") << "Ctrl+Z takes back the deletion";
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "0,15") << "and then the replacement";
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "0,1") << "and then what was typed before";
}

// One table of line breaks for every control (qt/text_rules.h): "14\r" pasted into a field was
// refused while "13\r\n" arrived as "13". Each kind of break, each way in, in a field and a cell:
// one that ends a paste is dropped; one inside is refused, except that in a cell a break that
// ends a line makes a block of two rows, as the grid's own Ctrl+V does.
TEST_F(LineEdit, EveryKindOfLineBreakFollowsTheOneTableWhicheverWayItComes) {
    form.Grid1.SetRowCount(4);
    for (const TLineBreak& lineBreak : LineBreaks) {
        const QString brk = lineBreak.Text.toString();
        for (const TInsertion& way : LineBreakWays) {
            for (const bool inCell : {false, true}) {
                if (inCell && !way.OffscreenInCells)
                    continue;
                SCOPED_TRACE(std::string(lineBreak.Name) + ", " + way.Name +
                             (inCell ? ", in a cell" : ", in a field"));
                QLineEdit* edit = inCell ? Cell("12") : Field("12");
                ASSERT_NE(edit, nullptr);
                HideNotice();
                way.Insert(edit, "3" + brk);
                EXPECT_EQ(edit->text(), way.Paste ? "123" : "12") << "a break ending the text";
                if (way.OffscreenInCells) {
                    EXPECT_EQ(ShownNotice(),
                              way.Paste ? "" : "Not inserted: a field holds one line.");
                }

                edit->setText("12");
                edit->end(false);
                HideNotice();
                form.Grid1.SetCell(1, 2, "");
                way.Insert(edit, "3" + brk + "4");
                if (inCell && way.Paste && lineBreak.EndsLine) {
                    EXPECT_EQ(form.Grid1.Cells(1, 1), "3") << "a block of two rows";
                    EXPECT_EQ(form.Grid1.Cells(1, 2), "4") << "a block of two rows";
                    continue;
                }
                EXPECT_EQ(edit->text(), "12") << "a break inside is refused";
                if (way.OffscreenInCells) {
                    EXPECT_EQ(ShownNotice(), "Not inserted: a field holds one line.");
                }
                if (inCell)
                    QTest::keyClick(edit, Qt::Key_Escape);
            }
        }
    }
}

// Under a locale with a comma the keypad's decimal key typed ".", which the press then
// refused. The keys each keyboard layout gives that key (X11's KP_Decimal and KP_Separator, and
// keypad Delete where a layout makes it type a separator) type the separator in force; the main
// keyboard's "." and "," type themselves.
TEST_F(LineEdit, TheKeypadsDecimalKeyTypesTheDecimalSeparator) {
    const struct {
        const char* Name;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        QString Text;
        bool Separator; // whether it types the separator in force, or its own text
    } keys[] = {
        {"keypad decimal point", Qt::Key_Period, Qt::KeypadModifier, ".", true},
        {"keypad separator", Qt::Key_Comma, Qt::KeypadModifier, ",", true},
        {"keypad Delete typing a point", Qt::Key_Delete, Qt::KeypadModifier, ".", true},
        {"the main keyboard's point", Qt::Key_Period, Qt::NoModifier, ".", false},
        {"the main keyboard's comma", Qt::Key_Comma, Qt::NoModifier, ",", false},
    };
    const std::string before = DecimalSeparator();
    for (const char* separator : {",", "."}) {
        SetDecimalSeparator(separator);
        for (const auto& key : keys) {
            const QString expected = "0" + (key.Separator ? QString(separator) : key.Text) + "5";
            auto typeNumber = [&key](QWidget* at) {
                QTest::keyClick(at, Qt::Key_0, Qt::KeypadModifier);
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key.Key, key.Text,
                                    key.Modifiers);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_5, Qt::KeypadModifier);
            };
            SCOPED_TRACE(std::string(key.Name) + ", separator " + separator);
            QLineEdit* field = Field("");
            typeNumber(field);
            EXPECT_EQ(field->text(), expected) << "in a field";

            QLineEdit* cell = Cell("");
            ASSERT_NE(cell, nullptr);
            typeNumber(cell);
            EXPECT_EQ(cell->text(), expected) << "in an open cell";
            QTest::keyClick(cell, Qt::Key_Escape);

            // The key typed on a closed cell opens it with the separator.
            form.Grid1.SetCell(1, 1, "");
            auto* view = static_cast<QTableView*>(form.Grid1.Widget());
            view->setFocus();
            QTest::sendKeyEvent(QTest::Click, view, key.Key, key.Text, key.Modifiers);
            EXPECT_TRUE(QTest::qWaitFor([&] {
                auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                return editor != nullptr && editor->text() == expected.mid(1, 1);
            })) << "a closed cell opened with the key's character";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
    }
    SetDecimalSeparator(before);
}

// A refusal's notice went to the platform past the form's announcer, so no window test heard it:
// each control that refuses an edit tells why through the form's announcer, as a press does.
using RefusalTold = TOpenWindow<TTestForm>;
TEST_F(RefusalTold, ThroughTheFormsAnnouncerByAFieldACellBlockAndTheTextBox) {
    const QString tooLong(TextLimit + 1, u'5');
    const auto pasteWithCtrlV = [](const TControl& control, const QString& text) {
        QApplication::clipboard()->setText(text);
        control.Widget()->setFocus();
        PressKey(control, Qt::Key_V, Qt::ControlModifier);
    };
    const struct {
        const char* Name;
        std::function<void()> Refuse;
        std::string Told;
    } refusals[] = {
        {"a field", [&] { pasteWithCtrlV(form.Edit1, "3\n4"); },
         "Not inserted: a field holds one line."},
        {"a block of cells",
         [&] {
             FocusCell(form.Grid1, 1, 1);
             pasteWithCtrlV(form.Grid1, "1\t" + tooLong);
         },
         Refused.toStdString()},
        {"the text box", [&] { pasteWithCtrlV(form.Memo1, tooLong); },
         "Not inserted: a line would be longer than 32767 characters."},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.Name);
        announced.clear();
        refusal.Refuse();
        EXPECT_EQ(announced, std::vector<std::string>{refusal.Told});
    }
}

} // namespace
