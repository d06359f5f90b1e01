/*
 * Everything about line breaks here rests on LineBreakAt, which tries the LineBreaks table at one
 * position. LinesOf and HasLineBreak walk a text with it, the first for breaks that end a line,
 * the second for all kinds. RefusalOf turns the result into a reason, and TellRefused puts that
 * reason before the user.
 */
#include "qt/text_rules.h"

#include "qt/announcement.h"
#include "qt/notice.h"

#include <QApplication>

qsizetype LineBreakAt(QStringView text, bool endingLine) {
    for (const TLineBreak& lineBreak : LineBreaks) {
        if ((lineBreak.EndsLine || !endingLine) && text.startsWith(lineBreak.Text))
            return lineBreak.Text.size();
    }
    return 0;
}

// The views point into the caller's characters, so they can be used only as long as that text
// lives unchanged. "a\r\nb" gives "a" and "b": the break at 1 has length 2, so the next line
// starts at 3.
QList<QStringView> LinesOf(QStringView text) {
    QList<QStringView> lines;
    qsizetype from = 0;
    for (qsizetype at = 0; at < text.size();) {
        if (const qsizetype length = LineBreakAt(text.sliced(at), true); length > 0) {
            lines.append(text.sliced(from, at - from));
            at += length;
            from = at;
        } else {
            ++at;
        }
    }
    lines.append(text.sliced(from));
    return lines;
}

QString WithoutFinalLineBreak(const QString& text) {
    for (const TLineBreak& lineBreak : LineBreaks) {
        if (!text.endsWith(lineBreak.Text))
            continue;
        // "1\r\n" becomes "1", while "1\n\n" leaves "1\n" and is returned unchanged. One character
        // is enough to look at, as "\r\n" also ends in a break.
        const QString rest = text.chopped(lineBreak.Text.size());
        // A second break before it: more than one line, which the control refuses as it is.
        return HasLineBreak(QStringView(rest).right(1)) ? text : rest;
    }
    return text;
}

bool HasLineBreak(QStringView text) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (LineBreakAt(text.sliced(at)) > 0)
            return true;
    }
    return false;
}

TRefusal RefusalOf(QStringView text) {
    // A text of exactly MaxLength passes. Length goes first, so an overlong text is never scanned
    // for breaks.
    if (text.size() > MaxLength)
        return TRefusal::TooLong;
    if (HasLineBreak(text))
        return TRefusal::SeveralLines;
    return TRefusal::None;
}

namespace {

// The notices of the refusals, in the order of TRefusal.
constexpr const char* Notices[] = {
    "",
    QT_TRANSLATE_NOOP("TRefusal", "Not inserted: the text would be longer than %1 characters."),
    QT_TRANSLATE_NOOP("TRefusal", "Not inserted: a field holds one line."),
    QT_TRANSLATE_NOOP("TRefusal", "Not inserted: a line would be longer than %1 characters."),
    QT_TRANSLATE_NOOP("TRefusal", "Undone: a line would be longer than %1 characters."),
};

// The notice of a refusal, in the user's language at the moment it is shown.
QString Notice(TRefusal why) {
    const QString notice = QCoreApplication::translate("TRefusal", Notices[static_cast<int>(why)]);
    // The SeveralLines notice has no %1 for arg to fill.
    return why == TRefusal::SeveralLines ? notice : notice.arg(MaxLength);
}

} // namespace

void TellRefused(QWidget* widget, const QRect& near, TRefusal why) {
    QApplication::beep();
    const QString notice = Notice(why);
    TNotice::Show(widget, near, notice);
    TellScreenReaders(widget, notice);
}
