// The module's API for the page (embind): one session, the tables given as the
// objects the page parsed from the exported JSON, and every text as the desktop
// program computes it. Figures and texts are never made in JavaScript.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "display/AccessibleTexts.h"
#include "display/BuildSheet.h"
#include "display/Language.h"
#include "model/BuildFigures.h"
#include "platform/JsonText.h"
#include "platform/TextFile.h"
#include "platform/jet/Header.h"
#include "platform/jet/OpenError.h"
#include "platform/jet/Password.h"
#include "web/core/Catalogue.h"
#include "web/core/JsBytes.h"
#include "web/core/TableJson.h"
#include "web/core/WebSession.h"

using emscripten::val;

namespace web {
namespace {

std::string bytesFrom(const val& array) {
    const std::vector<unsigned char> bytes = emscripten::vecFromJSArray<unsigned char>(array);
    return std::string(bytes.begin(), bytes.end());
}

val stringsOf(const std::vector<std::string>& texts) {
    val array = val::array();
    for (const std::string& text : texts) {
        array.call<void>("push", text);
    }
    return array;
}

}  // namespace

// An empty text, or why the tables cannot be used.
std::string WebSession::loadTables(const val& heroes, const val& items) {
    try {
        session_.loadTables(tableOf(heroes), tableOf(items));
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

val WebSession::exportFile(const std::string& versionLine, const std::string& dateTime) {
    return bytesOf(session_.exportFileBytes(versionLine, dateTime));
}

val WebSession::takeMessages() {
    return stringsOf(session_.takeMessages());
}

namespace {

// The figures of the growth table, in their order, with their captions in the
// interface's language: [{"key": ..., "caption": ...}].
std::string figuresJson() {
    std::string out = "[";
    for (const builds::FigureInfo& info : builds::allFigures()) {
        out += (out.size() > 1 ? "," : "") + std::string("{\"key\":") +
               platform::jsonQuoted(info.key) +
               ",\"caption\":" + platform::jsonQuoted(display::figureCaption(info.figure)) + "}";
    }
    return out + "]";
}

// The interface's language for every text the core makes: "zh", or "en" with the
// catalogue's entries as the page read them ([{context, source, comment,
// translation}, ...]). False for another code, which changes nothing.
bool setLanguage(const std::string& code, const val& entries) {
    const std::optional<display::Language> language = display::languageFromCode(code);
    if (!language) {
        return false;
    }
    std::vector<CatalogueEntry> texts;
    const auto count = entries["length"].as<unsigned>();
    for (unsigned i = 0; i < count; ++i) {
        const val entry = entries[i];
        texts.push_back({entry["context"].as<std::string>(), entry["source"].as<std::string>(),
                         entry["comment"].as<std::string>(),
                         entry["translation"].as<std::string>()});
    }
    useInterfaceLanguage(*language, std::move(texts));
    return true;
}

std::string languageCode() {
    return std::string(display::languageCode(display::interfaceLanguage()));
}

// The lines a spell text file shows in the skill list window.
val spellTextLines(const val& bytes) {
    return stringsOf(platform::textLines(bytesFrom(bytes)));
}

// Why the first page of a player's hsdata.mdb is not the header of a Jet 4 data
// store that opens with the program's database password, or an empty text when it
// is: the same check the desktop program makes before it reads a table.
std::string checkDataStoreHeader(const val& page0) {
    const std::string bytes = bytesFrom(page0);
    if (bytes.size() < jet::kPageSize) {
        return "the file is shorter than one page";
    }
    try {
        jet::checkHeader(reinterpret_cast<const unsigned char*>(bytes.data()),
                         jet::databasePassword());
        return {};
    } catch (const jet::OpenError& error) {
        return error.what();
    }
}

}  // namespace
}  // namespace web

EMSCRIPTEN_BINDINGS(vexa) {
    emscripten::class_<web::WebSession>("Session")
        .constructor<>()
        .function("loadTables", &web::WebSession::loadTables)
        .function("showTavern", &web::WebSession::showTavern)
        .function("selectHero", &web::WebSession::selectHero)
        .function("showShop", &web::WebSession::showShop)
        .function("buyGoods", &web::WebSession::buyGoods)
        .function("removeItem", &web::WebSession::removeItem)
        .function("clickLevel", &web::WebSession::clickLevel)
        .function("editExtra", &web::WebSession::editExtra)
        .function("buildCode", &web::WebSession::buildCode)
        .function("loadBuildCode", &web::WebSession::loadBuildCode)
        .function("exportFile", &web::WebSession::exportFile)
        .function("exportFileName", &web::WebSession::exportFileName)
        .function("stateJson", &web::WebSession::stateJson)
        .function("growthJson", &web::WebSession::growthJson)
        .function("growthTextsJson", &web::WebSession::growthTextsJson)
        .function("takeMessages", &web::WebSession::takeMessages)
        .function("accessibleNamesJson", &web::WebSession::accessibleNamesJson);
    emscripten::function("spellTextLines", &web::spellTextLines);
    emscripten::function("figuresJson", &web::figuresJson);
    emscripten::function("checkDataStoreHeader", &web::checkDataStoreHeader);
    emscripten::function("setLanguage", &web::setLanguage);
    emscripten::function("languageCode", &web::languageCode);
    // The names the desktop program gives its controls for assistive technology.
    emscripten::function("accessFigure", &display::access::figure);
    emscripten::function("accessExtraBonus", &display::access::extraBonus);
    emscripten::function("accessLevelButtonDescription", &display::access::levelButtonDescription);
    emscripten::function("accessSkillText", &display::access::skillText);
    emscripten::function("accessSkillLevels", &display::access::skillLevels);
    emscripten::function("accessHeroPicture", &display::access::heroPicture);
    emscripten::function("accessAttackPicture", &display::access::attackPicture);
    emscripten::function("accessArmourPicture", &display::access::armourPicture);
    emscripten::function("accessAttributePicture", &display::access::attributePicture);
    emscripten::function("accessHeroTabs", &display::access::heroTabs);
    emscripten::function("accessSpellText", &display::access::spellText);
}
