#pragma once

#include "ui/script/ScriptParser.h"

class QWidget;
class TForm1;

namespace ui {

// Performs script actions on the real windows, as a user's clicks and pastes: each
// one goes through the control's own signal to the window's handler. A control the
// user could not reach (hidden, disabled, or on a window that is not shown) is
// left alone. A control on a tab page that is not on top is reached by bringing
// its page to the top first, as the user would.
class ScriptRunner {
  public:
    explicit ScriptRunner(TForm1& form) : form_(form) {}

    // False when the action's control could not be reached and nothing happened.
    bool perform(const ScriptAction& action);

  private:
    QWidget* target(const ScriptAction& action) const;

    TForm1& form_;
};

// The skill list window, once it exists: the top-level window named "Form2".
QWidget* findSkillWindow();

}  // namespace ui
