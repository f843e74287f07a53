#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// What an action of the workbench or a change of the saved builds came to: done, or
// refused with a one-line reason for the player (the status line, the scripted mode's
// standard error), as platform::WriteResult says what a write came to.
class ActionResult {
  public:
    static ActionResult done() { return ActionResult(); }
    static ActionResult refused(std::string reason) { return ActionResult(std::move(reason)); }

    bool ok() const { return !reason_; }
    explicit operator bool() const { return ok(); }
    // Why the action was refused; empty when it was done.
    std::string reason() const { return reason_.value_or(std::string()); }

    bool operator==(const ActionResult&) const = default;
    // A refusal for exactly that reason.
    bool operator==(std::string_view reason) const { return reason_ && *reason_ == reason; }

  private:
    ActionResult() = default;
    explicit ActionResult(std::string reason) : reason_(std::move(reason)) {}

    std::optional<std::string> reason_;
};

// "done", or "refused: REASON", for test messages.
std::ostream& operator<<(std::ostream& out, const ActionResult& result);

}  // namespace ui
