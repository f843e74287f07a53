#pragma once

#include "model/AppShell.h"
#include "model/TranslationMarker.h"

namespace model {

// The message of every failed read of the data store.
inline constexpr const char* kDataStoreErrorMessage = VEXA_TRANSLATE_NOOP(
    "DataStoreFailure",
    "数据库错误，请检查data\\hsdata.mdb是否可用\r您不恰当的修改可能会导致此问题");

// What a guarded read does when it fails: hide the main window, show the message
// and ask the program to end once control returns to the event loop.
void reportDataStoreFailure(AppShell& shell);

}  // namespace model
