// The file of saved builds: its changes, a damaged or foreign file, a failed write;
// the file shared with other processes, of other versions, and the names it takes.
#include <filesystem>
#include <functional>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "display/SavedBuildTexts.h"
#include "platform/FileLimits.h"
#include "tests/support/HostileFiles.h"
#include "ui/Language.h"
#include "ui/workbench/SavedBuilds.h"

namespace {

// A file of saved builds in a folder of its own.
class SavedBuildsFile : public ::testing::Test {
  protected:
    std::string path() const { return dir_.filePath("builds.json").toStdString(); }
    // The files beside the saved builds, but for the lock file, which holds no data.
    QStringList filesBeside() const {
        QStringList files = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
        files.removeAll(QStringLiteral("builds.json.lock"));
        return files;
    }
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
    EXPECT_TRUE(saved.save("坦克", "VX1-H1-L1-I-E-C0001"));
    EXPECT_TRUE(saved.save("dps", "VX1-H2-L1-I-E-C0002"));
    EXPECT_TRUE(saved.rename("dps", "刺客"));
    EXPECT_FALSE(saved.rename("nobody", "x"));
    EXPECT_FALSE(saved.rename("坦克", "刺客"));  // the name is taken
    EXPECT_TRUE(saved.rename("刺客", "刺客"));   // its own name: nothing to do
    EXPECT_TRUE(saved.save("temp", "VX1-H3-L1-I-E-C0003"));
    EXPECT_TRUE(saved.remove("temp"));
    EXPECT_TRUE(saved.setLastBuild("VX1-H4-L1-I-E-C0004"));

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
    ASSERT_TRUE(saved.save("坦克", "VX1-H1-L1-I-E-C0001"));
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
        EXPECT_TRUE(saved.save("new", "VX1-H1-L1-I-E-C0001"));
        EXPECT_EQ(filesBeside().size(), 2u);
    }
}

TEST_F(SavedBuildsFile, AFailedWriteLosesNoSavedBuild) {
    ui::SavedBuilds saved(path());
    ASSERT_FALSE(saved.load());
    ASSERT_TRUE(saved.save("one", "VX1-H1-L1-I-E-C0001"));
    const QByteArray before = bytes();
    // While a folder stands where the file goes, no write can put a file there.
    const QString kept = dir_.filePath("kept.json");
    ASSERT_TRUE(QFile::rename(QString::fromStdString(path()), kept));
    ASSERT_TRUE(QDir(dir_.path()).mkpath("builds.json/inside"));
    EXPECT_FALSE(saved.save("two", "VX1-H2-L1-I-E-C0002"));
    EXPECT_FALSE(saved.remove("one"));
    EXPECT_FALSE(saved.rename("one", "uno"));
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
        EXPECT_FALSE(saved.save("one", "VX1-H1-L1-I-E-C0001"));
        EXPECT_TRUE(saved.builds().empty());
        std::filesystem::remove_all(path());
    }
    write(QByteArray(static_cast<qsizetype>(platform::kMaxSavedBuildsBytes) + 1, ' '));
    ui::SavedBuilds saved(path());
    EXPECT_TRUE(saved.load());
    EXPECT_FALSE(saved.save("one", "VX1-H1-L1-I-E-C0001"));
    EXPECT_EQ(bytes().size(), static_cast<qsizetype>(platform::kMaxSavedBuildsBytes) + 1);
    EXPECT_EQ(filesBeside(), QStringList{"builds.json"});
}

}  // namespace

