/*
 * Connects to the data store on first use and keeps one cursor per table. open leads through
 * openDataSet to connect, which fixes the path and options, then takes the early read's database
 * or opens the file itself. Later calls reuse whatever is already open.
 */
#include "datamodule/DataAccess.h"

#include "platform/AppPath.h"
#include "platform/CasePath.h"
#include "platform/jet/Password.h"

std::string strAppPath;
TDataMo DataMo;

namespace {

constexpr const char* kHeroTable = "HeroData";
constexpr const char* kItemTable = "ItemData";
constexpr const char* kDataStore = "\\Data\\hsdata.mdb";

}  // namespace

// An empty source is replaced here, so the later calls never meet an empty function. Neither
// source is called until a path or options are needed.
TDataMo::TDataMo(TextSource executableFolder, TextSource password)
    : executableFolder_(executableFolder ? std::move(executableFolder)
                                         : TextSource(platform::executableFolder)),
      password_(password ? std::move(password) : TextSource(jet::databasePassword)) {}

std::string TDataMo::dataStorePath() const {
    // A data folder copied from Windows may differ in letter case.
    return platform::locateDataFile(executableFolder_(), kDataStore);
}

jet::OpenOptions TDataMo::connectionOptions() const {
    jet::OpenOptions options = readerOptions;
    options.password = password_();
    options.tables = {kHeroTable, kItemTable};
    return options;
}

void TDataMo::ADOConnectHeroBeforeConnect() {
    strAppPath = executableFolder_();
    dataSource_ = dataStorePath();
}

void TDataMo::connect() {
    // This must come first: it sets dataSource_, which both the early read and the direct open
    // use.
    ADOConnectHeroBeforeConnect();
    const jet::OpenOptions options = connectionOptions();
    if (earlyRead != nullptr) {
        if (std::unique_ptr<jet::Database> early = earlyRead->take(dataSource_, options)) {
            database_ = std::move(*early);
            return;
        }
    }
    database_ = jet::openDatabase(dataSource_, options);
}

void TDataMo::openDataSet(std::unique_ptr<jet::Cursor>& cursor, const char* tableName) {
    // An open cursor is kept, so calling open again after a failure retries only what is still
    // closed.
    if (cursor) {
        return;
    }
    if (!database_) {
        connect();
    }
    const jet::Table* table = database_->table(tableName);
    if (!table) {
        throw jet::OpenError(std::string("no table ") + tableName + " in " + dataSource_);
    }
    cursor = std::make_unique<jet::Cursor>(*table);
}

void TDataMo::open() {
    openDataSet(ADODataSetHero, kHeroTable);
    openDataSet(ADODataSetItem, kItemTable);
}
