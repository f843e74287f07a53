#include "tests/e2e/VexasimRun.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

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

VexasimRun runVexasim(const AppFolder& folder, const QString& script,
                      const QStringList& moreArguments) {
    const QString statePath = folder.path() + QStringLiteral("/state.json");
    QFile::remove(statePath);
    QProcess process;
    QStringList arguments{QStringLiteral("--app-dir"),    folder.path(),
                          QStringLiteral("--seed"),       QStringLiteral("1"),
                          QStringLiteral("--script"),     QStringLiteral("-"),
                          QStringLiteral("--state-json"), statePath};
    arguments << moreArguments;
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
    QFile state(statePath);
    if (state.open(QIODevice::ReadOnly)) {
        run.stateBytes = state.readAll();
        QJsonParseError error;
        run.state = QJsonDocument::fromJson(run.stateBytes, &error).object();
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    }
    return run;
}
