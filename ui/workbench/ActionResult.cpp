/*
 * Writes an action's result to a stream, adding the reason after a refusal.
 */
#include "ui/workbench/ActionResult.h"

#include <ostream>

namespace ui {

std::ostream& operator<<(std::ostream& out, const ActionResult& result) {
    return result ? out << "done" : out << "refused: " << result.reason();
}

}  // namespace ui
