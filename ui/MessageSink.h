#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

// Where the main window's modal messages go. The program shows them in a message
// box; a scripted run or a test puts a recorder in its place.
class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // `text` separates its lines with a single carriage return.
    virtual void showMessage(QWidget* owner, const QString& title, const QString& text) = 0;
};

// The modal message box with one OK button.
class MessageBoxSink : public MessageSink {
  public:
    void showMessage(QWidget* owner, const QString& title, const QString& text) override;
};

// Keeps every message instead of showing it.
class RecordingMessageSink : public MessageSink {
  public:
    void showMessage(QWidget* owner, const QString& title, const QString& text) override;

    QStringList titles;
    QStringList texts;
};

}  // namespace ui
