#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/jet/Database.h"
#include "platform/jet/EarlyOpen.h"
#include "platform/jet/Table.h"

// The folder that holds the executable, without a trailing separator (except at
// the root). Set by the main window's creation and again before connecting.
extern std::string strAppPath;

// The data module: the connection to Data/hsdata.mdb and the cursors on its two
// tables. The connection is made by the first open and, like both cursors, stays
// until the process ends.
class TDataMo {
  public:
    using TextSource = std::function<std::string()>;

    // `executableFolder` and `password` are asked at connect time; the defaults are
    // the running executable's folder and the database password setting.
    explicit TDataMo(TextSource executableFolder = {}, TextSource password = {});

    // Cursors on HeroData and ItemData; null until opened, never reset after.
    std::unique_ptr<jet::Cursor> ADODataSetHero;
    std::unique_ptr<jet::Cursor> ADODataSetItem;

    // Opens ADODataSetHero, then ADODataSetItem; the first open connects. Any error
    // (a missing or damaged file, a wrong password, a missing table) is a
    // jet::OpenError, and a cursor that did not open stays closed.
    void open();

    // Runs just before the connection is made: sets strAppPath and the data source.
    void ADOConnectHeroBeforeConnect();

    // What the next connect opens, computed afresh: the data file and the reader
    // options with the password and the two tables filled in.
    std::string dataStorePath() const;
    jet::OpenOptions connectionOptions() const;

    bool connected() const { return database_.has_value(); }
    // The file the connection reads (set by ADOConnectHeroBeforeConnect).
    const std::string& dataSource() const { return dataSource_; }

    // Reader process settings of the connection (path, limits); the password and
    // the tables are filled in when connecting.
    jet::OpenOptions readerOptions;

    // A read of the data store started at start-up, or null. The connection takes
    // its result when it is of the same file with the same options; the owner
    // keeps it alive until the connection is made, or clears this first.
    jet::EarlyOpen* earlyRead = nullptr;

  private:
    void connect();
    void openDataSet(std::unique_ptr<jet::Cursor>& cursor, const char* tableName);

    TextSource executableFolder_;
    TextSource password_;
    std::string dataSource_;
    std::optional<jet::Database> database_;
};

extern TDataMo DataMo;
