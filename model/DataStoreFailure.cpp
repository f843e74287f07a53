#include "model/DataStoreFailure.h"

void reportDataStoreFailure(AppShell& shell) {
    shell.hideMainWindow();
    shell.showMessage(kDataStoreErrorMessage);
    shell.requestEnd();
}
