/*
 * Runs the vexasim program as a child process and gathers its exit code, standard error and JSON
 * state into a VexasimRun. The runners build the arguments, start a QProcess and hand it to
 * finish, which feeds the script, waits for the end and reads the state from a file or from
 * standard output. A state file from an earlier run in the same folder is removed before the
 * start, so a run that writes no state cannot be taken for one that did.
 */
#include "tests/e2e/VexasimRun.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

// The link lives in the temporary folder and is removed with it; the recursive removal does not
// follow the link into the sample data.
AppFolder::AppFolder(bool withSampleData) {
    if (withSampleData) {
        QFile::link(QStringLiteral(VEXA_SAMPLE_DATA), dir_.filePath(QStringLiteral("Data")));
    }
}

// A missing control fails the test but does not stop it: the caller gets an empty object, whose
// members read as defaults.
QJsonObject VexasimRun::control(const QString& name) const {
    const QJsonObject controls = state.value("controls").toObject();
    EXPECT_TRUE(controls.contains(name)) << "no control " << name.toStdString();
    return controls.value(name).toObject();
}

namespace {

// The script name "-" makes the program read standard input, which finish writes to.
QStringList argumentsFor(const AppFolder& folder, const QString& stateArgument,
                         const QStringList& moreArguments) {
    return QStringList{QStringLiteral("--app-dir"),    folder.path(),
                       QStringLiteral("--seed"),       QStringLiteral("1"),
                       QStringLiteral("--script"),     QStringLiteral("-"),
                       QStringLiteral("--state-json"), stateArgument} +
           moreArguments;
}

// The classic Chinese texts, unless `moreArguments` asks for English: the tests run
// under the C locale, which would choose English.
QStringList classicArgumentsFor(const AppFolder& folder, const QString& stateArgument,
                                const QStringList& moreArguments) {
    // The language comes first, so a --lang in `moreArguments` stands after it on the command
    // line.
    return QStringList{QStringLiteral("--lang"), QStringLiteral("zh")} +
           argumentsFor(folder, stateArgument, moreArguments);
}

// Gives a started process its script and collects its ending: the state from
// `statePath`, or from its standard output when `statePath` is empty.
VexasimRun finish(QProcess& process, const QString& script, const QString& statePath) {
    VexasimRun run;
    if (!process.waitForStarted(10000)) {
        // The run returned here keeps exitCode -1 and an empty state, so a test that asserts exit
        // code 0 stops at its first check.
        ADD_FAILURE() << "vexasim did not start";
        return run;
    }
    process.write(script.toUtf8());
    // Closing the channel marks the end of the script; a program reading to the end of its input
    // would otherwise wait until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(120000)) {
        process.kill();
        // Waits for the killed child to be gone before the QProcess is destroyed.
        process.waitForFinished();
        ADD_FAILURE() << "vexasim did not finish within two minutes";
        return run;
    }
    // A process ended by a signal has no exit code of its own, so it is reported as -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.standardError = process.readAllStandardError();
    bool written = false;
    if (statePath.isEmpty()) {
        run.stateBytes = process.readAllStandardOutput();
        written = !run.stateBytes.isEmpty();
    } else {
        QFile state(statePath);
        written = state.open(QIODevice::ReadOnly);
        if (written) {
            run.stateBytes = state.readAll();
        }
    }
    // No state is a valid result, as when a script is refused before it runs, so absent output is
    // not parsed and adds no failure. Output that is there but is not JSON fails the test here.
    if (written) {
        QJsonParseError error;
        run.state = QJsonDocument::fromJson(run.stateBytes, &error).object();
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    }
    return run;
}

// Runs vexasim with the state written to `stateArgument`: a file the state is read
// from, or with `onStandardOutput` a name of the standard output.
VexasimRun run(const AppFolder& folder, const QString& script, const QStringList& moreArguments,
               const QString& stateArgument, bool onStandardOutput, std::function<void()> inChild) {
    if (!onStandardOutput) {
        QFile::remove(stateArgument);
    }
    QProcess process;
    // The modifier runs in the child before the program replaces it, so what it changes does not
    // touch the test process.
    if (inChild) {
        process.setChildProcessModifier(inChild);
    }
    process.start(QStringLiteral(VEXASIM_PATH),
                  classicArgumentsFor(folder, stateArgument, moreArguments));
    return finish(process, script, onStandardOutput ? QString() : stateArgument);
}

QString statePathIn(const AppFolder& folder) {
    return folder.path() + QStringLiteral("/state.json");
}

}  // namespace

VexasimRun runVexasim(const AppFolder& folder, const QString& script,
                      const QStringList& moreArguments) {
    return run(folder, script, moreArguments, statePathIn(folder), false, {});
}

VexasimRun runVexasimWithStateTo(const AppFolder& folder, const QString& script,
                                 const QString& standardOutputName) {
    return run(folder, script, {}, standardOutputName, true, {});
}

VexasimRun runVexasimWithFileLimit(const AppFolder& folder, const QString& script,
                                   qint64 maxFileBytes) {
    return run(folder, script, {}, QStringLiteral("-"), true, [maxFileBytes] {
        // The signal of a write beyond the limit has its default action, ending the
        // process, unless the program itself sees to it.
        std::signal(SIGXFSZ, SIG_DFL);
        // The soft and the hard limit are the same, so an unprivileged child cannot raise its own
        // limit again. Both the limit and the default signal action carry over into the started
        // program.
        const rlimit limit{static_cast<rlim_t>(maxFileBytes), static_cast<rlim_t>(maxFileBytes)};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
}

VexasimRun runVexasimInLocale(const AppFolder& folder, const QString& script, const QString& locale,
                              const QStringList& moreArguments) {
    const QString statePath = statePathIn(folder);
    QFile::remove(statePath);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL takes precedence over LANG and the other LC_ variables inherited from the system.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       folder.path() + QStringLiteral("/config"));
    QProcess process;
    process.setProcessEnvironment(environment);
    // Takes argumentsFor and not classicArgumentsFor, whose --lang would settle the language
    // before the locale could.
    process.start(QStringLiteral(VEXASIM_PATH), argumentsFor(folder, statePath, moreArguments));
    return finish(process, script, statePath);
}

std::vector<VexasimRun> runVexasimTogether(const AppFolder& folder, const QStringList& scripts) {
    std::vector<std::unique_ptr<QProcess>> processes;
    for (qsizetype i = 0; i < scripts.size(); ++i) {
        // A file for each run, numbered by its script, since the processes share the folder and
        // would overwrite a common state.json.
        const QString statePath = folder.path() + QStringLiteral("/state-%1.json").arg(i);
        QFile::remove(statePath);
        // A QProcess can be neither copied nor moved, so the vector holds pointers.
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->start(QStringLiteral(VEXASIM_PATH),
                                classicArgumentsFor(folder, statePath, {}));
    }
    std::vector<VexasimRun> runs;
    // The processes are started before the first script is handed over. The scripts then go out in
    // order, so runs[i] is the result of scripts[i].
    for (qsizetype i = 0; i < scripts.size(); ++i) {
        runs.push_back(finish(*processes[static_cast<std::size_t>(i)], scripts[i],
                              folder.path() + QStringLiteral("/state-%1.json").arg(i)));
    }
    return runs;
}
