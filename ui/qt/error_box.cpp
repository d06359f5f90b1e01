#include "qt/error_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

namespace {

constexpr int MessageWidth = 420;
// Longer messages show their start and end; laying out a megabyte would keep the box from
// appearing for many seconds. Ctrl+C still copies the whole message.
constexpr qsizetype ShownHead = 1500;
constexpr qsizetype ShownTail = 300;

// The cuts fall between characters as the user sees them, never inside one: not between the
// halves of a surrogate pair, nor before a combining mark, nor inside a flag or an emoji sequence.
QString ShownText(const QString& text) {
    if (text.size() <= ShownHead + ShownTail)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(ShownHead);
    const qsizetype headEnd =
        characters.isAtBoundary() ? ShownHead : characters.toPreviousBoundary();
    characters.setPosition(text.size() - ShownTail);
    const qsizetype tailStart =
        characters.isAtBoundary() ? characters.position() : characters.toNextBoundary();
    return text.left(headEnd) + QString(" \u2026 ") + text.mid(tailStart);
}

// What a screen reader finds in the box: an alert, named by its title, with the message as its
// description, and in it the message as a label, as in Qt's own message box.
QAccessibleInterface* ErrorBoxAccessible(const QString&, QObject* object) {
    if (auto* box = qobject_cast<TErrorBox*>(object))
        return new QAccessibleWidget(box, QAccessible::AlertMessage);
    auto* view = qobject_cast<QPlainTextEdit*>(object);
    if (view && qobject_cast<TErrorBox*>(view->parent()))
        return new QAccessibleWidget(view, QAccessible::StaticText);
    return nullptr;
}

// The message as a label would show it, but able to break long words and to scroll.
QPlainTextEdit* NewMessageView(const QString& text, QWidget* parent) {
    auto* view = new QPlainTextEdit(text, parent);
    view->setReadOnly(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    view->setPalette(palette);
    return view;
}

// Tall enough for the whole message, but never taller than half the screen.
int MessageHeight(const QPlainTextEdit* view, const QWidget* box) {
    const QFontMetrics metrics(view->font());
    const QRect bounds = metrics.boundingRect(QRect(0, 0, MessageWidth, 1 << 20),
                                              Qt::TextWrapAnywhere, view->toPlainText());
    // The box opens on its window's screen.
    const QWidget* owner = box->parentWidget() ? box->parentWidget() : box;
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const int limit = screen ? screen->availableGeometry().height() / 2 : 400;
    return std::min(bounds.height() + 2 * metrics.height(), limit);
}

} // namespace

TErrorBox::TErrorBox(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent), text_(text), shownText_(::ShownText(text)) {
    // Screen readers learn of the box through its own factory, installed with the first box.
    [[maybe_unused]] static const bool accessible =
        (QAccessible::installFactory(ErrorBoxAccessible), true);
    setWindowTitle(title);

    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()
                        ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                        .pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);

    QPlainTextEdit* message = NewMessageView(shownText_, this);
    message->setAccessibleName(shownText_);
    setAccessibleDescription(shownText_);
    message->setFixedWidth(MessageWidth);
    message->setFixedHeight(MessageHeight(message, this));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(message);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}

void TErrorBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(windowTitle() + "\n\n" + text_ + "\n");
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowErrorBox(const std::string& title, const std::string& text, QWidget* over) {
    TErrorBox box(QString::fromStdString(title), QString::fromStdString(text), over);
    box.exec();
}
