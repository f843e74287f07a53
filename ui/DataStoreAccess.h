#pragma once

#include <string>

#include "ui/Form1.h"

// The window's link to the data module: the executable's folder that every data
// path starts from, and opening the data module's two tables.
namespace ui {

const std::string& appPath();
void setAppPath(const std::string& folder);

// Opens the hero table, then the item table; throws on any failure.
TForm1::DataCursors openDataModule();

}  // namespace ui
