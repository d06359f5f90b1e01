// Internal to ui/: the rules every control that takes text shares, and how a refusal is told.
//
// A field, a grid cell and a line of the text box hold up to 32,767 characters, and a field or
// cell holds one line. An insertion that would break a rule is refused whole, never cut, so a
// number text is never cut on its way to a conversion: the control stays as it was and the user
// is told in a notice beside it, in the user's language, which screen readers speak too, and by
// the platform's beep where it has one (Qt's Wayland platform has none). A paste that ends in
// exactly one line break, as copies from a terminal or a spreadsheet cell do, arrives without it,
// whichever way it comes (keys, context menu, middle click, drop, input method, assistive
// technology). What counts as a line break is the table LineBreaks below.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QWidget;

// Qt's own default limit of a line edit, in UTF-16 code units as QString counts them.
inline constexpr int MaxLength = 32767;

// Why a control refuses an edit whole.
enum class TRefusal {
    None,
    TooLong,      // a field's or cell's text would be longer than MaxLength
    SeveralLines, // a field or cell would hold a line break
    LineTooLong,  // a line of the text box would be longer than MaxLength
    JoinUndone,   // an edit joined lines of the text box into one too long, and was undone
};

// Every kind of line break a text may hold, one table for every control that takes text:
// - a field or a cell holds one line, so it refuses a text holding any of them; one that ends a
//   paste, as copies from a terminal or a spreadsheet cell do, is dropped first;
// - a line of the text box ends where EndsLine says: those are the breaks at which Qt's text
//   document starts a new block (a line of its own, which Ctrl+End and the line count see); the
//   others it keeps inside the line, drawn as a break on screen (a line separator) or as a glyph,
//   so they count to the line's length;
// - a block of cells pasted into a grid has its rows end where a line of the text box ends, so
//   that the same text makes as many rows there as lines here; the others break a line within
//   one value, as word processors write a line break inside a paragraph or a cell (line
//   tabulation, the line separator), and the cell refuses that value as it would refuse it typed.
// "\r\n" comes first: it is one break, not a carriage return and then a line feed.
struct TLineBreak {
    QStringView Text;
    const char* Name;
    bool EndsLine;
};
inline constexpr TLineBreak LineBreaks[] = {
    {u"\r\n", "carriage return and line feed", true},
    {u"\n", "line feed", true},
    {u"\r", "carriage return", true},
    {u"\u2029", "paragraph separator", true},
    {u"\u2028", "line separator", false},
    {u"\x85", "next line", false},
    {u"\v", "line tabulation", false},
    {u"\f", "form feed", false},
};

// The length of the line break text starts with, 0 when it starts with none; of those that end a
// line only, when endingLine.
qsizetype LineBreakAt(QStringView text, bool endingLine = false);

// The lines of text, parted at the line breaks that end a line; the last one is empty when text
// ends in a break.
QList<QStringView> LinesOf(QStringView text);

// A paste that ends in exactly one line break, of any kind, without it; any other text as it is.
QString WithoutFinalLineBreak(const QString& text);

// Whether text holds a line break of any kind.
bool HasLineBreak(QStringView text);

// Why a field or cell refuses to hold text: longer than MaxLength, or more than one line.
TRefusal RefusalOf(QStringView text);

// Beeps and tells the user next to the rectangle near of widget (in its coordinates) that an edit
// was refused, and why.
void TellRefused(QWidget* widget, const QRect& near, TRefusal why);
