/*
 * Hides the window before the message shows and requests the end last.
 */
#include "model/DataStoreFailure.h"

namespace model {

void reportDataStoreFailure(AppShell& shell) {
    shell.hideMainWindow();
    shell.showMessage(kDataStoreErrorMessage);
    shell.requestEnd();
}

}  // namespace model
