#pragma once

#include <string>
#include <string_view>

#include "display/Language.h"
#include "export/HeroInfo.h"

namespace heroinfo {

// The folder of exported files, directly under the executable's folder.
inline constexpr const char* kInfoFolderName = "信息保存";

// The save button's caption after an export, by its result.
inline constexpr const char* kSavedCaption =
    VEXA_TRANSLATE_NOOP("HeroInfoFile", "文件已经保存在-\\信息保存");
inline constexpr const char* kSaveFailedCaption = VEXA_TRANSLATE_NOOP("HeroInfoFile", "保存失败");
// kSavedCaption names the info folder beside the program; a file saved into the
// documents folder instead says so.
inline constexpr const char* kSavedInDocumentsCaption =
    VEXA_TRANSLATE_NOOP("HeroInfoFile", "文件已保存到文档文件夹");

// Whether a hero title can name an info file: it comes from the data store, so a
// title that could reach outside the info folder or that Windows could not use
// as a file name is refused: empty, "." or "..", or holding any of / \ : * ? " < > |
// or a control character.
bool isUsableTitle(std::string_view title);

// What an export did: the file written, or why nothing was.
struct SaveResult {
    bool saved = false;
    std::string path;    // the file written (or meant to be written)
    std::string reason;  // why the export failed, in the interface's language; empty when saved
    int error = 0;       // the error number of a failed write; 0 otherwise

    explicit operator bool() const { return saved; }
};

// Writes the hero info file `<appFolder>/信息保存/<title>.txt`, creating the info
// folder when it is missing. The file is replaced whole or not at all: a failed
// export leaves any earlier file of the hero as it was. A refused title writes
// nothing anywhere, and so does an `appFolder` that is not an absolute path.
SaveResult saveHeroInfo(const std::string& appFolder, const HeroInfoInput& input);

// kSavedCaption or kSaveFailedCaption.
const char* saveResultCaption(bool saved);

}  // namespace heroinfo
