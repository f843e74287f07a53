// What the start-up failure message names of the data folder search.
#include <gtest/gtest.h>

#include "app/DataFolder.h"

namespace {

TEST(DataFolderTest, TheFailureLineNamesEveryFolderLookedAt) {
    EXPECT_EQ(app::searchedFoldersLine({"/opt/v/Data", "/home/p/.local/share/vexasim/Data"}),
              "查找过的数据文件夹: /opt/v/Data、/home/p/.local/share/vexasim/Data");
}

}  // namespace
