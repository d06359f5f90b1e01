// A window made of stock Qt widgets alone, for orca_windows.sh to open beside the programs: a
// main window (as the programs' windows are) with a field and a button whose press opens
// QMessageBox::critical over the window. Whatever Orca misses here lies outside the programs.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Stock window");
    auto* client = new QWidget;
    window.setCentralWidget(client);
    auto* field = new QLineEdit("0,1", client);
    field->setAccessibleName("Field");
    auto* button = new QPushButton("Press", client);
    QObject::connect(button, &QPushButton::clicked, &window, [&window] {
        QMessageBox::critical(&window, "Stock error", "A stock message.");
    });
    auto* layout = new QVBoxLayout(client);
    layout->addWidget(field);
    layout->addWidget(button);
    window.show();
    return QApplication::exec();
}
