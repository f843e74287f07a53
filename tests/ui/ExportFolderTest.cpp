// Where exports go: beside the player's own data folder when it takes new files,
// into the documents folder otherwise.
#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include <set>
#include <string>

#include "ui/ExportFolder.h"

namespace {

// Checks which folder ui::exportFolder picks from the data folder, the flag that it is the
// player's own, and the documents folder. Two tests pass a callback that gives a fixed answer
// about writability and records which folder was asked about, so no permissions need changing on
// disk. The last test leaves the callback out and lets the function create its folder.
std::string pathOf(const QTemporaryDir& dir, const char* relative = "") {
    return (dir.path() + QStringLiteral("/") + QString::fromUtf8(relative)).toStdString();
}

}  // namespace

TEST(ExportFolderTest, ChoosesByPlaceAndWritability) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("portable")));
    const std::string data = pathOf(dir, "portable");
    const std::string documents = pathOf(dir, "Documents");
    struct Case {
        const char* what;
        bool playersFolder;
        bool dataWritable;
        std::string documents;
        std::string expected;
    };
    // With a data folder that takes no files and no documents folder, the answer is an empty
    // string: there is nowhere to export to.
    const Case cases[] = {
        {"portable, writable", true, true, documents, data},
        {"portable, read-only", true, false, documents, documents + "/VexaSim"},
        {"installed or user data", false, true, documents, documents + "/VexaSim"},
        {"read-only, no documents folder", true, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts empty for each case. Not asking at all is allowed too, as the loop below then has
        // nothing to check.
        std::set<std::string> asked;
        const auto writable = [&](const std::string& folder) {
            asked.insert(folder);
            return c.dataWritable;
        };
        EXPECT_EQ(ui::exportFolder({data, c.playersFolder, c.documents}, writable), c.expected);
        // Only the data's own folder is ever asked about.
        for (const std::string& folder : asked) {
            EXPECT_EQ(folder, data);
        }
    }
}

TEST(ExportFolderTest, AnExistingInfoFolderDecidesForItsParent) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("portable/信息保存")));
    const std::string data = pathOf(dir, "portable");
    std::string asked;
    const auto writable = [&](const std::string& folder) {
        asked = folder;
        return true;
    };
    // The question goes to the existing subfolder, but the result is still its parent, the data
    // folder.
    EXPECT_EQ(ui::exportFolder({data, true, "/documents"}, writable), data);
    EXPECT_EQ(asked, data + "/信息保存");
}

TEST(ExportFolderTest, TheDocumentsFolderIsMadeWhenChosen) {
    QTemporaryDir dir;
    const std::string documents = pathOf(dir, "Documents");
    // Neither Documents nor VexaSim exists yet, so both levels have to be created.
    const std::string folder = ui::exportFolder({pathOf(dir, "data"), false, documents});
    EXPECT_EQ(folder, documents + "/VexaSim");
    EXPECT_TRUE(QDir(QString::fromStdString(folder)).exists());
}
