#include "ui/MessageSink.h"

#include <QMessageBox>

#include "ui/widgets/ControlProps.h"

namespace ui {

void MessageBoxSink::showMessage(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, toQtLines(text), QMessageBox::Ok, owner);
    // Messages are plain text, also an error's own text that holds a '<'.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void RecordingMessageSink::showMessage(QWidget*, const QString& title, const QString& text) {
    titles << title;
    texts << text;
}

}  // namespace ui
