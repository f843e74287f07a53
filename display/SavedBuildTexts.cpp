/*
 * Translates the stored name of the last build under the context "SavedBuildNames".
 */
#include "display/SavedBuildTexts.h"

#include "display/Language.h"
#include "model/SavedBuildNames.h"

namespace display {

std::string lastBuildCaption() {
    return translate("SavedBuildNames", builds::kLastBuildName.data());
}

}  // namespace display
