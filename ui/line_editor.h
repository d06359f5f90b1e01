// A one-line text editor for texts of any length. It lays out only the part of the text in
// view, so typing into, pasting over or scrolling a megabyte-long line costs what it costs in a
// short one; otherwise it looks and behaves as the platform's usual line edit.
#pragma once

#include "line_text.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QWidget>

#include <cstdint>
#include <functional>

class QStyleOptionFrame;
class QTextLayout;

class TLineEditor : public QWidget {
public:
    explicit TLineEditor(QWidget* parent = nullptr);

    const QString& Text() const { return text_.Text(); }
    void SetText(const QString& text);
    // Without a frame the editor fits into a grid cell.
    void SetFrame(bool frame);

    void SelectAll();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class TLineEditorAccessible;

    // Makes an edit from outside the keyboard and mouse, then updates the view.
    void Apply(const std::function<void(TLineText&)>& edit);
    bool HandleKey(const QKeyEvent& event);
    bool MoveCaret(const QKeyEvent& event);
    static bool IsTypedText(const QKeyEvent& event);
    static bool ClaimsShortcut(const QKeyEvent& event);
    void CopySelection() const;
    void CutSelection();

    void InitPanel(QStyleOptionFrame& option) const;
    QRect LineRect() const;
    int CursorWidth() const;
    qsizetype ShownEnd() const;
    // Lays out the text between from and to as it is shown: control characters as blanks.
    void LayOut(QTextLayout& layout, qsizetype from, qsizetype to, bool withPreedit) const;
    qsizetype CharacterStart(qsizetype position) const;
    bool NeedsNewSpan(qsizetype cursor) const;
    // The caret's place in the laid out span, before scrolling.
    int CaretX(qsizetype cursor) const;
    qsizetype PositionAt(int x) const;
    QRect CaretRect() const;
    // Where the character at position is drawn; empty when it is out of view.
    QRect CharacterRect(qsizetype position) const;

    // After every edit or caret move: the caret is in view and shown, the window redrawn.
    void Changed();
    void ScrollToCaret();
    void RestartBlinking();
    void OfferSelection() const;
    void TellAssistiveTechnology();

    TLineText text_;
    // Only the span of text from first_ on is laid out; hscroll_ pixels of it are scrolled out
    // to the left.
    qsizetype first_ = 0;
    int hscroll_ = 0;
    QString preedit_;
    bool frame_ = true;
    bool caretShown_ = false;
    bool selecting_ = false;
    QBasicTimer blink_;
    // A click soon after a double click selects the whole text.
    QElapsedTimer doubleClicked_;
    std::uint64_t toldChanges_ = 0;
};
