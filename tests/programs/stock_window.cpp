// A window made of stock Qt widgets alone, for orca_windows.sh to open beside the programs: a
// field, a button whose press opens QMessageBox::critical over the window. Whatever Orca misses
// here lies outside the programs.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Stock window");
    auto* field = new QLineEdit("0,1", &window);
    field->setAccessibleName("Field");
    auto* button = new QPushButton("Press", &window);
    QObject::connect(button, &QPushButton::clicked, &window, [&window] {
        QMessageBox::critical(&window, "Stock error", "A stock message.");
    });
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(button);
    window.show();
    return QApplication::exec();
}
