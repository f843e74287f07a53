// The player's files through `vexasim --script`: saved builds shared by processes
// running at the same time, files of other versions, and outputs that are streams.
#include <set>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "VexasimRun.h"
#include "tests/support/QtPrinting.h"

namespace {

// XDG_CONFIG_HOME set to a folder of the test's own while it lasts.
class ConfigFolder {
  public:
    ConfigFolder() { qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8()); }
    ~ConfigFolder() { qunsetenv("XDG_CONFIG_HOME"); }
    ConfigFolder(const ConfigFolder&) = delete;
    ConfigFolder& operator=(const ConfigFolder&) = delete;

    QString savedBuilds() const { return dir_.filePath("vexasim/builds.json"); }
    QStringList files() const {
        return QDir(dir_.filePath("vexasim")).entryList(QDir::Files | QDir::Hidden);
    }

  private:
    QTemporaryDir dir_;
};

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

std::set<QString> namesIn(const QJsonArray& builds) {
    std::set<QString> names;
    for (const QJsonValue& build : builds) {
        names.insert(build.toObject().value("name").toString());
    }
    return names;
}

QJsonArray savedIn(const VexasimRun& run) {
    return run.state.value("workbench")
        .toObject()
        .value("saved")
        .toObject()
        .value("builds")
        .toArray();
}

bool says(const QJsonArray& texts, const QString& part) {
    for (const QJsonValue& text : texts) {
        if (text.toString().contains(part)) {
            return true;
        }
    }
    return false;
}

// Processes that save, rename and delete builds at the same time all keep what the
// others did: each change is made under the file's lock on what the file holds then.
TEST(PlayersFiles, ProcessesSavingAtTheSameTimeLoseNothing) {
    ConfigFolder config;
    AppFolder folder;
    constexpr int kProcesses = 6;
    constexpr int kBuilds = 6;
    QStringList scripts;
    std::set<QString> expected;
    for (int p = 0; p < kProcesses; ++p) {
        QString script = QStringLiteral("workbench\n");
        for (int b = 0; b < kBuilds; ++b) {
            script +=
                QStringLiteral("tavern %1\nsave-build p%2-%3\n").arg(b % 12 + 1).arg(p).arg(b);
            expected.insert(QStringLiteral("p%1-%2").arg(p).arg(b));
        }
        script += QStringLiteral("rename-build p%1-0 p%1-renamed\ndelete-build p%1-1\n").arg(p);
        expected.erase(QStringLiteral("p%1-0").arg(p));
        expected.erase(QStringLiteral("p%1-1").arg(p));
        expected.insert(QStringLiteral("p%1-renamed").arg(p));
        scripts << script;
    }
    const std::vector<VexasimRun> runs = runVexasimTogether(folder, scripts);
    for (const VexasimRun& run : runs) {
        EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        EXPECT_FALSE(run.standardError.contains("nothing done")) << run.standardError.toStdString();
    }
    const QJsonArray builds =
        QJsonDocument::fromJson(bytesOf(config.savedBuilds())).object().value("builds").toArray();
    EXPECT_EQ(namesIn(builds), expected);
    EXPECT_EQ(builds.size(), static_cast<qsizetype>(expected.size()));
    EXPECT_EQ(config.files(), (QStringList{"builds.json", "builds.json.lock"}));
}

// A file of an older version is set aside, and the run says so among the state's
// messages and in the status bar; a file of a newer version is left as it is, listed,
// and every change of it refused with the reason.
TEST(PlayersFiles, AFileOfAnotherVersionIsSaidAtStartAndANewerOneOnlyRead) {
    ConfigFolder config;
    AppFolder folder;
    writeFile(config.savedBuilds(), R"({"format": "vexasim-builds", "version": 0, "builds": []})");
    const VexasimRun older = runVexasim(folder, QStringLiteral("workbench\nsave-build a\n"));
    ASSERT_EQ(older.exitCode, 0) << older.standardError.toStdString();
    const QJsonArray messages = older.state.value("messages").toArray();
    EXPECT_TRUE(says(messages, QStringLiteral("旧版本(版本 0)")))
        << QJsonDocument(messages).toJson().toStdString();
    EXPECT_TRUE(says(messages, QStringLiteral("已改名保留为")));
    EXPECT_TRUE(says(older.state.value("statusBar").toArray(), QStringLiteral("旧版本")));
    EXPECT_EQ(namesIn(savedIn(older)), std::set<QString>{"a"});
    EXPECT_EQ(config.files().size(), 3);  // the new file, the old one set aside, the lock

    const QByteArray newer =
        R"({"format": "vexasim-builds", "version": 3, "builds": [{"name": "x", "code": "VX9"}]})";
    writeFile(config.savedBuilds(), newer);
    const VexasimRun reading = runVexasim(
        folder, QStringLiteral("workbench\nsave-build a\nrename-build x y\ndelete-build x\n"));
    ASSERT_EQ(reading.exitCode, 0) << reading.standardError.toStdString();
    EXPECT_TRUE(says(reading.state.value("messages").toArray(), QStringLiteral("较新版本")));
    EXPECT_EQ(reading.standardError.count("较新版本的 VexaSim 写成(版本 3),本版本只读取,不改动它, "
                                          "nothing done"),
              3)
        << reading.standardError.toStdString();
    EXPECT_EQ(namesIn(savedIn(reading)), std::set<QString>{"x"});
    EXPECT_EQ(bytesOf(config.savedBuilds()), newer);
    EXPECT_EQ(config.files().size(), 3);
}

// The state written to a name of the standard output goes into that stream, which
// stays what it is.
TEST(PlayersFiles, TheStateGoesIntoAStreamGivenByItsName) {
    AppFolder folder;
    const VexasimRun run = runVexasimWithStateTo(folder, QStringLiteral("level up\n"),
                                                 QStringLiteral("/proc/self/fd/1"));
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(run.control("stxtLvl").value("text").toString(), QStringLiteral("2"));
}

}  // namespace
