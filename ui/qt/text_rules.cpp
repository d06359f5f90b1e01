#include "qt/text_rules.h"

#include "qt/announcement.h"
#include "qt/notice.h"

#include <QApplication>

#include <algorithm>

QString WithoutFinalLineBreak(const QString& text) {
    const qsizetype lineBreak = text.endsWith(u"\r\n") ? 2 : text.endsWith(u'\n') ? 1 : 0;
    if (lineBreak == 0 || text.chopped(lineBreak).endsWith(u'\n'))
        return text;
    return text.chopped(lineBreak);
}

bool HasLineBreak(QStringView text) {
    // The line and paragraph breaks of Unicode, which a one-line field would only hide.
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) ||
               c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

TRefusal RefusalOf(QStringView text) {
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
    return why == TRefusal::SeveralLines ? notice : notice.arg(MaxLength);
}

} // namespace

void TellRefused(QWidget* widget, const QRect& near, TRefusal why) {
    QApplication::beep();
    const QString notice = Notice(why);
    TNotice::Show(widget, near, notice);
    Announce(widget, notice);
}
