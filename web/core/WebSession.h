#pragma once

#include <emscripten/val.h>

#include <string>

#include "web/core/Session.h"

namespace web {

// The session as the page sees it (the module's Session, Bindings.cpp); the
// workbench's calls (WorkbenchBindings.cpp) read the session it holds.
class WebSession {
  public:
    // An empty text, or why the tables cannot be used.
    std::string loadTables(const emscripten::val& heroes, const emscripten::val& items);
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
    emscripten::val exportFile(const std::string& versionLine, const std::string& dateTime);
    std::string exportFileName() const { return session_.exportFileName(); }
    std::string stateJson() const { return session_.stateJson(); }
    std::string growthJson() const { return session_.growthJson(); }
    std::string growthTextsJson() const { return session_.growthTextsJson(); }
    emscripten::val takeMessages();
    std::string accessibleNamesJson() const { return session_.accessibleNamesJson(); }

    const Session& session() const { return session_; }
    Session& session() { return session_; }

  private:
    Session session_;
};

}  // namespace web
