// The yardstick of the start-up benchmark: the least a Qt Widgets program does to
// show a window of the main window's size offscreen, and end.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(821, 549);
    window.show();
    QCoreApplication::processEvents();
    return 0;
}