namespace {

QJsonObject fileObject(const QByteArray& bytes) {
    return QJsonDocument::fromJson(bytes).object();
}

QByteArray document(const QJsonObject& root) {
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QJsonObject ours(const QJsonArray& builds) {
    return {{"format", "vexasim-builds"}, {"version", 1}, {"last", ""}, {"builds", builds}};
}

std::vector<std::string> namesOf(const ui::SavedBuilds& saved) {
    std::vector<std::string> names;
    for (const ui::NamedBuild& build : saved.builds()) {
        names.push_back(build.name);
    }
    return names;
}

// Every VexaSim process keeps its own list; each change starts from what the file
// holds at that moment, so that what another process changed in between stays.
TEST_F(SavedBuildsFile, WhatAnotherProcessChangedMeanwhileStays) {
    ui::SavedBuilds mine(path());
    ui::SavedBuilds theirs(path());
    ASSERT_FALSE(mine.load());
    ASSERT_FALSE(theirs.load());
    ASSERT_TRUE(mine.save("a", "VX1-H1-L1-I-E-C0001"));
    ASSERT_TRUE(theirs.save("b", "VX1-H2-L1-I-E-C0002"));  // theirs never saw "a"
    ASSERT_TRUE(mine.rename("b", "b2"));                   // mine never saw "b"
    ASSERT_TRUE(theirs.save("c", "VX1-H3-L1-I-E-C0003"));
    ASSERT_TRUE(mine.remove("c"));
    ASSERT_TRUE(theirs.setLastBuild("VX1-H4-L1-I-E-C0004"));
    ASSERT_TRUE(mine.save("d", "VX1-H5-L1-I-E-C0005"));
    EXPECT_EQ(theirs.remove("c"), "没有名为 c 的构建");  // mine deleted it

    ui::SavedBuilds fresh(path());
    EXPECT_FALSE(fresh.load());
    for (const ui::SavedBuilds* saved : {&mine, &theirs, &fresh}) {
        EXPECT_EQ(namesOf(*saved), (std::vector<std::string>{"a", "b2", "d"}));
        EXPECT_EQ(saved->lastBuild(), "VX1-H4-L1-I-E-C0004");
    }
    EXPECT_EQ(fresh.builds()[1].code, "VX1-H2-L1-I-E-C0002");
}

// A newer VexaSim may have changed the format: its file is neither moved nor written,
// and this one lists what it can and refuses every change, saying why.
TEST_F(SavedBuildsFile, AFileOfANewerVersionIsOnlyRead) {
    const QByteArray newer =
        R"({"format": "vexasim-builds", "version": 2, "last": "", "folders": [],)"
        R"( "builds": [{"name": "a", "code": "VX1-H1-L1-I-E-C0001", "folder": 1}]})";
    write(newer);
    ui::SavedBuilds saved(path());
    const std::optional<std::string> report = saved.load();
    ASSERT_TRUE(report);
    EXPECT_NE(report->find("较新版本"), std::string::npos) << *report;
    EXPECT_NE(report->find("版本 2"), std::string::npos) << *report;
    EXPECT_EQ(namesOf(saved), std::vector<std::string>{"a"});
    const ui::ActionResult refusals[] = {saved.save("b", "VX1-H2-L1-I-E-C0002"),
                                         saved.rename("a", "b"), saved.remove("a"),
                                         saved.setLastBuild("VX1-H2-L1-I-E-C0002")};
    for (const ui::ActionResult& refusal : refusals) {
        ASSERT_FALSE(refusal);
        EXPECT_NE(refusal.reason().find("较新版本"), std::string::npos) << refusal;
    }
    EXPECT_EQ(bytes(), newer);
    EXPECT_EQ(filesBeside(), QStringList{"builds.json"});
}

// An older file, or one without a version, is set aside, and the report says which.
TEST_F(SavedBuildsFile, AFileOfAnOlderOrNoVersionIsSetAsideWithItsReason) {
    const struct {
        QByteArray content;
        const char* says;
    } cases[] = {
        {R"({"format": "vexasim-builds", "version": 0, "builds": []})", "旧版本(版本 0)"},
        {R"({"format": "vexasim-builds", "builds": []})", "没有版本号"},
        {R"({"format": "vexasim-builds", "version": 1, "builds": {}})", "没有构建列表"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        write(c.content);
        ui::SavedBuilds saved(path());
        const std::optional<std::string> report = saved.load();
        ASSERT_TRUE(report);
        EXPECT_NE(report->find(c.says), std::string::npos) << *report;
        EXPECT_NE(report->find("已改名保留为"), std::string::npos) << *report;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(path())));
        for (const QString& name : filesBeside()) {
            QFile::remove(dir_.filePath(name));
        }
    }
}

// What this version does not know of the file (members, fields of a build) stays
// when it rewrites the file.
TEST_F(SavedBuildsFile, WhatThisVersionDoesNotKnowStays) {
    QJsonObject root = ours(QJsonArray{QJsonObject{{"name", "a"}, {"code", "A"}, {"note", "kept"}},
                                       QJsonObject{{"name", "b"}, {"code", "B"}}});
    root.insert("theme", "dark");
    root.insert("last", "L");
    write(document(root));
    ui::SavedBuilds saved(path());
    ASSERT_FALSE(saved.load());
    ASSERT_TRUE(saved.save("c", "C"));
    ASSERT_TRUE(saved.rename("b", "b2"));
    ASSERT_TRUE(saved.save("a", "A2"));

    const QJsonObject after = fileObject(bytes());
    EXPECT_EQ(after.value("theme").toString(), "dark");
    EXPECT_EQ(after.value("last").toString(), "L");
    const QJsonArray builds = after.value("builds").toArray();
    ASSERT_EQ(builds.size(), 3);
    EXPECT_EQ(builds[0].toObject(), (QJsonObject{{"name", "a"}, {"code", "A2"}, {"note", "kept"}}));
    EXPECT_EQ(builds[1].toObject(), (QJsonObject{{"name", "b2"}, {"code", "B"}}));
    EXPECT_EQ(builds[2].toObject(), (QJsonObject{{"name", "c"}, {"code", "C"}}));
}

// A name loses the blanks and invisible characters around it in every action alike;
// a name that is empty, too long, holds a control character or is the last build's
// name (also with invisible characters in it) is refused, saying why, and the file
// stays as it was.
TEST_F(SavedBuildsFile, NamesAreCleanedAndCheckedAlikeInEveryAction) {
    ui::SavedBuilds saved(path());
    ASSERT_TRUE(saved.save(" \u200b坦克\u3000", "VX1-H1-L1-I-E-C0001"));
    EXPECT_EQ(namesOf(saved), std::vector<std::string>{"坦克"});
    ASSERT_TRUE(saved.rename("坦克 ", "\ufeff法师\t"));
    EXPECT_EQ(namesOf(saved), std::vector<std::string>{"法师"});
    ASSERT_TRUE(saved.save("\u00a0法师", "VX1-H2-L1-I-E-C0002"));
    ASSERT_EQ(saved.builds().size(), 1u);
    EXPECT_EQ(saved.builds()[0].code, "VX1-H2-L1-I-E-C0002");
    ASSERT_TRUE(saved.remove(" 法师 "));
    EXPECT_TRUE(saved.builds().empty());

    std::string longest;
    for (std::size_t i = 0; i < builds::kMaxBuildNameLength; ++i) {
        longest += "法";
    }
    ASSERT_TRUE(saved.save(longest, "VX1-H1-L1-I-E-C0001"));
    const QByteArray before = bytes();
    const struct {
        std::string name;
        std::string says;
    } refused[] = {
        {"上次的\u200b构建", "上次的构建 是保留的名称"},
        {" 上次的构建\ufe0f", "上次的构建 是保留的名称"},
        {"上次\u2060的构建", "上次的构建 是保留的名称"},
        {"\u200b \u3000", "名称不能为空"},
        {longest + "法", "名称最长 100 个字符,这个有 101 个"},
        {std::string(100000, 'x'), "名称最长 100 个字符,这个有 100000 个"},
        {"red\x1b[31m", "名称不能含控制字符"},
        {"two\nlines", "名称不能含控制字符"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.says);
        EXPECT_EQ(saved.save(r.name, "VX1-H2-L1-I-E-C0002"), r.says);
        EXPECT_EQ(saved.rename(longest, r.name), r.says);
    }
    EXPECT_EQ(namesOf(saved), std::vector<std::string>{longest});
    EXPECT_EQ(bytes(), before);
}

// The file is held to the rules of the window: an entry that is no build of a valid
// name, or repeats a name before it, is not listed and is reported, but stays in the
// file as it is.
TEST_F(SavedBuildsFile, EntriesTheWindowWouldRefuseAreNotListedButKept) {
    const QJsonArray entries{
        QJsonObject{{"name", "a"}, {"code", "1"}},
        QJsonObject{{"name", "a"}, {"code", "2"}},
        QJsonObject{{"name", "上次的构建"}, {"code", "3"}},
        QJsonObject{{"name", "上次的\u200b构建"}, {"code", "4"}},
        QJsonObject{{"name", QString(100000, 'x')}, {"code", "5"}},
        QJsonObject{{"name", " b "}, {"code", "6"}},
        QJsonObject{{"name", "\u200ba"}, {"code", "7"}},
        7,
    };
    write(document(ours(entries)));
    ui::SavedBuilds saved(path());
    const std::optional<std::string> report = saved.load();
    ASSERT_TRUE(report);
    EXPECT_NE(report->find("有 6 项未列出"), std::string::npos) << *report;
    EXPECT_NE(report->find("第 2 项与前面的构建重名"), std::string::npos) << *report;
    EXPECT_LT(report->size(), 400u);
    ASSERT_EQ(namesOf(saved), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(saved.builds()[0].code, "1");
    EXPECT_EQ(saved.builds()[1].code, "6");
    EXPECT_EQ(saved.rename("a", "b"), "已有名为 b 的构建");

    ASSERT_TRUE(saved.save("c", "8"));
    const QJsonArray after = fileObject(bytes()).value("builds").toArray();
    ASSERT_EQ(after.size(), entries.size() + 1);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(after[i], entries[i]) << i;
    }
}

// The program reads at most kMaxSavedBuildsBytes of saved builds, so it never writes
// more: such a save is refused, saying why, and the file stays readable.
TEST_F(SavedBuildsFile, ASaveThatWouldPassTheReadLimitIsRefused) {
    const auto withCode = [](qsizetype length) {
        return document(
            ours(QJsonArray{QJsonObject{{"name", "big"}, {"code", QString(length, 'C')}}}));
    };
    const auto limit = static_cast<qsizetype>(platform::kMaxSavedBuildsBytes);
    const QByteArray nearly = withCode(limit - 128 - withCode(0).size());
    ASSERT_EQ(nearly.size(), limit - 128);
    write(nearly);
    ui::SavedBuilds saved(path());
    ASSERT_FALSE(saved.load());
    EXPECT_EQ(saved.save("another", std::string(200, 'C')),
              "已存构建文件将超过 16 MiB,超出可读取的大小,未改动");
    EXPECT_EQ(bytes(), nearly);
    EXPECT_TRUE(saved.save("b", "V"));  // what still fits is saved
    ui::SavedBuilds again(path());
    EXPECT_FALSE(again.load());
    EXPECT_EQ(namesOf(again), (std::vector<std::string>{"big", "b"}));
}

}  // namespace

