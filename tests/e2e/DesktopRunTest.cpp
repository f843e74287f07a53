// vexasim as a desktop user meets it: the command line, a relative data folder, a
// German locale, and an installed copy (bin/, libexec/vexasim/, share/vexasim/Data)
// run with an empty home folder.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>

#include <gtest/gtest.h>

#include "VexasimRun.h"

namespace {

// With the sample data this picks hero 39, then exports it. The tests look for that export file or
// the save button's texts.
const QString kPickAndSave = QStringLiteral("tavern 4\nportrait 3\nsave\n");

// An exit code of -1 means that the program did not start, did not finish in time or crashed, so a
// check for 0 or 2 fails in those cases too.
struct Outcome {
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;
};

// The program speaks its classic Chinese: the tests run under the C locale, which
// would choose English.
Outcome run(const QString& program, const QStringList& arguments, const QString& input = {},
            const QString& workingDirectory = {},
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty()) {
        process.setWorkingDirectory(workingDirectory);
    }
    // The language option goes first so that the caller's arguments stay last. A case that ends in
    // an option without its value therefore really has nothing after it.
    process.start(program, QStringList{QStringLiteral("--lang"), QStringLiteral("zh")} + arguments);
    Outcome outcome;
    // ADD_FAILURE records the failure without leaving the function, so the return is needed. The
    // caller then gets the default exit code of -1.
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << "cannot start " << program.toStdString();
        return outcome;
    }
    process.write(input.toUtf8());
    // Closing the channel gives the program an end of file once the input is written. A run with
    // --script - could otherwise wait for more lines until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        // kill only asks for the end of the process. Waiting again lets it be gone before the
        // QProcess is destroyed.
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not finish within a minute";
        return outcome;
    }
    // QProcess gives a meaningful exit code only after a normal exit, so a crash is mapped to -1.
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.standardOutput = process.readAllStandardOutput();
    outcome.standardError = process.readAllStandardError();
    return outcome;
}

// Standard output must be one JSON document and nothing else. A parse error is recorded as a
// failure and yields an empty object, whose lookups then give empty or zero values rather than
// crashing.
QJsonObject stateOf(const Outcome& outcome) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(outcome.standardOutput, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << error.errorString().toStdString() << " at " << error.offset;
    return document.object();
}

QString saveHint(const QJsonObject& state) {
    return state["controls"].toObject()["bbtnSave"].toObject()["hint"].toString();
}

// The file takes its name from the hero's title in the same state, so the expected path follows
// the hero that was really picked.
QString exportedFile(const QString& infoFolderParent, const QJsonObject& state) {
    return infoFolderParent + QString::fromUtf8("/信息保存/") +
           state["hero"].toObject()["strHeroTitlCN"].toString() + QStringLiteral(".txt");
}

// A home folder with nothing in it, and the environment of a user whose home it is.
struct EmptyHome {
    // The folder is deleted with this object, so it must outlive the run and the checks on its
    // files.
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    EmptyHome() {
        environment.insert(QStringLiteral("HOME"), dir.path());
        // Inherited values of these variables could lead the program to the real user's folders
        // instead of the ones under HOME.
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR"}) {
            environment.remove(QString::fromLatin1(name));
        }
    }
};

// An installed copy of the program under a prefix: bin/vexasim,
// libexec/vexasim/vexa-mdb-reader and, unless told otherwise, share/vexasim/Data.
struct InstalledCopy {
    QTemporaryDir prefix;
    // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed copy is only
    // recorded and the setup goes on.
    explicit InstalledCopy(bool withData) {
        QDir root(prefix.path());
        // QFile::copy and QFile::link do not create missing parent folders, so the tree has to
        // exist first.
        root.mkpath(QStringLiteral("bin"));
        root.mkpath(QStringLiteral("libexec/vexasim"));
        root.mkpath(QStringLiteral("share/vexasim"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(VEXASIM_PATH), program()));
        EXPECT_TRUE(QFile::copy(QStringLiteral(VEXA_READER_PATH),
                                root.filePath(QStringLiteral("libexec/vexasim/vexa-mdb-reader"))));
        // Without data, share/vexasim still exists but holds no Data entry. With it, Data is a
        // link, and cleaning up the temporary folder removes the link and not the sample data.
        if (withData) {
            EXPECT_TRUE(QFile::link(QStringLiteral(VEXA_SAMPLE_DATA),
                                    root.filePath(QStringLiteral("share/vexasim/Data"))));
        }
    }
    // The constructor can already call this, because prefix is initialised before its body runs.
    QString program() const { return prefix.filePath(QStringLiteral("bin/vexasim")); }
};

}  // namespace

