// The program's start-up: the records exist as globals, then the application
// object with its title, the data module, the main window with its creation
// handler, the hidden skill list window, and the event loop (or a script).
#include <csignal>
#include <iostream>
#include <string>

#include <QApplication>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/StartOptions.h"
#include "datamodule/DataAccess.h"
#include "platform/DataFolder.h"
#include "platform/jet/EarlyOpen.h"
#include "ui/ExportFolder.h"
#include "ui/Form1.h"
#include "ui/Form2.h"
#include "ui/IconOnFirstUse.h"
#include "ui/Language.h"
#include "ui/MessageSink.h"
#include "ui/script/ScriptMode.h"
#include "ui/workbench/WorkbenchHost.h"

int main(int argc, char** argv) {
    // objItem and objHero are globals, created before this runs.
    // A write beyond the file-size limit (ulimit -f) fails with its reason, and its
    // temporary file is removed, instead of the signal ending the program mid-write.
    std::signal(SIGXFSZ, SIG_IGN);
    const app::CommandLineCheck commandLine = app::checkCommandLine(argc, argv);
    switch (commandLine.action) {
        case app::CommandLineAction::Help:
            std::cout << app::vexasimHelp();
            return 0;
        case app::CommandLineAction::Version:
            std::cout << app::versionLine("vexasim");
            return 0;
        case app::CommandLineAction::Refuse:
            std::cerr << commandLine.error << '\n' << app::vexasimUsage();
            return 2;
        case app::CommandLineAction::Run:
            break;
    }
    const app::StartOptions start = app::parseStartOptions(argc, argv);
    const ui::ScriptCommand script = ui::parseScriptCommand(argc, argv);
    if (!start.error.empty() || !script.error.empty()) {
        std::cerr << (start.error.empty() ? script.error : start.error + "\n")
                  << app::vexasimUsage();
        return 2;
    }
    if (script.requested) {
        ui::useOffscreenPlatform();
    }

    // The data module connects to the data store of the folder found.
    const platform::DataFolderChoice data =
        platform::chooseDataFolder(platform::dataFolderCandidates(start.appDir));
    const std::string folder = data.folder;
    DataMo = TDataMo([folder] { return folder; });
    // The reader process reads what the data module will open while Qt starts and
    // the windows are built; the data module takes the result when it connects.
    jet::EarlyOpen dataStore(DataMo.dataStorePath(), DataMo.connectionOptions());
    DataMo.earlyRead = &dataStore;

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf8(TForm1::kAppTitle));
    ui::useInterfaceLanguage(display::chooseLanguage(display::languageFromCode(start.language),
                                                     ui::rememberedLanguage(),
                                                     app::messagesLocaleName()));
    QGuiApplication::setWindowIcon(ui::iconOnFirstUse(QStringLiteral(":/images/app-icon.png")));
    // The main window ends the program when it closes (with the exit code of the
    // failure that hid it, if any), not whichever window happens to close last.
    QApplication::setQuitOnLastWindowClosed(false);

    ui::RecordingMessageSink recorder;
    TForm1::Options options;
    options.appDir = folder;
    options.seed = start.seed;
    options.searchedFoldersLine = app::searchedFoldersLine(
        data.searched,
        QCoreApplication::translate("DataFolder", "查找过的数据文件夹:").toStdString(),
        QCoreApplication::translate("DataFolder", "、").toStdString());
    const ui::ExportPlace exportPlace{folder,
                                      data.place == platform::DataPlace::Given ||
                                          data.place == platform::DataPlace::BesideProgram,
                                      ui::documentsFolder()};
    options.exportFolder = [exportPlace] { return ui::exportFolder(exportPlace); };
    if (script.requested) {
        options.messages = &recorder;
    }
    TForm1 form(std::move(options));
    Form1 = &form;
    form.FormCreate();

    TForm2::Options skillListOptions;
    skillListOptions.appDir = folder;
    TForm2 skillList(std::move(skillListOptions));
    Form2 = &skillList;

    // A scripted run is no session of the player's: it leaves the last build alone.
    ui::WorkbenchHost workbench(form, {{}, !script.requested});
    if (!start.build.empty() && !form.endRequested()) {
        if (const auto error = workbench.pasteCode(start.build)) {
            std::cerr << "vexasim: --build: " << builds::problemTextEnglish(*error) << "\n";
            return 2;
        }
    }

    int code = 0;
    if (script.requested) {
        code = ui::runScript(form, script, recorder, &workbench);
    } else {
        if (form.endRequested()) {
            // A failure during creation ends the program after its message; the
            // window is never shown.
            code = form.exitCode();
        } else {
            form.show();
            code = app.exec();
        }
        if (!script.stateJson.empty() && ui::writeStateAtEnd(form, script.stateJson) != 0 &&
            code == 0) {
            code = 1;
        }
    }
    Form2 = nullptr;
    Form1 = nullptr;
    DataMo.earlyRead = nullptr;
    strAppPath.clear();
    return code;
}
