// The module's API for the page's optimizer panel (embind): the search's options read
// by the same parser as the command line and the workbench (ProblemText), the search
// itself (the page runs it in a Web Worker: on that thread alone, or on the threads of
// the threaded module), and its report with the texts of the workbench's result table.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "display/BuildSheet.h"
#include "display/FoundBuilds.h"
#include "display/ItemNames.h"
#include "display/ItemSearch.h"
#include "model/BuildCode.h"
#include "model/BuildEvaluation.h"
#include "model/ItemCatalog.h"
#include "model/optimizer/Optimizer.h"
#include "model/optimizer/ProblemText.h"
#include "model/optimizer/ResultReport.h"
#include "platform/JsonText.h"
#include "web/core/TableJson.h"

using emscripten::val;

namespace web {
namespace {

namespace text = optimizer::text;

// How often at most a search in progress posts the best builds found so far.
constexpr std::chrono::milliseconds kFoundEvery{250};

// A search as the page asks for it:
// {"code": the build code of the hero, level and extras searched for (and compared
//  with), "figure": a goal figure key or absent for the weights alone,
//  "options": {"budget": "5000", "unique": true, ...}}, the options by the names of
// the command line without "--" and the scripted mode's, with their texts.
struct Request {
    builds::Build current;
    text::SearchParts parts;
    std::optional<double> timeLimit;  // only where the options name one
};

Request requestOf(const val& request, const jet::Table& items) {
    const auto decoded = builds::decodeBuildCode(request["code"].as<std::string>());
    if (const auto* error = std::get_if<builds::CodeError>(&decoded)) {
        throw std::invalid_argument(builds::problemTextEnglish(*error));
    }
    text::SearchTexts texts;
    const val figure = request["figure"];
    if (figure.typeOf().as<std::string>() == "string") {
        texts.figure = figure.as<std::string>();
    }
    const val options = request["options"];
    const val names = val::global("Object").call<val>("keys", options);
    const auto count = names["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) {
        const std::string name = names[i].as<std::string>();
        const val value = options[name];
        switch (text::optionKind(name)) {
            case text::OptionKind::Flag:
                if (value.as<bool>()) {
                    text::setOption(texts, name);
                }
                break;
            case text::OptionKind::Valued:
                text::setOption(texts, name, value.as<std::string>());
                break;
            case text::OptionKind::Unknown:
                throw std::invalid_argument("unknown option \"" + name + "\"");
        }
    }
    Request read{std::get<builds::Build>(decoded), text::searchParts(texts, "top", &items), {}};
    if (texts.timeLimit) {
        read.timeLimit = read.parts.timeLimit;
    }
    return read;
}

// The report as JSON (optimizer::reportJson) with the texts of the workbench's result
// table for each build found (display::foundBuildRows), in the interface's language:
// {"report": ..., "rows": [{"rank": "1", "value": ..., "price": ..., "items": "名、名",
// "code": ..., "changes": ...}]}, the columns in the table's order.
std::string reportWithRows(const optimizer::Report& report, const jet::Table& items) {
    std::string rows;
    for (const display::FoundBuildRow& row : display::foundBuildRows(report, items)) {
        rows += std::string(rows.empty() ? "" : ",") +
                "{\"rank\":" + platform::jsonQuoted(row.rank) +
                ",\"value\":" + platform::jsonQuoted(row.value) +
                ",\"price\":" + platform::jsonQuoted(row.price) +
                ",\"items\":" + platform::jsonQuoted(row.items) +
                ",\"code\":" + platform::jsonQuoted(row.code) +
                ",\"changes\":" + platform::jsonQuoted(row.changes) + "}";
    }
    return "{\"report\":" + optimizer::reportJson(report) + ",\"rows\":[" + rows + "]}";
}

std::string errorJson(const std::string& reason) {
    return "{\"error\":" + platform::jsonQuoted(reason) + "}";
}

// The searching threads: the threaded module's option searchThreads, for which it
// started as many Web Workers; the calling thread alone in the module without threads
// (or without the option).
unsigned searchThreads() {
#ifdef __EMSCRIPTEN_PTHREADS__
    const val asked = val::module_property("searchThreads");
    if (asked.typeOf().as<std::string>() == "number" && asked.as<double>() >= 1) {
        return static_cast<unsigned>(asked.as<double>());
    }
#endif
    return 1;
}

bool sameBuilds(const std::vector<optimizer::Candidate>& a,
                const std::vector<optimizer::Candidate>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.build == y.build && x.value == y.value;
           });
}

