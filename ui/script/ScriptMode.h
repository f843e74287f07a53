#pragma once

#include <string>

class TForm1;

namespace ui {

class RecordingMessageSink;
class WorkbenchHost;

// The scripted mode of the program: --script FILE ("-" for standard input) runs the
// real windows offscreen, performs the script's actions after start-up, then writes
// --state-json OUT and --screenshot OUT.png when they are given. Without --script,
// --state-json OUT is written when the ordinary run ends (for a test that drives
// the program from outside, through the keyboard or assistive technology).
struct ScriptCommand {
    bool requested = false;  // --script was given
    std::string script;
    std::string stateJson;
    std::string screenshot;
    std::string error;  // a malformed option; the program ends with exit code 2
};

// Reads the three options of the scripted mode and leaves every other to the
// program's own command line.
ScriptCommand parseScriptCommand(int argc, char** argv);

// Writes the state at the end of an ordinary run; 1 when it cannot be written.
int writeStateAtEnd(const TForm1& form, const std::string& path);

// Makes Qt use its offscreen platform; call before the application object exists.
void useOffscreenPlatform();

// Runs after the windows' creation: shows the main window unless the program was
// told to end, performs the script and writes the outputs. `messages` must be the
// recorder the main window was given; `workbench`, when given, performs the build
// and workbench actions and adds their state. Exit code: 0 when the script ran and
// the outputs were written, 1 when the program ended on a failure (its outputs are
// written all the same) or an output could not be written, 2 for a script that
// cannot be read or has a line that is not understood.
int runScript(TForm1& form, const ScriptCommand& command, const RecordingMessageSink& messages,
              WorkbenchHost* workbench = nullptr);

}  // namespace ui
