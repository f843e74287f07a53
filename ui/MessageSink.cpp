#include "ui/MessageSink.h"

#include <QMessageBox>

#include "ui/widgets/ControlProps.h"

namespace ui {

void MessageBoxSink::showMessage(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, toQtLines(text), QMessageBox::Ok, owner);
    box.exec();
}

void RecordingMessageSink::showMessage(QWidget*, const QString& title, const QString& text) {
    titles << title;
    texts << text;
}

}  // namespace ui
