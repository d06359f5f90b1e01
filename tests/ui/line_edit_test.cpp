// The line edit of every field and cell: Qt's own, holding up to 32,767 characters. Whichever way
// a longer text comes, it is refused whole, the text stays as it was, and the user is told.
#include "test_form.h"
#include "window_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <functional>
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

const std::vector<TInsertion> Insertions = [] {
    std::vector<TInsertion> all{
        {"typing", [](QLineEdit* edit, const QString& text) { QTest::keyClicks(edit, text); }}};
    all.insert(all.end(), Pastes.begin(), Pastes.end());
    all.push_back({"an input-method commit", CommitFromAnInputMethod});
    return all;
}();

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

TEST_F(LineEdit, APasteEndingInOneLineBreakArrivesWithoutIt) {
    const struct {
        const char* Name;
        QString Pasted;
        QString Arrives;
        bool OneCell; // a cell's editor pastes it itself; a block of cells goes to the grid
    } pastes[] = {
        {"a terminal's line break", "0,5\n", "0,5", true},
        {"a line break as some spreadsheets write it", "0,5\r\n", "0,5", true},
        {"a line break alone", "\n", "", true},
        {"no line break", "0,5", "0,5", true},
        {"two line breaks are kept", "0,5\n\n", "0,5\n\n", false},
        {"a line break after a carriage return is kept", "0,5\n\r\n", "0,5\n\r\n", false},
        {"a carriage return alone is kept", "0,5\r", "0,5\r", true},
        {"a line break inside is kept", "1\n2", "1\n2", false},
        {"the second of two lines loses its line break", "1\n2\n", "1\n2", false},
        {"the line break does not count against the limit", QString(TextLimit - 2, u'5') + "\n",
         QString(TextLimit - 2, u'5'), true},
    };
    for (const TInsertion& paste : Pastes) {
        for (const bool inCell : {false, true}) {
            for (const auto& p : pastes) {
                if (inCell && (!paste.OffscreenInCells || !p.OneCell))
                    continue;
                SCOPED_TRACE(std::string(paste.Name) +
                             (inCell ? ", in a cell: " : ", in a field: ") + p.Name);
                QLineEdit* edit = inCell ? Cell("12") : Field("12");
                ASSERT_NE(edit, nullptr);
                paste.Insert(edit, p.Pasted);
                EXPECT_EQ(edit->text(), "12" + p.Arrives);
                EXPECT_EQ(ShownNotice(), "");
                if (inCell) {
                    PressKey(form.Grid1, Qt::Key_Return);
                    EXPECT_EQ(QString::fromStdString(form.Grid1.Cells(1, 1)), "12" + p.Arrives);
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

} // namespace