// The optimizer over one pair of tables.
class Optimizer {
  public:
    // An empty text, or why the tables cannot be used.
    std::string loadTables(const val& heroes, const val& items) {
        try {
            catalogBuild_.reset();
            heroes_ = tableOf(heroes);
            items_ = tableOf(items);
            return {};
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    // Why the options cannot be searched as they are read, or an empty text; the
    // search itself may still refuse the problem (see run).
    std::string check(const val& request) const {
        try {
            requestOf(request, items_);
            return {};
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
    }

    // Searches to the end (on searchThreads threads) and returns reportWithRows of
    // the result, compared with the build of the code, or {"error": why} for a problem
    // that cannot be searched. `progress(fraction, considered, found)` is called on
    // this thread about ten times a second; `found` is reportWithRows of the best
    // builds found so far as a cancelled search returns them, where they changed (at
    // most four times a second), otherwise empty: a page that ends the search keeps
    // the last one. Where `progress` returns true, the search is cancelled: it returns
    // the best builds found so far, not proven.
    std::string run(const val& request, const val& progress) const {
        try {
            const Request read = requestOf(request, items_);
            const optimizer::Problem problem = text::problemOf(read.parts, read.current);
            std::atomic<bool> cancelled{false};
            optimizer::Control control;
            control.cancel = &cancelled;
            control.threads = searchThreads();
            control.timeLimit = read.timeLimit;
            std::vector<optimizer::Candidate> posted;
            auto postedAt = std::chrono::steady_clock::now() - kFoundEvery;
            control.progress = [&](const optimizer::Progress& now) {
                std::string found;
                const auto time = std::chrono::steady_clock::now();
                if (time - postedAt >= kFoundEvery && !sameBuilds(now.best, posted)) {
                    optimizer::Result sofar;
                    sofar.best = now.best;
                    sofar.considered = now.considered;
                    sofar.evaluated = now.evaluated;
                    found = reportWithRows(
                        optimizer::reportOf(heroes_, items_, problem, sofar, read.current), items_);
                    posted = now.best;
                    postedAt = time;
                }
                if (progress(now.fraction, static_cast<double>(now.considered), found).isTrue()) {
                    cancelled = true;
                }
            };
            const optimizer::Result result = optimizer::optimize(heroes_, items_, problem, control);
            return reportWithRows(
                optimizer::reportOf(heroes_, items_, problem, result, read.current), items_);
        } catch (const std::exception& error) {
            return errorJson(error.what());
        }
    }

    // Every item to keep or exclude, for the build of the code (its slots not read):
    // [{"serial": n, "name": ..., "shop": n, "sold": bool, "raises": [captions]}];
    // none for a code or hero the data cannot compute.
    std::string catalogJson(const std::string& code) const { return foundJson(code, ""); }

    // The items of catalogJson that the player's search finds (display::ItemSearch).
    std::string foundJson(const std::string& code, const std::string& search) const {
        const display::ItemSearch wanted(search);
        std::string json;
        for (const builds::CatalogItem& item : catalogOf(code)) {
            if (!wanted.matches(item.serial, display::itemName(item),
                                display::itemSearchWords(item))) {
                continue;
            }
            std::string raises;
            for (const builds::Figure figure : item.raises) {
                raises += (raises.empty() ? "" : ",") +
                          platform::jsonQuoted(display::figureCaption(figure));
            }
            json += std::string(json.empty() ? "" : ",") +
                    "{\"serial\":" + std::to_string(item.serial) +
                    ",\"name\":" + platform::jsonQuoted(display::itemName(item)) +
                    ",\"shop\":" + std::to_string(item.shop) +
                    ",\"sold\":" + (item.sold ? "true" : "false") + ",\"raises\":[" + raises + "]}";
        }
        return "[" + json + "]";
    }

  private:
    // The catalogue for the build of the code, kept while the player types a search.
    const std::vector<builds::CatalogItem>& catalogOf(const std::string& code) const {
        const auto decoded = builds::decodeBuildCode(code);
        const auto* build = std::get_if<builds::Build>(&decoded);
        if (build == nullptr) {
            catalogBuild_.reset();
            catalog_.clear();
            return catalog_;
        }
        builds::Build measured = *build;
        measured.slots = {};
        if (catalogBuild_ != measured) {
            try {
                catalog_ = builds::itemCatalog(builds::readHero(heroes_, measured.heroSN), measured,
                                               items_);
            } catch (const std::exception&) {
                catalog_.clear();
            }
            catalogBuild_ = measured;
        }
        return catalog_;
    }

    jet::Table heroes_;
    jet::Table items_;
    mutable std::optional<builds::Build> catalogBuild_;
    mutable std::vector<builds::CatalogItem> catalog_;
};

}  // namespace
}  // namespace web

EMSCRIPTEN_BINDINGS(vexa_optimizer) {
    emscripten::class_<web::Optimizer>("Optimizer")
        .constructor<>()
        .function("loadTables", &web::Optimizer::loadTables)
        .function("check", &web::Optimizer::check)
        .function("run", &web::Optimizer::run)
        .function("catalogJson", &web::Optimizer::catalogJson)
        .function("foundJson", &web::Optimizer::foundJson);
    // goalFiguresJson, which the optimizer panel reads too, is the workbench's
    // (WorkbenchBindings.cpp).
}
