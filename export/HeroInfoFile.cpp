#include "export/HeroInfoFile.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/AtomicFile.h"
#include "platform/CasePath.h"

namespace hero_export {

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

platform::WriteResult saveHeroInfo(const std::string& appFolder, const HeroInfoInput& input) {
    // Without the executable's folder (an empty or relative one) the file would
    // land beside the working directory, which nothing here may depend on.
    if (!appFolder.starts_with('/') || !isUsableTitle(input.hero.strHeroTitlCN)) {
        return {platform::WriteResult::Step::Create, EINVAL};
    }
    const std::string folder = platform::joinDataPath(appFolder, kInfoFolderName);
    // The folder usually exists already; when it cannot be made the write below
    // fails and reports it.
    ::mkdir(folder.c_str(), 0777);
    return platform::writeFileAtomically(folder + "/" + input.hero.strHeroTitlCN + ".txt",
                                         heroInfoFileBytes(input));
}

const char* saveResultCaption(bool saved) {
    return saved ? kSavedCaption : kSaveFailedCaption;
}

}  // namespace hero_export
