// What the start-up failure message names of the data folder search.
#include <gtest/gtest.h>

#include "app/DataFolder.h"

namespace {

// One space follows the label, which already ends in its colon, and the separator stands only
// between folders: two folders take one separator, a single folder none. Both come from the
// caller, so each language keeps its own punctuation.
TEST(DataFolderTest, TheFailureLineNamesEveryFolderLookedAt) {
    const std::vector<std::string> searched{"/opt/v/Data", "/home/p/.local/share/vexasim/Data"};
    EXPECT_EQ(app::searchedFoldersLine(searched, "查找过的数据文件夹:", "、"),
              "查找过的数据文件夹: /opt/v/Data、/home/p/.local/share/vexasim/Data");
    EXPECT_EQ(app::searchedFoldersLine(searched, "Data folders looked in:", ", "),
              "Data folders looked in: /opt/v/Data, /home/p/.local/share/vexasim/Data");
    EXPECT_EQ(app::searchedFoldersLine({"/only/Data"}, "查找过的数据文件夹:", "、"),
              "查找过的数据文件夹: /only/Data");
}

}  // namespace
