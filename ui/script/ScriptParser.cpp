/*
 * Turns a script's text into actions, and an action back into script words. parseScript cuts the
 * text into lines and gives each to parseLine, which tries the forms in a fixed order: the
 * verbatim `set` line, whole-line verbs, verbs with a parser of their own, then the verb tables.
 * The first line that is not understood ends the parse and discards the actions gathered so far.
 * describeAction searches the same tables by kind, so a verb's spelling there serves both
 * directions.
 */
#include "ui/script/ScriptParser.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include "display/Language.h"
#include "model/BuildFigures.h"
#include "model/TargetArmour.h"
#include "model/optimizer/ProblemText.h"
#include "ui/script/ScriptKeys.h"
#include "ui/script/ScriptNames.h"

namespace ui {
namespace {

struct Verb {
    std::string_view word;
    ScriptActionKind kind;
    int highest;  // numbers run from 1 to this
};

// `set` stands here although parseSet reads it, because describeAction takes its word from this
// table.
constexpr std::array<Verb, 11> kNumberedVerbs{{
    {"unpin", ScriptActionKind::Unpin, 4},
    {"copy-pin", ScriptActionKind::CopyPin, 4},
    {"load-pin", ScriptActionKind::LoadPin, 4},
    {"tavern", ScriptActionKind::Tavern, 12},
    {"portrait", ScriptActionKind::Portrait, 12},
    {"shop", ScriptActionKind::Shop, 12},
    {"goods", ScriptActionKind::Goods, 12},
    {"slot", ScriptActionKind::Slot, 6},
    {"set", ScriptActionKind::SetExtra, 6},
    {"click-edit", ScriptActionKind::ClickEdit, 6},
    {"spell", ScriptActionKind::Spell, 10},
}};

// Actions without a number, matched as whole lines ("level up" is two words).
struct PlainVerb {
    std::string_view words;
    ScriptActionKind kind;
};

// The comparison is exact after trimming, so "level  up" with two spaces does not match.
constexpr std::array<PlainVerb, 12> kPlainVerbs{{
    {"copy-build", ScriptActionKind::CopyBuild},
    {"copy-summary", ScriptActionKind::CopySummary},
    {"load-last-build", ScriptActionKind::LoadLastBuild},
    {"undo-saved", ScriptActionKind::UndoSaved},
    {"workbench", ScriptActionKind::Workbench},
    {"pin", ScriptActionKind::Pin},
    {"level-table", ScriptActionKind::LevelTable},
    {"level up", ScriptActionKind::LevelUp},
    {"level down", ScriptActionKind::LevelDown},
    {"save", ScriptActionKind::Save},
    {"skills", ScriptActionKind::Skills},
    {"quit", ScriptActionKind::Quit},
}};

// Actions with a word argument: the rest of the line, spaces around it removed.
struct WordVerb {
    std::string_view word;
    ScriptActionKind kind;
};

// `rank` goes to parseRank before this table is searched; its entry serves describeAction.
constexpr std::array<WordVerb, 9> kWordVerbs{{
    {"key", ScriptActionKind::Key},
    {"language", ScriptActionKind::Language},
    {"build", ScriptActionKind::Build},
    {"rank", ScriptActionKind::Rank},
    {"find-item", ScriptActionKind::FindItem},
    {"target-armour", ScriptActionKind::TargetArmour},
    {"export-csv", ScriptActionKind::ExportCsv},
    {"export-chart", ScriptActionKind::ExportChart},
    {"optimize", ScriptActionKind::Optimize},
}};

// Actions on a saved build named by their argument (see ScriptNames.h).
constexpr std::array<WordVerb, 3> kNameVerbs{{
    {"save-build", ScriptActionKind::SaveBuild},
    {"load-build", ScriptActionKind::LoadBuild},
    {"delete-build", ScriptActionKind::DeleteBuild},
}};

// Whether `argument` suits the verb; when it does not and more can be said, `reason`
// says why.
bool validArgument(ScriptActionKind kind, std::string_view argument, std::string& reason) {
    if (argument.empty()) {
        return false;
    }
    if (kind == ScriptActionKind::TargetArmour) {
        // Only a check: the action carries the argument as text, not the value read here.
        if (!builds::readTargetArmour(argument)) {
            reason = builds::targetArmourRule();
            return false;
        }
    }
    if (kind == ScriptActionKind::Key) {
        // A bad key name is refused without a reason, so the error then holds just the line and
        // its number.
        return parseScriptKeys(argument).has_value();
    }
    if (kind == ScriptActionKind::Language && !display::languageFromCode(argument)) {
        reason = "the language is zh or en";
        return false;
    }
    if (kind == ScriptActionKind::Optimize) {
        try {
            // Run for its exception alone, the result being dropped. A malformed search is thus
            // refused while parsing, before any action of the script is handed out.
            optimizer::text::scriptedSearch(argument);
        } catch (const std::invalid_argument& error) {
            reason = error.what();
            return false;
        }
    }
    // The remaining verbs accept any text that is not empty.
    return true;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A number of decimal digits only, without sign or leading zero, from 1 to `highest`.
std::optional<int> controlNumber(std::string_view digits, int highest) {
    // The first digit is checked by hand because from_chars would accept "-4" and "04". This also
    // rules out 0.
    if (digits.empty() || digits[0] < '1' || digits[0] > '9') {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Parsing must reach the last character: "4x" stops at the x and is refused. A number too
    // large for int comes back as an error. With `highest` 6, "6" gives 6 and "7" gives nothing.
    if (error != std::errc() || end != digits.data() + digits.size() || value > highest) {
        return std::nullopt;
    }
    return value;
}

// rank FIGURE [S]: the figure's key, and the slot (1 to 6) an item replaces when the
// inventory is full.
std::optional<ScriptAction> parseRank(std::string_view argument) {
    // When there is no space, find gives npos and substr then takes the whole argument as the key.
    const std::size_t space = argument.find(' ');
    const std::string_view key = argument.substr(0, space);
    if (!builds::goalFigureByKey(key)) {
        return std::nullopt;
    }
    ScriptAction action{ScriptActionKind::Rank, 0, std::string(key), 0, {}};
    if (space != std::string_view::npos) {
        std::string_view slot = argument.substr(space + 1);
        // Extra spaces before the slot are allowed: a valid key followed by two spaces and "3"
        // gives slot 3. The argument arrives trimmed, so a space always has something after it.
        while (!slot.empty() && slot.front() == ' ') {
            slot.remove_prefix(1);
        }
        const std::optional<int> number = controlNumber(slot, 6);
        if (!number) {
            return std::nullopt;
        }
        // Without a slot the number stays 0, which describeAction takes as "no slot to write".
        action.number = *number;
    }
    return action;
}

// set N TEXT: TEXT is everything after the single space that follows N, kept as
// written (leading and trailing spaces included); without that space it is empty.
std::optional<ScriptAction> parseSet(std::string_view line) {
    constexpr std::string_view kVerb = "set ";
    // Matched at the very start of the untrimmed line. An indented `set` is not recognised here,
    // and parseLine's tables skip it too, so that line is refused.
    if (line.substr(0, kVerb.size()) != kVerb) {
        return std::nullopt;
    }
    line.remove_prefix(kVerb.size());
    const std::size_t space = line.find(' ');
    // Exactly one space may precede the number; with two, the digits are empty and controlNumber
    // refuses them.
    const std::string_view digits = line.substr(0, space);
    const std::optional<int> number = controlNumber(digits, 6);
    if (!number) {
        return std::nullopt;
    }
    ScriptAction action;
    action.kind = ScriptActionKind::SetExtra;
    action.number = *number;
    // "set 3  5 " gives number 3 and the text " 5 " with both its spaces, while "set 3" and "set 3
    // " both give an empty text.
    if (space != std::string_view::npos) {
        action.text = std::string(line.substr(space + 1));
    }
    return action;
}

// A verb of kNameVerbs with its name.
std::optional<ScriptAction> parseNamed(ScriptActionKind kind, std::string_view argument,
                                       std::string& reason) {
    // The name must use up the whole argument, so a bare name may hold spaces here.
    std::optional<std::string> name = takeName(argument, true, reason);
    if (!name) {
        return std::nullopt;
    }
    return ScriptAction{kind, 0, std::move(*name), 0, {}};
}

// rename-build OLD NEW.
std::optional<ScriptAction> parseRename(std::string_view argument, std::string& reason) {
    // The old name ends at the first blank unless it is quoted, and takeName leaves the rest in
    // `argument` for the second call. So `rename-build a b c` renames "a" to "b c"; an old name
    // with a space in it needs quotes.
    std::optional<std::string> from = takeName(argument, false, reason);
    if (!from) {
        return std::nullopt;
    }
    std::optional<std::string> to = takeName(argument, true, reason);
    if (!to) {
        return std::nullopt;
    }
    return ScriptAction{ScriptActionKind::RenameBuild, 0, std::move(*from), 0, std::move(*to)};
}

// save-pin N [NAME]: without NAME the pin's own name, as the compare tab's button gives.
std::optional<ScriptAction> parseSavePin(std::string_view argument, std::string& reason) {
    // A tab separates the number from the name as well as a space does.
    const std::size_t space = argument.find_first_of(" \t");
    const std::optional<int> number = controlNumber(argument.substr(0, space), 4);
    if (!number) {
        return std::nullopt;
    }
    ScriptAction action{ScriptActionKind::SavePin, *number, {}, 0, {}};
    if (space != std::string_view::npos) {
        // takeName expects no blank before the name, so the separator is trimmed off first.
        std::string_view rest = trimmed(argument.substr(space));
        std::optional<std::string> name = takeName(rest, true, reason);
        if (!name) {
            return std::nullopt;
        }
        // An empty text means that no name was given. A name that was written cannot be confused
        // with that, since takeName refuses an empty one.
        action.text = std::move(*name);
    }
    return action;
}

// Returns nothing for a line that is not understood, and fills `reason` only where more can be
// said than that. The order matters: parseSet must see the line before trimming, because the
// spaces in its text count, and "level up" must be compared whole before the line is split at its
// first space.
std::optional<ScriptAction> parseLine(std::string_view line, std::string& reason) {
    if (std::optional<ScriptAction> set = parseSet(line)) {
        return set;
    }
    const std::string_view words = trimmed(line);
    for (const PlainVerb& verb : kPlainVerbs) {
        if (words == verb.words) {
            return ScriptAction{verb.kind, 0, {}, 0, {}};
        }
    }
    // The verb ends at a space, not at a tab. A line of one word that is not a plain verb lacks
    // its argument and is refused.
    const std::size_t space = words.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view word = words.substr(0, space);
    const std::string_view argument = trimmed(words.substr(space + 1));
    if (word == "rank") {
        return parseRank(argument);
    }
    if (word == "rename-build") {
        return parseRename(argument, reason);
    }
    if (word == "save-pin") {
        return parseSavePin(argument, reason);
    }
    for (const WordVerb& verb : kNameVerbs) {
        if (word == verb.word) {
            return parseNamed(verb.kind, argument, reason);
        }
    }
    for (const WordVerb& verb : kWordVerbs) {
        if (word == verb.word) {
            // The argument is checked here but stored as text, so whoever performs the action has
            // to read it again.
            if (!validArgument(verb.kind, argument, reason)) {
                return std::nullopt;
            }
            return ScriptAction{verb.kind, 0, std::string(argument), 0, {}};
        }
    }
    for (const Verb& verb : kNumberedVerbs) {
        // set keeps its text verbatim and is read by parseSet alone.
        if (verb.kind == ScriptActionKind::SetExtra || word != verb.word) {
            continue;
        }
        // The whole argument must be one number within the verb's range: "slot 6" passes, while
        // "slot 7" and "slot 1 2" do not.
        if (const std::optional<int> number = controlNumber(argument, verb.highest)) {
            return ScriptAction{verb.kind, *number, {}, 0, {}};
        }
        // No verb stands twice in the table, so a bad number settles the matter without looking
        // further.
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// Gives either every action of the script or an error with no actions, so a caller never gets the
// first half of a faulty script.
ParsedScript parseScript(std::string_view script) {
    ParsedScript parsed;
    int lineNumber = 0;
    while (!script.empty()) {
        ++lineNumber;
        const std::size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        // The last line may lack its newline; the rest of the text is then consumed at once, which
        // ends the loop.
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Blank lines and comments, indented ones included, are skipped after they were counted,
        // so reported numbers match the lines of the script.
        if (trimmed(line).empty() || trimmed(line).front() == '#') {
            continue;
        }
        std::string reason;
        std::optional<ScriptAction> action = parseLine(line, reason);
        if (!action) {
            // The line is copied because `line` is only a view into the caller's text.
            parsed.error = ScriptParseError{lineNumber, std::string(line), std::move(reason)};
            parsed.actions.clear();
            return parsed;
        }
        // Set here because the line parsers do not know where in the script they are.
        action->line = lineNumber;
        parsed.actions.push_back(std::move(*action));
    }
    return parsed;
}

// Writes the action in the script's own syntax, with names quoted where scriptName finds it
// necessary. The kind alone selects the form, so each kind must have a case below or an entry in
// one of the tables; otherwise the result is empty.
std::string describeAction(const ScriptAction& action) {
    // These two kinds have their own parsers and stand in no table.
    switch (action.kind) {
        case ScriptActionKind::RenameBuild:
            return "rename-build " + scriptName(action.text) + " " + scriptName(action.newName);
        case ScriptActionKind::SavePin:
            return "save-pin " + std::to_string(action.number) +
                   (action.text.empty() ? "" : " " + scriptName(action.text));
        default:
            break;
    }
    for (const WordVerb& verb : kNameVerbs) {
        if (verb.kind == action.kind) {
            return std::string(verb.word) + " " + scriptName(action.text);
        }
    }
    for (const PlainVerb& verb : kPlainVerbs) {
        if (verb.kind == action.kind) {
            return std::string(verb.words);
        }
    }
    for (const WordVerb& verb : kWordVerbs) {
        if (verb.kind == action.kind) {
            // Of the verbs in this table just `rank` is parsed with a number, its slot; the others
            // have 0 and end after their text.
            const std::string slot = action.number > 0 ? " " + std::to_string(action.number) : "";
            return std::string(verb.word) + " " + action.text + slot;
        }
    }
    for (const Verb& verb : kNumberedVerbs) {
        if (verb.kind == action.kind) {
            std::string text = std::string(verb.word) + " " + std::to_string(action.number);
            if (action.kind == ScriptActionKind::SetExtra) {
                // The space is written even before an empty text: "set 3 " reads back as slot 3
                // with nothing in it.
                text += " " + action.text;
            }
            return text;
        }
    }
    return {};
}

}  // namespace ui
