/*
 * Handles a failed data read in sequence: window hidden, message shown, end requested.
 */
#include "model/DataStoreFailure.h"

namespace model {

void reportDataStoreFailure(AppShell& shell) {
    shell.hideMainWindow();
    shell.showFixedMessage({"DataStoreFailure", kDataStoreErrorMessage, {}});
    shell.requestEnd();
}

}  // namespace model
