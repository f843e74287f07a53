#pragma once

namespace test_support {

// The program's globals, all of them, back to their state at start-up: the two
// windows (Form1, Form2), the records and the display (resetRecordGlobals()), the
// data module and the executable's folder (DataMo, strAppPath). Tests that run the
// windows call it before and after each test, once the windows of the test are gone.
void resetProgramGlobals();

}  // namespace test_support
