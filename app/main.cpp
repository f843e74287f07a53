// The program's start-up: the records exist as globals, then the application
// object with its title, the data module, the main window with its creation
// handler, and the event loop.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include <QApplication>
#include <QIcon>

#include "app/DataAccess.h"
#include "ui/Form1.h"
#include "ui/MessageSink.h"
#include "ui/ScriptMode.h"

namespace {

struct CommandLine {
    std::string appDir;
    std::optional<std::uint32_t> seed;
};

// --app-dir DIR uses DIR in place of the executable's folder; --seed N fixes the
// random first selection. Qt's own options are left to QApplication.
std::optional<CommandLine> parseCommandLine(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if ((option == "--app-dir" || option == "--seed") && i + 1 >= argc) {
            std::cerr << "vexasim: " << option << " needs a value\n";
            return std::nullopt;
        }
        if (option == "--app-dir") {
            line.appDir = argv[++i];
        } else if (option == "--seed") {
            const std::string value = argv[++i];
            char* end = nullptr;
            const unsigned long seed = std::strtoul(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || seed > 0xFFFFFFFFul || value[0] == '-') {
                std::cerr << "vexasim: --seed needs a whole number from 0 to 4294967295\n";
                return std::nullopt;
            }
            line.seed = static_cast<std::uint32_t>(seed);
        }
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    // The records objHero and objItem are globals, created before this runs.
    const ui::ScriptCommand script = ui::parseScriptCommand(argc, argv);
    if (!script.error.empty()) {
        std::cerr << script.error;
        return 2;
    }
    if (script.requested) {
        ui::useOffscreenPlatform();
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf8(TForm1::kAppTitle));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/images/app-icon.png")));

    const std::optional<CommandLine> line = parseCommandLine(argc, argv);
    if (!line) {
        return 2;
    }
    if (!line->appDir.empty()) {
        // The data module connects to the data store of the given folder.
        const std::string folder = line->appDir;
        DataMo = TDataMo([folder] { return folder; });
    }

    TForm1::Options options;
    options.appDir = line->appDir;
    options.seed = line->seed;
    // A scripted run records its messages instead of showing them.
    ui::RecordingMessageSink recordedMessages;
    if (script.requested) {
        options.messages = &recordedMessages;
    }
    TForm1 form(std::move(options));
    Form1 = &form;
    form.FormCreate();
    if (script.requested) {
        return ui::runScript(form, script, recordedMessages);
    }
    // A failure during creation ends the program after its message; the window is
    // never shown.
    if (form.endRequested()) {
        return form.exitCode();
    }
    form.show();
    const int code = app.exec();
    Form1 = nullptr;
    strAppPath.clear();
    return code;
}
