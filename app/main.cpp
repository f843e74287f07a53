#include <QApplication>
#include <QFont>
#include <QWidget>

// Until the main window lands: an empty window of the right size and title.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("VEXA模拟器"));
    for (const char* family : {"MS Sans Serif", "宋体", "黑体", "仿宋_GB2312"}) {
        QFont::insertSubstitution(QString::fromUtf8(family), QStringLiteral("Noto Sans CJK SC"));
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("VEXA模拟器"));
    window.setFixedSize(821, 549);
    window.show();
    return app.exec();
}