namespace {

// Every message of the saved builds in Chinese, as it always was, and in English, each
// with its names, numbers and paths in place.
TEST(SavedBuildsMessages, SpeakTheInterfaceLanguage) {
    const QByteArray newer = R"({"format": "vexasim-builds", "version": 2, "builds": []})";
    const QByteArray unlisted =
        R"({"format": "vexasim-builds", "version": 1, "builds": [{"name": 5}]})";
    struct Case {
        const char* what;
        QByteArray file;  // what the file holds first; none when empty
        std::function<std::string(ui::SavedBuilds&)> message;
        const char* zh;  // "PATH" stands for the file's path, "ASIDE" for where it went
        const char* en;
    };
    const auto save = [](const std::string& name) {
        return [name](ui::SavedBuilds& saved) {
            return saved.save(name, "VX1-H1-L1-I-E-C0001").reason();
        };
    };
    const Case cases[] = {
        {"empty name", {}, save(""), "名称不能为空", "The name is empty"},
        {"long name",
         {},
         save(std::string(101, 'a')),
         "名称最长 100 个字符,这个有 101 个",
         "A name has at most 100 characters; this one has 101"},
        {"control character",
         {},
         save("a\x01"
              "b"),
         "名称不能含控制字符",
         "A name cannot contain control characters"},
        {"reserved name",
         {},
         save("上次的构建"),
         "上次的构建 是保留的名称",
         "上次的构建 is a reserved name"},
        {"missing",
         {},
         [](ui::SavedBuilds& saved) { return saved.remove("nobody").reason(); },
         "没有名为 nobody 的构建",
         "No build named nobody"},
        {"taken",
         {},
         [](ui::SavedBuilds& saved) {
             saved.save("a", "VX1-H1-L1-I-E-C0001");
             saved.save("b", "VX1-H1-L1-I-E-C0001");
             return saved.rename("a", "b").reason();
         },
         "已有名为 b 的构建",
         "A build named b already exists"},
        {"newer", newer, [](ui::SavedBuilds& saved) { return saved.load().value_or(""); },
         "已存构建文件 PATH 由较新版本的 VexaSim 写成(版本 2),本版本只读取,不改动它",
         "The saved builds file PATH was written by a newer version of VexaSim (version 2); "
         "this version only reads it and leaves it as it is"},
        {"unlisted", unlisted, [](ui::SavedBuilds& saved) { return saved.load().value_or(""); },
         "已存构建文件 PATH 中有 1 项未列出,仍留在文件中(第 1 项不是名称和代码)",
         "Entries of the saved builds file PATH not listed: 1; they stay in the file (entry 1: "
         "not a name and a code)"},
        {"damaged", "{", [](ui::SavedBuilds& saved) { return saved.load().value_or(""); },
         "已存构建文件 PATH 已损坏,已改名保留为 ASIDE",
         "The saved builds file PATH is damaged; it has been kept as ASIDE"},
        {"last build",
         {},
         [](ui::SavedBuilds&) { return display::lastBuildCaption(); },
         "上次的构建",
         "Last run's build"},
    };
    for (const display::Language language :
         {display::Language::Chinese, display::Language::English}) {
        ui::useInterfaceLanguage(language);
        for (const Case& c : cases) {
            const QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("builds.json"));
            if (!c.file.isEmpty()) {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(c.file);
            }
            ui::SavedBuilds saved(path.toStdString());
            const QString message = QString::fromStdString(c.message(saved));
            QStringList aside =
                QDir(dir.path()).entryList({QStringLiteral("builds.json.damaged-*")});
            QString expected =
                QString::fromUtf8(language == display::Language::English ? c.en : c.zh);
            expected.replace(QStringLiteral("PATH"), path);
            if (!aside.isEmpty()) {
                expected.replace(QStringLiteral("ASIDE"), dir.filePath(aside.front()));
            }
            EXPECT_EQ(message.toStdString(), expected.toStdString())
                << c.what << " " << display::languageCode(language);
        }
    }
    ui::useInterfaceLanguage(display::Language::Chinese);
}

}  // namespace
