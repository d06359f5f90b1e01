#include "qt/text_rules.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QToolTip>
#include <QWindow>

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

// Shows notice under the window, level with the point at of widget, so that it covers none of
// the window's fields; Qt keeps a tool tip inside the screen.
void ShowNotice(QWidget* widget, QPoint at, const QString& notice) {
    const QPoint point(widget->mapToGlobal(at).x(), widget->window()->frameGeometry().bottom());
    QToolTip::showText(point, notice, widget);
}

} // namespace

void TellRefused(QWidget* widget, QPoint at, TRefusal why) {
    QApplication::beep();
    const QString notice = Notice(why);
    ShowNotice(widget, at, notice);
    // Pasted from the context menu, the text arrives before the window has the keyboard focus
    // back from the menu, and the focus coming back takes a tool tip down at once: the notice
    // is shown again then.
    if (QGuiApplication::focusWindow() != widget->window()->windowHandle())
        QObject::connect(
            qApp, &QGuiApplication::focusWindowChanged, widget,
            [widget, at, notice](QWindow* focused) {
                if (focused == widget->window()->windowHandle())
                    ShowNotice(widget, at, notice);
            },
            Qt::SingleShotConnection);
}

bool OpenedContextMenuByKey(QWidget* widget, QKeyEvent* event, QPoint at) {
    if (event->key() != Qt::Key_F10 || event->modifiers() != Qt::ShiftModifier)
        return false;
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at),
                           event->modifiers());
    QCoreApplication::sendEvent(widget, &menu);
    event->accept();
    return true;
}
