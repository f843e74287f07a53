// The least a Qt Widgets program does to show one line of Chinese text: the
// minimal window with a single label, to tell what showing text costs apart from
// what the program itself does at start-up.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(821, 549);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(12);
    QLabel label(QString::fromUtf8("英雄信息"), &window);
    label.setFont(font);
    label.move(8, 8);
    window.show();
    QCoreApplication::processEvents();
    return 0;
}
