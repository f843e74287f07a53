#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

// A folder that stands for the executable's folder: its Data is the sample Data
// folder (linked, not copied), and what the program writes stays inside it.
class AppFolder {
  public:
    // Without the sample data, the folder has no Data at all.
    explicit AppFolder(bool withSampleData = true);
    QString path() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
};

struct VexasimRun {
    int exitCode = -1;
    QByteArray standardError;
    QByteArray stateBytes;  // empty when no state was written
    QJsonObject state;

    // The state's member of a control, e.g. control("stxtLvl")["text"].
    QJsonObject control(const QString& name) const;
    QJsonObject hero() const { return state.value("hero").toObject(); }
    QJsonObject item() const { return state.value("item").toObject(); }
};

// Runs vexasim --app-dir FOLDER --seed 1 --script - --state-json ..., with `script`
// on standard input, and reads the state back.
VexasimRun runVexasim(const AppFolder& folder, const QString& script,
                      const QStringList& moreArguments = {});

// As runVexasim, but the state is written to `standardOutputName`, a name that leads
// to the standard output (such as "-" or "/proc/self/fd/1"), and read from there.
VexasimRun runVexasimWithStateTo(const AppFolder& folder, const QString& script,
                                 const QString& standardOutputName);

// As runVexasim, but no file the program writes may grow beyond `maxFileBytes`, as on
// a full disk, and a write beyond it sends the signal that ends a program that does
// not see to it; the state comes through standard output, which the limit spares.
VexasimRun runVexasimWithFileLimit(const AppFolder& folder, const QString& script,
                                   qint64 maxFileBytes);

// As runVexasim, but under the locale LC_ALL=`locale`, with the configuration folder
// config/ inside `folder`, and without choosing the language on the command line
// unless `moreArguments` does.
VexasimRun runVexasimInLocale(const AppFolder& folder, const QString& script, const QString& locale,
                              const QStringList& moreArguments = {});

// Runs vexasim once for each script, all at the same time, and waits for them all.
std::vector<VexasimRun> runVexasimTogether(const AppFolder& folder, const QStringList& scripts);
