/*
 * Reads the scripted mode's options and carries a script from its text to the output files. A run
 * reads and parses the whole script, shows the main window, hands each action either to the
 * workbench or to the form's runner, and then writes the state and the screenshot in that order.
 * Painting is suspended on the windows from before the first show until the state is written.
 * Failures are told on standard error and end up in the exit code, except for single actions that
 * could not be done, which are only reported.
 */
#include "ui/script/ScriptMode.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string_view>

#include <QApplication>

#include "platform/AtomicFile.h"
#include "ui/Form1.h"
#include "ui/MessageSink.h"
#include "ui/script/ScriptEcho.h"
#include "ui/script/ScriptParser.h"
#include "ui/script/ScriptRunner.h"
#include "ui/script/ScriptScreenshot.h"
#include "ui/script/StateJson.h"
#include "ui/script/WorkbenchScript.h"
#include "ui/workbench/WorkbenchHost.h"
#include "ui/workbench/WorkbenchWindow.h"

namespace ui {
namespace {

std::optional<std::string> readScript(const std::string& path) {
    if (path == "-") {
        return std::string(std::istreambuf_iterator<char>(std::cin), {});
    }
    // A folder opens as a stream too, and would read as an empty script.
    std::error_code error;
    // With the error code this check does not throw on a path that cannot be examined; it then
    // yields false and the opening below decides.
    if (std::filesystem::is_directory(path, error)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // The file's own state is tested, not that of the string stream: an empty file sets the fail
    // bit of the latter, yet it is a valid script without actions.
    if (file.bad()) {
        return std::nullopt;
    }
    return text.str();
}

// A file whole or not at all, so that a reader never sees half a file; "-" is the
// standard output, and a FIFO or a device is written as the stream it is. Returns
// why it could not be written, or nothing.
std::optional<std::string> writeWhole(const std::string& path, std::string_view bytes) {
    const platform::WriteResult result = platform::writeFileAtomically(path, bytes);
    if (result) {
        return std::nullopt;
    }
    return result.reason();
}

// Offscreen windows are seen by nobody, so a scripted run paints them only when a
// screenshot is taken: no text is rendered and no picture drawn for nothing.
void suspendPainting(TForm1& form, QWidget* skillWindow, bool suspended) {
    form.setUpdatesEnabled(!suspended);
    if (skillWindow != nullptr) {
        skillWindow->setUpdatesEnabled(!suspended);
    }
}

QWidget* workbenchWindow(const WorkbenchHost* host) {
    return host != nullptr ? host->workbench() : nullptr;
}

}  // namespace

// An option given twice keeps its last value. Whatever follows an option is taken as its file
// name, even when it starts with dashes, and parsing stops at the first option without one.
ScriptCommand parseScriptCommand(int argc, char** argv) {
    ScriptCommand command;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        std::string* value = option == "--script"       ? &command.script
                             : option == "--state-json" ? &command.stateJson
                             : option == "--screenshot" ? &command.screenshot
                                                        : nullptr;
        if (value == nullptr) {
            continue;
        }
        if (i + 1 >= argc || argv[i + 1][0] == '\0') {
            command.error = "vexasim: " + option + " needs a file name\n";
            return command;
        }
        *value = argv[++i];
        command.requested = command.requested || option == "--script";
    }
    // A state file alone is allowed, since an ordinary run can write it at its end; a screenshot
    // is taken only by a scripted run.
    if (!command.requested && !command.screenshot.empty()) {
        command.error = "vexasim: --screenshot needs --script\n";
    }
    return command;
}

int writeStateAtEnd(const TForm1& form, const std::string& path) {
    // The messages of an ordinary run were shown in message boxes, not recorded.
    const RunOutcome outcome{{}, form.endRequested(), {}};
    if (const auto failure = writeWhole(path, stateJson(form, findSkillWindow(), outcome))) {
        std::cerr << "vexasim: cannot write " << echoed(path) << ": " << *failure << "\n";
        return 1;
    }
    return 0;
}

void useOffscreenPlatform() {
    // This replaces a platform already set in the environment. Qt reads the variable while the
    // application object is built, so a later call has no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

int runScript(TForm1& form, const ScriptCommand& command, const RecordingMessageSink& messages,
              WorkbenchHost* workbench) {
    const std::optional<std::string> text = readScript(command.script);
    if (!text) {
        std::cerr << "vexasim: cannot read the script " << echoed(command.script) << "\n";
        return 2;
    }
    // Everything is parsed before a window is shown, so a mistake in the last line still means
    // that no action has run.
    const ParsedScript script = parseScript(*text);
    if (script.error) {
        std::cerr << "vexasim: script line " << script.error->line
                  << " is not understood: " << echoed(script.error->text);
        if (!script.error->reason.empty()) {
            std::cerr << " (" << echoed(script.error->reason) << ")";
        }
        std::cerr << "\n";
        return 2;
    }

    QWidget* skillWindow = findSkillWindow();
    suspendPainting(form, skillWindow, true);
    // As at an ordinary start: a failure during creation keeps the window hidden.
    if (!form.endRequested()) {
        form.show();
    }
    // Lets the events caused by showing the window be handled before the first action looks at its
    // controls.
    QCoreApplication::processEvents();

    ScriptRunner runner(form);
    std::optional<WorkbenchScript> workbenchScript;
    if (workbench != nullptr) {
        workbenchScript.emplace(*workbench);
    }
    for (const ScriptAction& action : script.actions) {
        // Asked before each action because the one before may have ended the program. A quit on
        // the last line leaves the loop normally and prints nothing.
        if (form.endRequested()) {
            std::cerr << "vexasim: the program was told to end; script line " << action.line
                      << " and those after it are not run\n";
            break;
        }
        if (WorkbenchScript::handles(action.kind)) {
            // This reason stands when no host was given; otherwise perform receives the string and
            // can put its own in place.
            std::string why = "the workbench is not available";
            if (!workbenchScript || !workbenchScript->perform(action, why)) {
                std::cerr << "vexasim: script line " << action.line << " ("
                          << echoed(describeAction(action)) << "): " << echoed(why)
                          << ", nothing done\n";
            }
            QCoreApplication::processEvents();
            continue;
        }
        // An action that cannot be done does not stop the script or change the exit code: the next
        // line still runs.
        if (!runner.perform(action)) {
            std::cerr << "vexasim: script line " << action.line << " ("
                      << echoed(describeAction(action))
                      << "): the control cannot be reached, nothing done\n";
        }
    }

    int code = 0;
    if (!command.stateJson.empty()) {
        // The notice about saved builds is added to the outcome's list, after the recorded
        // messages; the recorder itself is const here and stays as it is.
        RunOutcome outcome{messages.texts, form.endRequested(), {}};
        if (workbench != nullptr && workbench->savedBuildsNotice()) {
            outcome.messages << QString::fromStdString(*workbench->savedBuildsNotice());
        }
        if (workbenchScript) {
            // The lambda refers to the local workbench script, so it must not be called after this
            // function has returned.
            outcome.moreMembers = [&](JsonWriter& json) { workbenchScript->writeJson(json); };
        }
        if (const auto failure =
                writeWhole(command.stateJson, stateJson(form, skillWindow, outcome))) {
            std::cerr << "vexasim: cannot write " << echoed(command.stateJson) << ": " << *failure
                      << "\n";
            code = 1;
        }
    }
    // Painting has to be on again before the picture is taken, or the windows would not draw their
    // content.
    suspendPainting(form, skillWindow, false);
    // A program that ended on a failure (not by the user's quit) says so, once its
    // state is written.
    if (form.endRequested() && form.exitCode() != 0) {
        code = 1;
    }
    if (!command.screenshot.empty()) {
        const QByteArray png = screenshotPng(form, skillWindow, workbenchWindow(workbench));
        // An empty array means that encoding failed, and then the output file is not touched. The
        // view passed for writing points into png, which outlives the call.
        const auto failure =
            png.isEmpty() ? std::optional<std::string>("the picture cannot be encoded")
                          : writeWhole(command.screenshot,
                                       std::string_view(png.constData(),
                                                        static_cast<std::size_t>(png.size())));
        if (failure) {
            std::cerr << "vexasim: cannot write " << echoed(command.screenshot) << ": " << *failure
                      << "\n";
            code = 1;
        }
    }
    return code;
}

}  // namespace ui
