#include "qt/error_box.h"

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
#include <QVBoxLayout>

namespace {

constexpr int MessageWidth = 420;

// The message as a label would show it, but able to break long words and to scroll.
QPlainTextEdit* NewMessageView(const QString& text, QWidget* parent) {
    auto* view = new QPlainTextEdit(text, parent);
    view->setReadOnly(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text can be selected with mouse or keyboard, but the focus policy below lets only a
    // click bring the focus here, so Tab passes the message by.
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = view->palette();
    // A text view paints its background in Base; the window's colour there makes it look like a
    // label.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    view->setPalette(palette);
    return view;
}

// Tall enough for the whole message, but never taller than half the screen.
int MessageHeight(const QPlainTextEdit* view, const QWidget* box) {
    const QFontMetrics metrics(view->font());
    // The rectangle's great height leaves the wrapped text unbounded, so the result is its full
    // height.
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
    : QDialog(parent), text_(text) {
    // Screen readers know the box as an alert named by its title; they read the message once,
    // as the label in it (qt/accessibility.h).
    setWindowTitle(title);
    // A title bar with the close button alone: a box that waits for its OK has no use for
    // minimise or maximise, and GNOME's maximise moved it to the screen's corner, unresized.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()
                        ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                        .pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);

    QPlainTextEdit* message = NewMessageView(text, this);
    message->setAccessibleName(text);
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

// The key arrives here when the focused child leaves it unhandled. Keys other than Copy go to
// QDialog, which closes the box on Escape.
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
