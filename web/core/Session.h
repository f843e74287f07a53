#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/BuildSheet.h"
#include "display/HeroView.h"
#include "model/AppShell.h"
#include "model/Build.h"
#include "platform/jet/Table.h"
#include "web/core/Controls.h"

namespace web {

// The main window's handlers without the window: the page's clicks and edits run
// the same record methods in the same order as the desktop program's handlers, and
// the texts they write land in `controls()` under the desktop controls' names. The
// records are the program's globals (objHero, objItem, intItemSlot), so there is one
// session at a time; it installs itself as the model's shell and the display's view.
class Session : public model::AppShell, public display::HeroView {
  public:
    Session();
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Takes the two tables and opens a cursor on each, as the data module does;
    // the records start afresh (level 1, no extras, no items).
    void loadTables(jet::Table heroes, jet::Table items);
    bool hasTables() const { return heroCursor_ != nullptr; }
    const jet::Table& heroes() const { return heroes_; }
    const jet::Table& items() const { return items_; }

    // The handlers, by the numbers of the controls clicked: tavern 1-12, portrait
    // 1-12 of the tavern on show, shop 1-12, goods 1-12 of the shop on show,
    // inventory slot 1-6, level button -1 or 1, extra-bonus edit 1-6 with its text.
    void showTavern(int tavern);
    void selectHero(int portrait);
    void showShop(int shop);
    void buyGoods(int goods);
    void removeItem(int slot);
    void clickLevel(int step);
    void editExtra(int edit, const std::string& text);

    // The build on show, and its code; an empty code when the build has none (an
    // extra beyond what a code holds).
    builds::Build build() const;
    std::string buildCode() const;
    // Shows the build a code names, through the handlers, as the desktop program
    // loads one; the reason in the windows' language when the code is refused.
    std::optional<std::string> loadBuildCode(const std::string& code);
    void loadBuild(const builds::Build& build);
    // Buys item `serial` through its shop, as the workbench's ranking does: into the
    // first free slot, or with a full inventory in place of slot `replaceSlot` (0 to 5).
    void buyItem(std::int32_t serial, std::size_t replaceSlot);

    // The hero info file of the hero on show, with the about menu's version line and
    // the date and time of the export, and its file name; the save button then says
    // it was saved.
    std::string exportFileBytes(const std::string& versionLine, const std::string& dateTime);
    std::string exportFileName() const;

    // The growth table of the build on show, levels 1 to 25, as the workbench and
    // `vexadata stats --format json` give it: a JSON array of display::rowJson rows;
    // "[]" before a hero is shown or when the build cannot be computed.
    std::string growthJson() const;
    // The same table as the workbench shows it: per level, the text of every figure
    // in the order of builds::allFigures (display::cellText).
    std::string growthTextsJson() const;

    // The armour of the target the workbench's figures are measured against (damage
    // per second and the other target figures), as the desktop workbench's box takes
    // it (builds::readTargetArmour); the rule, in the desktop's words, when `text` is
    // refused, and the armour then stays as it was.
    double targetArmour() const { return targetArmour_; }
    std::optional<std::string> setTargetArmour(const std::string& text);
    // The options of the workbench's rows: the target armour, full stops.
    display::SheetOptions sheetOptions() const { return display::SheetOptions{targetArmour_}; }

    int tavernOnShow() const { return pubNo_; }
    int shopOnShow() const { return shopNo_; }
    const Controls& controls() const { return controls_; }
    // {"hero": every field of the hero record by its name, "controls": ...,
    //  "intItemSlot": [...], "intPubNo": n, "intShopNo": n, "messages": [...],
    //  "endRequested": bool}
    std::string stateJson() const;
    // What the portraits, the goods and the inventory slots tell assistive technology,
    // by control name, as the desktop program names them: {"imgHeroFace1": ..., ...}.
    // A hidden portrait or goods picture keeps the name of what it showed last.
    std::string accessibleNamesJson() const;
    // The messages the handlers showed since the last call, oldest first.
    std::vector<std::string> takeMessages();

    // model::AppShell
    void hideMainWindow() override;
    void showMessage(const std::string& text) override;
    void requestEnd() override;
    void setMainCaption(const std::string& text) override;
    // display::HeroView
    void showStaticPanel(const display::StaticPanel& panel) override;
    void showLivePanel(const display::LivePanel& panel) override;
    std::string stxtAtakRnge2Caption() const override;

  private:
    // The growth table's rows of the build on show; none before a hero is shown or
    // when the build cannot be computed.
    std::vector<display::SheetRow> growthRows() const;
    // Shows the shop of item `serial` when it is not on show and clicks its goods.
    void buy(std::int32_t serial);
    void recalculate();
    ControlState& control(const std::string& name) { return controls_[name]; }

    jet::Table heroes_;
    jet::Table items_;
    std::unique_ptr<jet::Cursor> heroCursor_;
    std::unique_ptr<jet::Cursor> itemCursor_;
    int pubNo_ = 1;
    int shopNo_ = 0;
    Controls controls_;
    std::map<std::string, std::string> names_;
    std::vector<std::string> messages_;
    std::vector<std::string> allMessages_;
    bool endRequested_ = false;
    double targetArmour_ = 0.0;
};

}  // namespace web
