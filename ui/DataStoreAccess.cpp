/*
 * Wraps the globals strAppPath and DataMo; the returned cursors are plain pointers into DataMo,
 * valid only while it keeps them.
 */
#include "ui/DataStoreAccess.h"

#include "datamodule/DataAccess.h"

namespace ui {

const std::string& appPath() {
    return strAppPath;
}

void setAppPath(const std::string& folder) {
    strAppPath = folder;
}

TForm1::DataCursors openDataModule() {
    DataMo.open();
    return {DataMo.ADODataSetHero.get(), DataMo.ADODataSetItem.get()};
}

}  // namespace ui
