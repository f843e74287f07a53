/*
 * Answers the page's questions about the build on show by reading the session and putting JSON
 * together as text, or plain text for the CSV and the summary. Small helpers turn one value into a
 * JSON fragment, arrayJson joins the fragments, and the functions outside the unnamed namespace
 * wrap them into an object. A missing figure becomes null among the numbers and a dash among the
 * texts. The session is only read and nothing is kept between calls, so an answer holds for the
 * session's state at the time of the call.
 */
#include "web/core/Workbench.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <variant>

#include "display/BuildSheet.h"
#include "display/BuildSummary.h"
#include "display/GrowthChart.h"
#include "display/ItemNames.h"
#include "display/ItemSearch.h"
#include "display/Language.h"
#include "display/NumberText.h"
#include "model/BuildCode.h"
#include "model/BuildEvaluation.h"
#include "model/ItemCatalog.h"
#include "model/ItemRanking.h"
#include "model/TargetArmour.h"
#include "platform/JsonText.h"

namespace web {

namespace {

using extended::Real;

// Joins JSON values into an array.
std::string arrayJson(const std::vector<std::string>& values) {
    // The values must already be JSON, as nothing is quoted here. A length above 1 means that
    // something follows the bracket, so the comma goes before each value but the first, and an
    // empty list gives "[]".
    std::string out = "[";
    for (const std::string& value : values) {
        out += (out.size() > 1 ? "," : "") + value;
    }
    return out + "]";
}

// A missing value is written as null, so the page can tell it from a real 0.
std::string numberJson(builds::Figure figure, const std::optional<Real>& value) {
    return value ? platform::jsonNumber(builds::figureNumber(figure, *value)) : "null";
}

// A number of the chart's scale or a gain per 1000 gold, shortest.
std::string doubleJson(double value) {
    // Without a precision, to_chars writes the shortest digits that read back as the same double.
    // That takes at most 24 characters, so the buffer is large enough and the error code need not
    // be looked at.
    std::array<char, 32> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return platform::jsonNumber(std::string_view(digits.data(), written.ptr - digits.data()));
}

// The row of the build on show, or none before a hero is shown.
std::optional<display::SheetRow> currentRow(const Session& session) {
    // A heroSN of 0 means that no hero is chosen.
    const builds::Build build = session.build();
    if (!session.hasTables() || build.heroSN == 0) {
        return std::nullopt;
    }
    try {
        return display::sheetRow(builds::readHero(session.heroes(), build.heroSN), build,
                                 session.items(), session.sheetOptions());
    } catch (const builds::EvaluationError&) {
        // A build that cannot be evaluated is treated like no build at all, so callers have a
        // single empty case to handle.
        return std::nullopt;
    }
}

// The hero record of the build on show, or none before a hero is shown.
std::optional<CHero> shownHero(const Session& session) {
    if (!session.hasTables() || session.build().heroSN == 0) {
        return std::nullopt;
    }
    try {
        // Unlike currentRow this reads only the hero's record, for callers that go on to compute
        // all levels themselves.
        return builds::readHero(session.heroes(), session.build().heroSN);
    } catch (const builds::EvaluationError&) {
        return std::nullopt;
    }
}

// A pin as its heading names it: the hero's title, the level and the items carried.
std::string pinJson(const Session& session, const std::string& code, const builds::Build& pin) {
    std::string hero;
    try {
        const CHero base = builds::readHero(session.heroes(), pin.heroSN);
        hero = display::dataText(base.strHeroTitlCN, base.strHeroTitlEN);
    } catch (const builds::EvaluationError&) {
        // Without a readable record the serial number stands in for the title, for example "#12".
        hero = "#" + std::to_string(pin.heroSN);
    }
    std::vector<std::string> carried;
    // A serial of 0 is an empty slot and is skipped, so the list is dense: an item's place in it
    // does not tell its slot.
    for (const std::int32_t serial : pin.slots) {
        if (serial != 0) {
            carried.push_back(platform::jsonQuoted(display::itemName(session.items(), serial)));
        }
    }
    return "{\"code\":" + platform::jsonQuoted(code) + ",\"hero\":" + platform::jsonQuoted(hero) +
           ",\"level\":" + std::to_string(pin.level) + ",\"items\":" + arrayJson(carried) + "}";
}

// Whether `pin` is better, worse or the same as the baseline `base` for a figure, and
// the change for people ("—" where either is undefined or there is no baseline).
struct Difference {
    // The defaults are the answer for a comparison that cannot be made, so returning {} is enough
    // in that case.
    std::string text = "—";
    // Only ever set to string literals, so the view stays valid without owning its text.
    std::string_view verdict = "unknown";
};

// Subtracts the baseline from the pin, so a positive change means that the pin has more. Whether
// more is good depends on the figure: with 80 against a baseline of 100 the change is -20, which
// is "better" where lower is better and "worse" where higher is.
Difference difference(const builds::FigureInfo& info, const display::SheetRow& pin,
                      const display::SheetRow* base) {
    if (base == nullptr) {
        return {};
    }
    const std::optional<Real> then = display::cellValue(pin, info.figure);
    const std::optional<Real> from = display::cellValue(*base, info.figure);
    if (!then || !from) {
        return {};
    }
    const Real delta = *then - *from;
    Difference out{builds::figureChangeText(info.figure, delta), "same"};
    // A figure with no better direction keeps the verdict "same" even when its value changed; only
    // the text then shows the change.
    if (delta != 0 && info.better != builds::Better::Neither) {
        const bool better = info.better == builds::Better::Higher ? delta > 0 : delta < 0;
        out.verdict = better ? "better" : "worse";
    }
    return out;
}

// The shop of an item as the desktop's ranking writes it.
std::string shopText(std::int32_t shop) {
    return display::translate({"RankingModel", "商店%1", {std::to_string(shop)}});
}

// A row of the ranking: the texts the table shows, and the numbers for machines.
std::string rankingRowJson(builds::Figure figure, const builds::ItemGain& gain,
                           const std::string& name, const std::string& shop) {
    // The same optional goes out twice, here as a text with a dash for none and under "numbers"
    // with null for none.
    const auto text = [&](const std::optional<Real>& value) {
        return platform::jsonQuoted(value ? builds::figureText(figure, *value) : std::string("—"));
    };
    // Rounded to two decimals for reading; the copy under "numbers" keeps the full precision.
    const std::string perThousand =
        gain.gainPer1000 ? display::fixedText(*gain.gainPer1000, 0, 2, ".") : std::string("—");
    return "{\"serial\":" + std::to_string(gain.serial) +
           ",\"name\":" + platform::jsonQuoted(name) + ",\"shop\":" + platform::jsonQuoted(shop) +
           ",\"price\":" + std::to_string(gain.price) + ",\"value\":" + text(gain.value) +
           ",\"gain\":" + text(gain.gain) +
           ",\"gainPer1000\":" + platform::jsonQuoted(perThousand) +
           ",\"numbers\":{\"value\":" + numberJson(figure, gain.value) +
           ",\"gain\":" + numberJson(figure, gain.gain) + ",\"gainPer1000\":" +
           (gain.gainPer1000 ? doubleJson(static_cast<double>(*gain.gainPer1000))
                             : std::string("null")) +
           "}}";
}

}  // namespace

// Evaluates the build at every level, lets display::growthChart lay out lines and scale, then
// writes one series per line of the picture. The values and texts of a series run parallel to
// "levels", so each level must add exactly one entry to both.
std::string chartJson(const Session& session, const std::vector<std::string>& keys, bool relative) {
    const std::optional<CHero> base = shownHero(session);
    std::vector<display::SheetRow> rows;
    if (base) {
        try {
            rows = display::growthTable(*base, session.build(), session.items(),
                                        session.sheetOptions());
        } catch (const builds::EvaluationError&) {
            // After a failure the chart is answered as if no hero were shown.
            rows.clear();
        }
    }
    std::vector<builds::Figure> figures;
    for (const std::string& key : keys) {
        if (const std::optional<builds::Figure> figure = builds::figureByKey(key)) {
            figures.push_back(*figure);
        }
    }
    // The picture is made even without rows, because the titles and the scale below are taken from
    // it. The hero is withheld then, so that it matches the empty rows.
    const display::GrowthChartPicture picture = display::growthChart(
        rows.empty() ? std::nullopt : base, session.build(), rows, figures, relative);
    std::vector<std::string> levels;
    for (const display::SheetRow& row : rows) {
        levels.push_back(std::to_string(row.level));
    }
    std::vector<std::string> series;
    for (const display::ChartLine& line :
         rows.empty() ? std::vector<display::ChartLine>{} : picture.lines) {
        std::vector<std::string> values, texts;
        for (const display::SheetRow& row : rows) {
            // A relative line may lack a point for a level, or hold one that is not finite. Both
            // become null instead of being left out, since a shorter list would shift the later
            // levels: with points at levels 1 and 3 only, the list starts with a number, null, a
            // number.
            if (relative) {
                const auto point =
                    std::find_if(line.points.begin(), line.points.end(),
                                 [&](const auto& p) { return p.first == row.level; });
                values.push_back(point != line.points.end() && std::isfinite(point->second)
                                     ? doubleJson(point->second)
                                     : std::string("null"));
            } else {
                values.push_back(numberJson(line.figure, display::cellValue(row, line.figure)));
            }
            // The text is the figure's own value in both modes, so a relative series still tells
            // what lies behind its percentages.
            texts.push_back(platform::jsonQuoted(display::cellText(row, line.figure)));
        }
        series.push_back(
            "{\"key\":" + platform::jsonQuoted(builds::figureInfo(line.figure).key) +
            ",\"caption\":" + platform::jsonQuoted(display::figureCaption(line.figure)) +
            ",\"values\":" + arrayJson(values) + ",\"texts\":" + arrayJson(texts) + "}");
    }
    // The ticks of the value axis at every step, written as the desktop's chart
    // writes them: whole numbers from a step of 1 on, else two decimals.
    std::vector<std::string> ticks;
    // Rounded, not cut off, because a quotient that falls just short of a whole number would lose
    // the top tick. A scale from 0 to 100 with a step of 20 gives 5 steps and, as the loop
    // includes both ends, 6 ticks.
    const int steps = static_cast<int>(std::lround((picture.high - picture.low) / picture.step));
    for (int k = 0; k <= steps; ++k) {
        // Each tick is computed from the low end, so rounding errors do not add up from tick to
        // tick.
        const double tick = picture.low + k * picture.step;
        ticks.push_back(
            "{\"value\":" + doubleJson(tick) + ",\"text\":" +
            platform::jsonQuoted(display::fixedText(tick, 0, picture.step >= 1 ? 0 : 2, ".")) +
            "}");
    }
    // Names the file by the hero on show even when the rows could not be computed, as base is
    // passed on unchanged here.
    const auto exportName = [&](display::GrowthExport kind) {
        return platform::jsonQuoted(
            display::growthExportName(kind, base, session.build().level, figures));
    };
    return "{\"level\":" + std::to_string(session.build().level) +
           ",\"title\":" + platform::jsonQuoted(picture.title) +
           ",\"relative\":" + (relative ? "true" : "false") +
           ",\"valueTitle\":" + platform::jsonQuoted(picture.valueTitle) +
           ",\"levels\":" + arrayJson(levels) + ",\"series\":" + arrayJson(series) +
           ",\"scale\":{\"low\":" + doubleJson(picture.low) +
           ",\"high\":" + doubleJson(picture.high) + ",\"step\":" + doubleJson(picture.step) +
           ",\"ticks\":" + arrayJson(ticks) + "}" +
           ",\"export\":{\"width\":" + std::to_string(display::kChartExportWidth) +
           ",\"height\":" + std::to_string(display::kChartExportHeight) +
           ",\"csvName\":" + exportName(display::GrowthExport::Csv) +
           ",\"pngName\":" + exportName(display::GrowthExport::Chart) + "}}";
}

std::string growthCsv(const Session& session) {
    const std::optional<CHero> base = shownHero(session);
    // The empty text stands both for no hero and, further down, for a build that cannot be
    // evaluated.
    if (!base) {
        return {};
    }
    try {
        return display::growthCsv(*base, session.build(), session.items(), session.targetArmour());
    } catch (const builds::EvaluationError&) {
        return {};
    }
}

std::string targetArmourJson(const Session& session) {
    // The limits and decimals are sent along with the value, so the page needs no copy of these
    // constants.
    return "{\"low\":" + doubleJson(builds::kLowestTargetArmour) +
           ",\"high\":" + doubleJson(builds::kHighestTargetArmour) +
           ",\"decimals\":" + std::to_string(builds::kTargetArmourDecimals) +
           ",\"value\":" + doubleJson(session.targetArmour()) + "}";
}

// Works in two passes: the first opens each pin and computes its row, the second walks over all
// figures and compares these rows with the baseline. The rows have to be complete before the
// second pass, because the baseline may be any of the pins.
std::string compareJson(const Session& session, const std::vector<std::string>& pins,
                        std::size_t baseline) {
    const std::optional<display::SheetRow> current = currentRow(session);
    std::vector<std::string> pinHeadings;
    // Grows in step with pinHeadings, one entry per pin, so that headings and cells share the same
    // index.
    std::vector<std::optional<display::SheetRow>> pinRows;  // none for a pin that does not open
    for (const std::string& code : pins) {
        const std::variant<builds::Build, builds::CodeError> decoded =
            builds::decodeBuildCode(code);
        std::optional<builds::CodeError> problem;
        if (const auto* error = std::get_if<builds::CodeError>(&decoded)) {
            problem = *error;
        } else {
            // Decoding looks at the code alone. This check holds the decoded build against the
            // session's heroes and items, before the hero is read from them below.
            problem = builds::checkAgainstData(std::get<builds::Build>(decoded), session.heroes(),
                                               session.items());
        }
        if (problem) {
            pinHeadings.push_back(
                "{\"code\":" + platform::jsonQuoted(code) + ",\"problem\":" +
                platform::jsonQuoted(display::translate(builds::problemMessage(*problem))) + "}");
            // The empty entry keeps the place of the refused pin; without it, later pins would
            // move under the wrong heading and the baseline number would point at another pin.
            pinRows.emplace_back();
            continue;
        }
        const builds::Build& pin = std::get<builds::Build>(decoded);
        pinRows.push_back(display::sheetRow(builds::readHero(session.heroes(), pin.heroSN), pin,
                                            session.items(), session.sheetOptions()));
        pinHeadings.push_back(pinJson(session, code, pin));
    }
    std::vector<std::string> rows;
    // Pins count from 1 here: with two pins, baseline 2 picks pinRows[1], while 0 and 3 pick the
    // current build. A chosen pin that did not open is not replaced by the current build; it
    // leaves no baseline, and all verdicts become "unknown".
    const std::optional<display::SheetRow>& chosen =
        baseline == 0 || baseline > pinRows.size() ? current : pinRows[baseline - 1];
    // Points into current or pinRows, so neither may change while the figures are compared below.
    const display::SheetRow* base = chosen ? &*chosen : nullptr;
    for (const builds::FigureInfo& info : builds::allFigures()) {
        std::vector<std::string> cells;
        for (const std::optional<display::SheetRow>& row : pinRows) {
            const Difference change = row ? difference(info, *row, base) : Difference{};
            // The verdict is put between quotes as it is, since it is one of four plain words that
            // need no escaping.
            cells.push_back("{\"text\":" +
                            platform::jsonQuoted(row ? display::cellText(*row, info.figure) : "—") +
                            ",\"difference\":" + platform::jsonQuoted(change.text) +
                            ",\"verdict\":\"" + std::string(change.verdict) + "\"}");
        }
        rows.push_back("{\"key\":" + platform::jsonQuoted(info.key) +
                       ",\"caption\":" + platform::jsonQuoted(display::figureCaption(info.figure)) +
                       ",\"better\":\"" + std::string(builds::betterKey(info.better)) +
                       "\",\"current\":" +
                       platform::jsonQuoted(current ? display::cellText(*current, info.figure)
                                                    : std::string("—")) +
                       ",\"pins\":" + arrayJson(cells) + "}");
    }
    return "{\"pins\":" + arrayJson(pinHeadings) + ",\"rows\":" + arrayJson(rows) + "}";
}

std::string goalFiguresJson() {
    std::vector<std::string> goals;
    // Needs no session, so the list is there before any table is loaded. The keys are those of the
    // goal figures, the group in which rankingJson looks up its key.
    for (const builds::FigureInfo& info : builds::goalFigures()) {
        goals.push_back("{\"key\":" + platform::jsonQuoted(info.key) + ",\"caption\":" +
                        platform::jsonQuoted(display::figureCaption(info.figure)) + "}");
    }
    return arrayJson(goals);
}

// Ranks first and filters afterwards, so a search hides rows but changes neither the order nor the
// gains. An unknown key, missing tables or no hero give an empty list, not an error.
std::string rankingJson(const Session& session, const std::string& key, int replaceSlot,
                        const std::string& search) {
    const builds::Build build = session.build();
    const std::optional<builds::Figure> figure = builds::goalFigureByKey(key);
    std::vector<std::string> rows;
    // Counted from 0 as in the model and raised by one in the answer, so an empty ranking reports
    // slot 1.
    std::size_t slot = 0;
    if (figure && session.hasTables() && build.heroSN != 0) {
        try {
            const CHero base = builds::readHero(session.heroes(), build.heroSN);
            // The page's 1 to 6 become 0 to 5. Any other number means that no slot is named for
            // replacement.
            const std::optional<std::size_t> replace =
                replaceSlot >= 1 && replaceSlot <= static_cast<int>(builds::kSlotCount)
                    ? std::optional<std::size_t>(static_cast<std::size_t>(replaceSlot - 1))
                    : std::nullopt;
            const std::vector<builds::ItemGain> ranking =
                builds::rankItems(base, build, session.items(), *figure,
                                  builds::FigureContext{session.targetArmour()}, replace);
            // Taken from the whole ranking before the search is applied, so the slot is still
            // reported when no row matches.
            slot = ranking.empty() ? 0 : ranking.front().slot;
            const display::ItemSearch wanted(search);
            // What each item raises is measured only for a search that reads it.
            std::map<std::int32_t, std::vector<std::string>> words;
            // The catalogue is built from the hero and the build, which is extra work that a
            // search not reading these words can do without.
            if (wanted.readsWords()) {
                for (const builds::CatalogItem& item :
                     builds::itemCatalog(base, build, session.items())) {
                    words[item.serial] = display::itemSearchWords(item);
                }
            }
            for (const builds::ItemGain& gain : ranking) {
                const std::string name = display::itemName(session.items(), gain.serial);
                // The lookup adds an empty list for a serial without words, so matches always gets
                // a list, and for that reason the map cannot be const.
                if (wanted.matches(gain.serial, name, words[gain.serial])) {
                    rows.push_back(
                        rankingRowJson(*figure, gain, name, shopText(builds::shopOf(gain.serial))));
                }
            }
        } catch (const builds::EvaluationError&) {
            // Rows gathered before the failure are dropped, so the page never gets part of a
            // ranking.
            rows.clear();
        }
    }
    // The key is sent back as it came, even when it names no goal figure, so the page can tell
    // which request the answer belongs to.
    return "{\"figure\":" + platform::jsonQuoted(key) + ",\"slot\":" + std::to_string(slot + 1) +
           ",\"rows\":" + arrayJson(rows) + "}";
}

std::string summaryText(const Session& session) {
    const std::optional<display::SheetRow> row = currentRow(session);
    if (!row) {
        return {};
    }
    const builds::Build build = session.build();
    // The hero is read again because the row does not hand over its record. A row exists only if
    // currentRow has just made the same read with success, so no catch is needed here.
    return display::buildSummary(builds::readHero(session.heroes(), build.heroSN), build,
                                 session.items(), *row);
}

}  // namespace web
