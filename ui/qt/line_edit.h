// Internal to ui/: Qt's line edit as every edit field and grid cell uses it, and the rules every
// control that takes text shares: the length limit, how a refusal is told, and the line break a
// paste loses.
//
// It keeps Qt's limit of 32,767 characters a text, but where Qt would cut an insertion to fit,
// this one refuses it whole: a paste, drop, middle-click paste, input-method commit or typed
// character that would make the text longer leaves the text as it was, and the user is told
// beside the field, with the platform's beep. So a number text is never cut on its way to a
// conversion.
//
// A paste that ends in exactly one line break, as copies from a terminal or a spreadsheet cell
// do, arrives without it, whichever way it comes (keys, context menu, middle click, drop).
// A field holds one line: an insertion that would still put a line break in it is refused whole
// and told in the same way, whichever way it comes.
#pragma once

#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include <functional>
#include <optional>

// Why a control refuses an insertion whole.
enum class TRefusal {
    None,
    TooLong,      // the text would be longer than a field holds
    SeveralLines, // a one-line field or cell would hold a line break
};

class TLineEdit : public QLineEdit {
    Q_OBJECT
public:
    // Qt's own default limit of a line edit, in UTF-16 code units as QString counts them.
    static constexpr int MaxLength = 32767;

    explicit TLineEdit(QWidget* parent = nullptr);

    // Offered every pasted or dropped text first; returns whether it took the text itself, which
    // then does not arrive here. A grid's cell editor hands a block of cells to its grid so.
    using TPasteTaker = std::function<bool(const QString& text)>;
    void SetPasteTaker(TPasteTaker taker) { pasteTaker_ = std::move(taker); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class TRules;

    // Pastes text from the clipboard in mode when the rules for pastes change it, and says
    // whether it did; an unchanged paste is left to Qt, which keeps it an undo step of its own.
    bool PastedChanged(QClipboard::Mode mode);
    // Beeps and shows beside the field that an insertion was refused, and why.
    void TellRefused(TRefusal why);

    // The text and selection as the context menu found them, while the menu lasts: an edit that
    // turns them into what Qt's Paste makes of the clipboard's text is that paste.
    struct TBeforeMenu {
        QPointer<QMenu> Menu;
        QString Text;
        int SelectionStart;
        qsizetype SelectionLength;
    };
    std::optional<TBeforeMenu> beforeMenu_;
    TRules* rules_;
    TPasteTaker pasteTaker_;
};

// A paste that ends in exactly one line break ("\n" or "\r\n") without it; any other text as it
// is.
QString WithoutFinalLineBreak(const QString& text);

// Beeps and shows notice at the point at, in widget's coordinates: a control refuses an edit
// whole, so that nothing is cut or dropped unsaid.
void TellRefusal(QWidget* widget, QPoint at, const QString& notice);

// Opens widget's context menu at the point at in it when event is Shift+F10, which is the
// Menu key's other name by convention (Qt itself opens the menu on the Menu key), and says
// whether it did.
bool OpenedContextMenuByKey(QWidget* widget, QKeyEvent* event, QPoint at);

// Whether text holds a line break of any kind ("\n", "\r", a Unicode line or paragraph
// separator...).
bool HasLineBreak(QStringView text);

// Why a field or cell refuses to hold text: longer than MaxLength, or more than one line.
TRefusal RefusalOf(QStringView text);

// Beeps and tells the user beside widget, at the point at in it, that an insertion was refused,
// and why, in the user's language.
void TellRefused(QWidget* widget, QPoint at, TRefusal why);
