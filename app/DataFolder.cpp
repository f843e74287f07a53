/*
 * Joins the folders in the order given, with a space before the first and 、 between them; an empty
 * list leaves the heading alone.
 */
#include "app/DataFolder.h"

namespace app {

std::string searchedFoldersLine(const std::vector<std::string>& searched) {
    std::string line = "查找过的数据文件夹:";
    for (std::size_t i = 0; i < searched.size(); ++i) {
        line += (i == 0 ? " " : "、") + searched[i];
    }
    return line;
}

}  // namespace app
