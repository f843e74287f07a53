#pragma once

#include <functional>
#include <string>

#include <QStringList>

class CHero;
class CItem;
class QWidget;
class TForm1;

namespace ui {

class JsonWriter;

// What a scripted run reports besides the windows: the recorded messages and
// whether the program was told to end.
struct RunOutcome {
    QStringList messages;
    bool endRequested = false;
    // Writes further members of the state object (the build and the workbench).
    std::function<void(JsonWriter&)> moreMembers;
};

// The whole state as one JSON object: every named control of the main window and
// of the skill list window (when there is one; its names as "Form2.Memo1"), both
// windows, the status bar, the
// hero and item records, the inventory, the tavern and shop on show, and `outcome`.
std::string stateJson(const TForm1& form, const QWidget* skillWindow, const RunOutcome& outcome);

// Every field of a record by its name, as a JSON object.
void writeHero(JsonWriter& json, const CHero& hero);
void writeItem(JsonWriter& json, const CItem& item);
std::string heroJson(const CHero& hero);
std::string itemJson(const CItem& item);

}  // namespace ui
