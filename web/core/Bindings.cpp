// The module's API for the page (embind): one session, the tables given as the
// objects the page parsed from the exported JSON, and every text as the desktop
// program computes it. Figures and texts are never made in JavaScript.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/BuildFigures.h"
#include "platform/JsonText.h"
#include "platform/TextFile.h"
#include "platform/jet/Header.h"
#include "platform/jet/OpenError.h"
#include "platform/jet/Password.h"
#include "web/core/Session.h"
#include "web/core/TableJson.h"

using emscripten::val;

namespace web {
namespace {

val bytesOf(const std::string& bytes) {
    const val view(emscripten::typed_memory_view(
        bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
    return val::global("Uint8Array").new_(view);
}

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

// The session as the page sees it.
class WebSession {
  public:
    // An empty text, or why the tables cannot be used.
    std::string loadTables(const val& heroes, const val& items) {
        try {
            session_.loadTables(tableOf(heroes), tableOf(items));
            return {};
        } catch (const std::exception& error) {
            return error.what();
        }
    }
    void showTavern(int tavern) { session_.showTavern(tavern); }
    void selectHero(int portrait) { session_.selectHero(portrait); }
    void showShop(int shop) { session_.showShop(shop); }
    void buyGoods(int goods) { session_.buyGoods(goods); }
    void removeItem(int slot) { session_.removeItem(slot); }
    void clickLevel(int step) { session_.clickLevel(step); }
    void editExtra(int edit, const std::string& text) { session_.editExtra(edit, text); }
    std::string buildCode() const { return session_.buildCode(); }
    // An empty text when the build is shown, otherwise why the code is refused.
    std::string loadBuildCode(const std::string& code) {
        return session_.loadBuildCode(code).value_or("");
    }
    val exportFile(const std::string& versionLine, const std::string& dateTime) {
        return bytesOf(session_.exportFileBytes(versionLine, dateTime));
    }
    std::string exportFileName() const { return session_.exportFileName(); }
    std::string stateJson() const { return session_.stateJson(); }
    std::string growthJson() const { return session_.growthJson(); }
    std::string growthTextsJson() const { return session_.growthTextsJson(); }
    val takeMessages() { return stringsOf(session_.takeMessages()); }

  private:
    Session session_;
};

// The figures of the growth table, in their order: [{"key": ..., "caption": ...}].
std::string figuresJson() {
    std::string out = "[";
    for (const builds::FigureInfo& info : builds::allFigures()) {
        out += (out.size() > 1 ? "," : "") + std::string("{\"key\":") +
               platform::jsonQuoted(info.key) +
               ",\"caption\":" + platform::jsonQuoted(info.caption) + "}";
    }
    return out + "]";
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
        .function("takeMessages", &web::WebSession::takeMessages);
    emscripten::function("spellTextLines", &web::spellTextLines);
    emscripten::function("figuresJson", &web::figuresJson);
    emscripten::function("checkDataStoreHeader", &web::checkDataStoreHeader);
}
