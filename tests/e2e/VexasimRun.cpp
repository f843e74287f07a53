#include "tests/e2e/VexasimRun.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <sys/resource.h>

#include <csignal>
#include <functional>

#include <gtest/gtest.h>

AppFolder::AppFolder(bool withSampleData) {
    if (withSampleData) {
        QFile::link(QStringLiteral(VEXA_SAMPLE_DATA), dir_.filePath(QStringLiteral("Data")));
    }
}

QJsonObject VexasimRun::control(const QString& name) const {
    const QJsonObject controls = state.value("controls").toObject();
    EXPECT_TRUE(controls.contains(name)) << "no control " << name.toStdString();
    return controls.value(name).toObject();
}

namespace {

VexasimRun run(const AppFolder& folder, const QString& script, const QStringList& moreArguments,
               bool stateToStandardOutput, std::function<void()> inChild) {
    const QString statePath = folder.path() + QStringLiteral("/state.json");
    QFile::remove(statePath);
    QProcess process;
    QStringList arguments{
        QStringLiteral("--app-dir"),    folder.path(),
        QStringLiteral("--seed"),       QStringLiteral("1"),
        QStringLiteral("--script"),     QStringLiteral("-"),
        QStringLiteral("--state-json"), stateToStandardOutput ? QStringLiteral("-") : statePath};
    arguments << moreArguments;
    if (inChild) {
        process.setChildProcessModifier(inChild);
    }
    process.start(QStringLiteral(VEXASIM_PATH), arguments);
    VexasimRun run;
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << "vexasim did not start";
        return run;
    }
    process.write(script.toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "vexasim did not finish within a minute";
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.standardError = process.readAllStandardError();
    bool written = false;
    if (stateToStandardOutput) {
        run.stateBytes = process.readAllStandardOutput();
        written = !run.stateBytes.isEmpty();
    } else {
        QFile state(statePath);
        written = state.open(QIODevice::ReadOnly);
        if (written) {
            run.stateBytes = state.readAll();
        }
    }
    if (written) {
        QJsonParseError error;
        run.state = QJsonDocument::fromJson(run.stateBytes, &error).object();
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    }
    return run;
}

}  // namespace

VexasimRun runVexasim(const AppFolder& folder, const QString& script,
                      const QStringList& moreArguments) {
    return run(folder, script, moreArguments, false, {});
}

VexasimRun runVexasimWithFileLimit(const AppFolder& folder, const QString& script,
                                   qint64 maxFileBytes) {
    return run(folder, script, {}, true, [maxFileBytes] {
        // A write beyond the limit then fails with EFBIG instead of ending the program.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(maxFileBytes), static_cast<rlim_t>(maxFileBytes)};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
}
