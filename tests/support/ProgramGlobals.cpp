/*
 * Overwrites the window, data module and path globals with null, empty or freshly constructed
 * values, leaving the others to resetRecordGlobals().
 */
#include "tests/support/ProgramGlobals.h"

#include "datamodule/DataAccess.h"
#include "tests/support/RecordGlobals.h"
#include "ui/Form1.h"
#include "ui/Form2.h"

namespace test_support {

void resetProgramGlobals() {
    Form1 = nullptr;
    Form2 = nullptr;
    resetRecordGlobals();
    DataMo = TDataMo();
    strAppPath.clear();
}

}  // namespace test_support