TEST(CommandLine, HelpAndVersionPrintAndSucceed) {
    const Outcome help = run(QStringLiteral(VEXASIM_PATH), {QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.standardOutput.startsWith("usage: vexasim"));
    EXPECT_TRUE(help.standardError.isEmpty());
    const Outcome version = run(QStringLiteral(VEXASIM_PATH), {QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.standardOutput.startsWith("vexasim "));
}

// The cases are an unknown option, an option without its value, a seed that is not a number and a
// stray argument. The usage must go to standard error, leaving standard output empty for whoever
// reads results from it.
TEST(CommandLine, UnknownOptionsAndMissingValuesPrintTheUsageAndEndWithTwo) {
    const QList<QStringList> cases = {{QStringLiteral("--frobnicate")},
                                      {QStringLiteral("--app-dir")},
                                      {QStringLiteral("--seed"), QStringLiteral("x")},
                                      {QStringLiteral("stray-file.txt")}};
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome outcome = run(QStringLiteral(VEXASIM_PATH), arguments);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_TRUE(outcome.standardOutput.isEmpty());
        EXPECT_TRUE(outcome.standardError.contains("usage: vexasim"))
            << outcome.standardError.toStdString();
    }
}

TEST(DesktopRun, ARelativeDataFolderAlsoExports) {
    AppFolder folder;
    // Splits the folder into its last name and its parent: /tmp/abc becomes --app-dir abc run from
    // /tmp. The path must not end in a slash, or the file name would be empty.
    const QFileInfo info(folder.path());
    const Outcome outcome =
        run(QStringLiteral(VEXASIM_PATH),
            {QStringLiteral("--app-dir"), info.fileName(), QStringLiteral("--seed"),
             QStringLiteral("1"), QStringLiteral("--script"), QStringLiteral("-"),
             QStringLiteral("--state-json"), QStringLiteral("-")},
            kPickAndSave, info.absolutePath());
    ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError.toStdString();
    const QJsonObject state = stateOf(outcome);
    const QString file = exportedFile(folder.path(), state);
    EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    EXPECT_EQ(state["controls"].toObject()["bbtnSave"].toObject()["text"].toString(),
              QString::fromUtf8("文件已经保存在-\\信息保存"));
    // The hint must hold the full path of the file although the program was given only a relative
    // name.
    EXPECT_EQ(saveHint(state), QString::fromUtf8("已保存到 ") + file);
}

TEST(DesktopRun, TheStateIsValidJsonUnderAGermanLocale) {
    // This call only probes whether the locale exists. The next one puts the test process back to
    // C, so that later tests do not inherit German formatting.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not generated on this system";
    }
    std::setlocale(LC_ALL, "C");
    AppFolder folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL takes precedence over LANG, so an inherited value would hide the German setting.
    environment.remove(QStringLiteral("LC_ALL"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    // Hero 39 has a fractional strength gain.
    const Outcome outcome =
        run(QStringLiteral(VEXASIM_PATH),
            {QStringLiteral("--app-dir"), folder.path(), QStringLiteral("--seed"),
             QStringLiteral("1"), QStringLiteral("--script"), QStringLiteral("-"),
             QStringLiteral("--state-json"), QStringLiteral("-")},
            kPickAndSave, {}, environment);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError.toStdString();
    const QJsonObject hero = stateOf(outcome)["hero"].toObject();
    // A missing key also reads as 0.0, so its presence is checked first. A gain written with a
    // decimal comma would already break the JSON parse in stateOf.
    ASSERT_TRUE(hero.contains("dblHeroStreG"));
    EXPECT_NE(hero["dblHeroStreG"].toDouble(), 0.0);
}

// Program, reader and data lie side by side and no --app-dir is given, so the data has to be found
// from the program's own location.
TEST(DesktopRun, APortableFolderReadsAndExportsBesideTheProgram) {
    QTemporaryDir portable;
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(VEXASIM_PATH), portable.filePath(QStringLiteral("vexasim"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VEXA_READER_PATH),
                            portable.filePath(QStringLiteral("vexa-mdb-reader"))));
    ASSERT_TRUE(
        QFile::link(QStringLiteral(VEXA_SAMPLE_DATA), portable.filePath(QStringLiteral("Data"))));
    EmptyHome home;
    const Outcome outcome = run(portable.filePath(QStringLiteral("vexasim")),
                                {QStringLiteral("--script"), QStringLiteral("-"),
                                 QStringLiteral("--state-json"), QStringLiteral("-")},
                                kPickAndSave, {}, home.environment);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError.toStdString();
    const QJsonObject state = stateOf(outcome);
    EXPECT_TRUE(state["messages"].toArray().isEmpty());
    // The temporary path may itself contain links. The canonical form is used because the hint is
    // compared with it character by character.
    const QString file = exportedFile(QDir(portable.path()).canonicalPath(), state);
    EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    EXPECT_EQ(saveHint(state), QString::fromUtf8("已保存到 ") + file);
    // An export to the home folder would have created Documents there.
    EXPECT_FALSE(QFileInfo::exists(home.dir.filePath(QStringLiteral("Documents"))));
}

// The purchase is appended after the save, so the export happens before the item is bought while
// the final state shows both. Hero 39 and item 37 in the first slot show that the shared data was
// really read.
TEST(DesktopRun, AnInstalledCopyReadsItsSharedDataAndExportsToTheDocumentsFolder) {
    InstalledCopy installed(true);
    EmptyHome home;
    const Outcome outcome =
        run(installed.program(),
            {QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--script"),
             QStringLiteral("-"), QStringLiteral("--state-json"), QStringLiteral("-")},
            kPickAndSave + QStringLiteral("shop 4\ngoods 1\n"), {}, home.environment);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError.toStdString();
    const QJsonObject state = stateOf(outcome);
    EXPECT_TRUE(state["messages"].toArray().isEmpty());
    EXPECT_EQ(state["hero"].toObject()["intHeroSN"].toInt(), 39);
    EXPECT_EQ(state["intItemSlot"].toArray().at(0).toInt(), 37);
    // The home folder starts empty, so the program has to create Documents/VexaSim itself.
    const QString file =
        exportedFile(home.dir.path() + QStringLiteral("/Documents/VexaSim"), state);
    EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    EXPECT_EQ(saveHint(state), QString::fromUtf8("已保存到 ") + file);
    // Nothing was written into the installation.
    EXPECT_FALSE(
        QFileInfo::exists(installed.prefix.filePath(QString::fromUtf8("share/vexasim/信息保存"))));
}

// The installation holds no data here, so the run can succeed only through the set under
// XDG_DATA_HOME. The export still goes to the documents folder, not beside that data.
TEST(DesktopRun, APlayersOwnDataSetComesBeforeTheInstalledOne) {
    InstalledCopy installed(false);
    EmptyHome home;
    QDir(home.dir.path()).mkpath(QStringLiteral("data/vexasim"));
    ASSERT_TRUE(QFile::link(QStringLiteral(VEXA_SAMPLE_DATA),
                            home.dir.filePath(QStringLiteral("data/vexasim/Data"))));
    // EmptyHome removed this variable, so it is set again here, after construction and before the
    // run.
    home.environment.insert(QStringLiteral("XDG_DATA_HOME"),
                            home.dir.filePath(QStringLiteral("data")));
    const Outcome outcome = run(installed.program(),
                                {QStringLiteral("--script"), QStringLiteral("-"),
                                 QStringLiteral("--state-json"), QStringLiteral("-")},
                                kPickAndSave, {}, home.environment);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError.toStdString();
    const QJsonObject state = stateOf(outcome);
    EXPECT_TRUE(state["messages"].toArray().isEmpty());
    EXPECT_TRUE(
        QFile::exists(exportedFile(home.dir.path() + QStringLiteral("/Documents/VexaSim"), state)));
}

TEST(DesktopRun, WithoutDataTheMessageNamesEveryFolderLookedAt) {
    InstalledCopy installed(false);
    EmptyHome home;
    const Outcome outcome = run(installed.program(),
                                {QStringLiteral("--script"), QStringLiteral("-"),
                                 QStringLiteral("--state-json"), QStringLiteral("-")},
                                QString(), {}, home.environment);
    // The state is still written as JSON when startup fails. The failure shows in endRequested and
    // the single message, so the exit code is not checked.
    const QJsonObject state = stateOf(outcome);
    EXPECT_TRUE(state["endRequested"].toBool());
    const QJsonArray messages = state["messages"].toArray();
    ASSERT_EQ(messages.size(), 1);
    const QString text = messages.at(0).toString();
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("程序初始化错误\r数据库连接失败")))
        << text.toStdString();
    // The two folders under the installation are expected with links resolved, while the one under
    // home is expected just as HOME spells it.
    const QString prefix = QDir(installed.prefix.path()).canonicalPath();
    // These are the folder beside the program, the user's data folder at its default place because
    // XDG_DATA_HOME is unset, and the shared folder of the installation. Only their presence in
    // the text is checked, not their order.
    for (const QString& folder : {prefix + QStringLiteral("/bin/Data"),
                                  home.dir.path() + QStringLiteral("/.local/share/vexasim/Data"),
                                  prefix + QStringLiteral("/share/vexasim/Data")}) {
        EXPECT_TRUE(text.contains(folder)) << folder.toStdString() << " in " << text.toStdString();
    }
}
