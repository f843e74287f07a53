#pragma once

#include <string>

#include "model/FixedText.h"

namespace model {

// What the model and its callers ask of the application around them when a step
// fails or must show something outside the record: the main window, the modal
// message box and the request to end. The main window implements it; tests record.
class AppShell {
  public:
    virtual ~AppShell() = default;

    virtual void hideMainWindow() = 0;
    // A modal message box with one OK button, titled with the application title.
    // Lines of `text` are separated by a single carriage return.
    virtual void showMessage(const std::string& text) = 0;
    // The same box with a fixed text of the model, which a shell that speaks another
    // language translates; by default it shows the text as written.
    virtual void showFixedMessage(const FixedText& text) { showMessage(asWritten(text)); }
    // Asks the program to end once control returns to the event loop.
    virtual void requestEnd() = 0;
    virtual void setMainCaption(const std::string& text) = 0;
};

}  // namespace model
