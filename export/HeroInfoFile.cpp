#include "export/HeroInfoFile.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/AtomicFile.h"
#include "platform/CasePath.h"

namespace heroinfo {

bool isUsableTitle(std::string_view title) {
    if (title.empty() || title == "." || title == "..") {
        return false;
    }
    for (char c : title) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F ||
            std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

SaveResult saveHeroInfo(const std::string& appFolder, const HeroInfoInput& input) {
    SaveResult result;
    // Without the executable's folder (an empty or relative one) the file would
    // land beside the working directory, which nothing here may depend on.
    if (!appFolder.starts_with('/')) {
        result.reason = display::translate("HeroInfoFile", "没有可用的保存文件夹");
        return result;
    }
    const std::string& title = input.hero.strHeroTitlCN;
    if (!isUsableTitle(title)) {
        result.reason = display::translate("HeroInfoFile", "英雄称号不能用作文件名");
        return result;
    }
    const std::string folder = platform::joinDataPath(appFolder, kInfoFolderName);
    result.path = folder + "/" + title + ".txt";
    // The folder usually exists already; when it cannot be made the write below
    // fails and reports it.
    ::mkdir(folder.c_str(), 0777);
    const platform::WriteResult written =
        platform::writeFileAtomically(result.path, heroInfoFileBytes(input));
    result.saved = written.ok();
    if (!result.saved) {
        result.error = written.error;
        result.reason = display::translate({"HeroInfoFile",
                                            VEXA_TRANSLATE_NOOP("HeroInfoFile", "无法写入 %1: %2"),
                                            {result.path, written.reason()}});
    }
    return result;
}

const char* saveResultCaption(bool saved) {
    return saved ? kSavedCaption : kSaveFailedCaption;
}

}  // namespace heroinfo
