/*
 * Shows a modal critical message over the active window, as plain text so that markup-like
 * characters appear literally.
 */
#include "error_box.h"

#include <QApplication>
#include <QMessageBox>

void ShowErrorBox(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
