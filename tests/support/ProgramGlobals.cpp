#include "tests/support/ProgramGlobals.h"

#include "datamodule/DataAccess.h"
#include "display/HeroView.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/ModelContext.h"
#include "ui/Form1.h"
#include "ui/Form2.h"

void resetProgramGlobals() {
    Form1 = nullptr;
    Form2 = nullptr;
    display::heroView = nullptr;
    model::modelContext = model::ModelContext{};
    DataMo = TDataMo();
    strAppPath.clear();
    objHero = CHero{};
    objItem = CItem{};
    intItemSlot = {};
}
