// Internal to ui/: the rules every control that takes text shares, and how a refusal is told.
//
// A field, a grid cell and a line of the text box hold up to 32,767 characters, and a field or
// cell holds one line. An insertion that would break a rule is refused whole, never cut, so a
// number text is never cut on its way to a conversion: the control stays as it was and the user
// is told in a notice beside it, in the user's language, which screen readers speak too, and by
// the platform's beep where it has one (Qt's Wayland platform has none). A paste that ends in
// exactly one line break, as copies from a terminal or a spreadsheet cell do, arrives without it,
// whichever way it comes (keys, context menu, middle click, drop).
#pragma once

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

// A paste that ends in exactly one line break ("\n" or "\r\n") without it; any other text as it
// is.
QString WithoutFinalLineBreak(const QString& text);

// Whether text holds a line break of any kind ("\n", "\r", a Unicode line or paragraph
// separator...).
bool HasLineBreak(QStringView text);

// Why a field or cell refuses to hold text: longer than MaxLength, or more than one line.
TRefusal RefusalOf(QStringView text);

// Beeps and tells the user next to the rectangle near of widget (in its coordinates) that an edit
// was refused, and why.
void TellRefused(QWidget* widget, const QRect& near, TRefusal why);
