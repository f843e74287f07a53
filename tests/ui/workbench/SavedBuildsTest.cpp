// The file of saved builds: its changes, a damaged or foreign file, a failed write.
#include <filesystem>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/FileLimits.h"
#include "tests/support/HostileFiles.h"
#include "ui/workbench/SavedBuilds.h"

namespace {

// A file of saved builds in a folder of its own.
class SavedBuildsFile : public ::testing::Test {
  protected:
    std::string path() const { return dir_.filePath("builds.json").toStdString(); }
    QStringList filesBeside() const { return QDir(dir_.path()).entryList(QDir::Files); }
    QByteArray bytes() const {
        QFile file(QString::fromStdString(path()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void write(const QByteArray& content) const {
        QFile file(QString::fromStdString(path()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir dir_;
};

TEST_F(SavedBuildsFile, SavesRenamesDeletesAndReadsBack) {
    ui::SavedBuilds saved(path());
    EXPECT_FALSE(saved.load());
    EXPECT_FALSE(saved.save("坦克", "VX1-H1-L1-I-E-C0001"));
    EXPECT_FALSE(saved.save("dps", "VX1-H2-L1-I-E-C0002"));
    EXPECT_FALSE(saved.rename("dps", "刺客"));
    EXPECT_TRUE(saved.rename("nobody", "x"));
    EXPECT_TRUE(saved.rename("坦克", "刺客"));   // the name is taken
    EXPECT_FALSE(saved.rename("刺客", "刺客"));  // its own name: nothing to do
    EXPECT_FALSE(saved.save("temp", "VX1-H3-L1-I-E-C0003"));
    EXPECT_FALSE(saved.remove("temp"));
    EXPECT_FALSE(saved.setLastBuild("VX1-H4-L1-I-E-C0004"));

    ui::SavedBuilds again(path());
    EXPECT_FALSE(again.load());
    ASSERT_EQ(again.builds().size(), 2u);
    EXPECT_EQ(again.builds()[0].name, "坦克");
    EXPECT_EQ(again.builds()[1].name, "刺客");
    EXPECT_EQ(again.builds()[1].code, "VX1-H2-L1-I-E-C0002");
    EXPECT_EQ(again.lastBuild(), "VX1-H4-L1-I-E-C0004");
}

// The list shows the last build of the previous run under its own name, so no saved
// build may take it, by saving or by renaming.
TEST_F(SavedBuildsFile, TheLastBuildsNameIsKeptForIt) {
    ui::SavedBuilds saved(path());
    ASSERT_FALSE(saved.save("坦克", "VX1-H1-L1-I-E-C0001"));
    const QByteArray before = bytes();
    EXPECT_EQ(saved.save("上次的构建", "VX1-H2-L1-I-E-C0002"), "上次的构建 是保留的名称");
    EXPECT_EQ(saved.rename("坦克", "上次的构建"), "上次的构建 是保留的名称");
    ASSERT_EQ(saved.builds().size(), 1u);
    EXPECT_EQ(saved.builds()[0].name, "坦克");
    EXPECT_EQ(bytes(), before);
}

TEST_F(SavedBuildsFile, ADamagedOrForeignFileIsSetAsideNeverOverwritten) {
    for (const QByteArray& content :
         {QByteArray("{\"format\": \"vexasim-builds\", \"version\": 1, \"builds\": [{"),
          QByteArray("{\"theme\": \"dark\"}"), QByteArray("\xff\xfe garbage")}) {
        const QDir folder(dir_.path());
        for (const QString& name : folder.entryList(QDir::Files)) {
            QFile::remove(folder.filePath(name));
        }
        write(content);
        ui::SavedBuilds saved(path());
        const std::optional<std::string> report = saved.load();
        ASSERT_TRUE(report) << content.toStdString();
        EXPECT_EQ(report->find('\n'), std::string::npos);
        EXPECT_TRUE(saved.builds().empty());
        // The damaged file is kept, whole, under another name that the report gives.
        ASSERT_EQ(filesBeside().size(), 1u);
        const QString aside = filesBeside().front();
        EXPECT_TRUE(aside.startsWith("builds.json.damaged-")) << aside.toStdString();
        EXPECT_NE(report->find(aside.toStdString()), std::string::npos) << *report;
        QFile kept(QDir(dir_.path()).filePath(aside));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), content);
        // A new file takes the old name; the set-aside one stays.
        EXPECT_FALSE(saved.save("new", "VX1-H1-L1-I-E-C0001"));
        EXPECT_EQ(filesBeside().size(), 2u);
    }
}

TEST_F(SavedBuildsFile, AFailedWriteLosesNoSavedBuild) {
    ui::SavedBuilds saved(path());
    ASSERT_FALSE(saved.load());
    ASSERT_FALSE(saved.save("one", "VX1-H1-L1-I-E-C0001"));
    const QByteArray before = bytes();
    // While a folder stands where the file goes, no write can put a file there.
    const QString kept = dir_.filePath("kept.json");
    ASSERT_TRUE(QFile::rename(QString::fromStdString(path()), kept));
    ASSERT_TRUE(QDir(dir_.path()).mkpath("builds.json/inside"));
    EXPECT_TRUE(saved.save("two", "VX1-H2-L1-I-E-C0002"));
    EXPECT_TRUE(saved.remove("one"));
    EXPECT_TRUE(saved.rename("one", "uno"));
    ASSERT_EQ(saved.builds().size(), 1u);
    EXPECT_EQ(saved.builds()[0].name, "one");
    ASSERT_TRUE(QDir(QString::fromStdString(path())).removeRecursively());
    ASSERT_TRUE(QFile::rename(kept, QString::fromStdString(path())));
    EXPECT_EQ(bytes(), before);
    // No temporary file is left behind.
    EXPECT_EQ(filesBeside(), QStringList{"builds.json"});
    ui::SavedBuilds again(path());
    EXPECT_FALSE(again.load());
    ASSERT_EQ(again.builds().size(), 1u);
    EXPECT_EQ(again.builds()[0].code, "VX1-H1-L1-I-E-C0001");
}

// Anything but an ordinary file of a sensible size in the file's place is neither
// read (a FIFO would block the window for ever) nor written over.
TEST_F(SavedBuildsFile, AnythingButAnOrdinaryFileIsLeftAlone) {
    for (const test_support::HostileCase& c : test_support::kHostileCases) {
        SCOPED_TRACE(c.name);
        test_support::makeHostile(path(), c.kind);
        ui::SavedBuilds saved(path());
        EXPECT_TRUE(saved.load());
        EXPECT_TRUE(saved.save("one", "VX1-H1-L1-I-E-C0001"));
        EXPECT_TRUE(saved.builds().empty());
        std::filesystem::remove_all(path());
    }
    write(QByteArray(static_cast<qsizetype>(platform::kMaxSavedBuildsBytes) + 1, ' '));
    ui::SavedBuilds saved(path());
    EXPECT_TRUE(saved.load());
    EXPECT_TRUE(saved.save("one", "VX1-H1-L1-I-E-C0001"));
    EXPECT_EQ(bytes().size(), static_cast<qsizetype>(platform::kMaxSavedBuildsBytes) + 1);
    EXPECT_EQ(filesBeside(), QStringList{"builds.json"});
}

}  // namespace
