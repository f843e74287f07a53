#pragma once

#include <string>

#include "tools/jet4/Bytes.h"

namespace jet4::detail {

// Page 0 of a Jet 4 file: signature, version, code page 1252, no page encryption, the
// creation date (an OLE date) and the database password (UTF-16, at most 20 units; empty
// for none), with the fixed obfuscation of the header region applied.
Page headerPage(const std::u16string& password, double creationDate);

}  // namespace jet4::detail
