#pragma once

#include "model/AppShell.h"
#include "model/ItemColumns.h"
#include "platform/jet/Table.h"

namespace model {

// The process-wide things the argument-less record methods reach for: the two
// table cursors of the data module and the application shell. The start-up code
// sets them; each stays null until then, and a null cursor reads as a failure.
struct ModelContext {
    jet::Cursor* heroData = nullptr;  // table HeroData
    ItemTable itemData;               // table ItemData, with its column indices
    AppShell* shell = nullptr;
};

extern ModelContext modelContext;

}  // namespace model
