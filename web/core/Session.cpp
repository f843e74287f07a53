/*
 * Runs the main window's clicks and edits without a window, on the global records objHero, objItem
 * and intItemSlot. A handler stores its input in a record, has the records calculate, and their
 * texts come back through showStaticPanel() and showLivePanel() into controls_, from which the
 * export and the JSON state are read. loadTables() comes first, since the lookups go through its
 * cursors. After that showTavern() sets the tavern that selectHero() counts from, and showShop()
 * the shop that buyGoods() counts from. loadBuild() shows a whole build by calling these same
 * handlers in turn.
 */
#include "web/core/Session.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <variant>

#include "display/AccessibleTexts.h"
#include "display/DetailCaptions.h"
#include "display/ExtraNumber.h"
#include "display/Language.h"
#include "display/StaticPanel.h"
#include "export/HeroInfo.h"
#include "export/HeroInfoFile.h"
#include "export/HeroInfoFromHero.h"
#include "model/BuildCode.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "model/GoodsHint.h"
#include "model/HeroFields.h"
#include "model/ModelContext.h"
#include "model/TargetArmour.h"
#include "platform/CodePage.h"
#include "platform/JsonText.h"
#include "platform/jet/Value.h"

namespace web {
namespace {

// Portraits in a tavern and goods in a shop. Serials run on from group to group and count from 1:
// serial = (group - 1) * 12 + place, so place 3 of group 4 is 39.
constexpr int kPerGroup = 12;

// The main window's texts, translated with its own (the catalogue's context TForm1).
const char* const kShopMessage = VEXA_TRANSLATE_NOOP(
    "TForm1",
    "数据库错误，请检查data\\hsdata.mdb是否可用\r或者\r文件缺失，请检查\\Data\\Image\\Item\\\r"
    "下是否丢失文件或者有文件损坏");
const char* const kSaveCaption = VEXA_TRANSLATE_NOOP("TForm1", "保存信息");

// The context has to match the one the texts above are marked with, or the catalogue lookup would
// look under another context.
std::string windowText(const char* source) {
    return display::translate("TForm1", source);
}

// The names of the extra-bonus edits, by their number less one.
const char* const kExtraEdits[builds::kExtraCount] = {"editExtraStre", "editExtraAgil",
                                                      "editExtraInte", "editExtraArmr",
                                                      "editExtraAtak", "editExtraAtakB"};

std::string numbered(const char* stem, int number) {
    return stem + std::to_string(number);
}

// A colour other than Red comes out black.
const char* colourText(display::LabelColour colour) {
    return colour == display::LabelColour::Red ? "#ff0000" : "#000000";
}

// Without a precision, to_chars writes the shortest text that reads back as the same value of that
// type. A double needs at most 24 characters this way, so the 40 of the buffer suffice and the
// error code is not looked at.
template <typename Real>
std::string realJson(Real number) {
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, number);
    return platform::jsonNumber(
        std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)));
}

// The overloads from here on let heroJson() choose the writer by the type of a field. Text is
// sanitized before it is quoted, so the quoting works on the text that is really sent.
std::string fieldJson(const std::string& text) {
    return platform::jsonQuoted(platform::sanitizeUtf8(text));
}
std::string fieldJson(std::int32_t number) {
    return std::to_string(number);
}
std::string fieldJson(double number) {
    return realJson(number);
}
// Kept apart from the double overload: 0.1f is written as 0.1 here, while widened to double it
// would come out as 0.10000000149011612.
std::string fieldJson(float number) {
    return realJson(number);
}

// Walks the table of hero fields instead of naming them, so a field added to heroFields() appears
// in the JSON without a change here.
std::string heroJson(const CHero& hero) {
    std::string out = "{";
    for (const model::HeroField& field : model::heroFields()) {
        out += (out.size() > 1 ? "," : "") + platform::jsonQuoted(field.name) + ":";
        // The variant holds a pointer to member; its type selects the fieldJson overload at
        // compile time. A new field type in the variant needs a fitting overload above.
        std::visit([&](auto member) { out += fieldJson(hero.*member); }, field.member);
    }
    // Written by hand because it is an array. The leading comma counts on heroFields() having
    // given at least one field.
    out += ",\"intHeroItem\":[";
    for (std::size_t i = 0; i < hero.intHeroItem.size(); ++i) {
        out += (i == 0 ? "" : ",") + std::to_string(hero.intHeroItem[i]);
    }
    return out + "]}";
}

// A length above 1 means that something already follows the opening bracket, so the comma goes
// before the second and later texts; an empty list gives "[]".
std::string stringsJson(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (const std::string& text : texts) {
        out += (out.size() > 1 ? "," : "") + fieldJson(text);
    }
    return out + "]";
}

}  // namespace

// Installs the session in the two global pointers, through which the records' messages and panels
// reach it. The edits start at "0" to agree with a hero without extras, because loadBuild()
// compares their texts to decide which bonuses to set.
Session::Session() {
    model::modelContext.shell = this;
    display::heroView = this;
    for (int i = 0; i < static_cast<int>(builds::kExtraCount); ++i) {
        control(kExtraEdits[i]).text = "0";
    }
    for (int slot = 1; slot <= static_cast<int>(builds::kSlotCount); ++slot) {
        control(numbered("imgItem", slot)).visible = false;
        names_[numbered("imgItem", slot)] = display::access::inventorySlot(slot, "");
    }
    control("bbtnInvoke").visible = false;
}

// Withdraws the session from the globals, but just where it is still the one installed, so a
// session that has since taken over keeps its place. Replacing the whole model context also drops
// the pointers to the cursors, which are destroyed with this object right after.
Session::~Session() {
    if (model::modelContext.shell == this) {
        model::modelContext = model::ModelContext{};
    }
    if (display::heroView == this) {
        display::heroView = nullptr;
    }
}

// The global pointers are cleared before anything is replaced: they refer to the old cursors,
// which make_unique's assignments destroy. The new cursors are opened on the members, not on the
// parameters, which have been moved from by then.
void Session::loadTables(jet::Table heroes, jet::Table items) {
    model::modelContext.heroData = nullptr;
    model::modelContext.itemData = model::ItemTable{};
    heroes_ = std::move(heroes);
    items_ = std::move(items);
    heroCursor_ = std::make_unique<jet::Cursor>(heroes_);
    itemCursor_ = std::make_unique<jet::Cursor>(items_);
    model::modelContext.heroData = heroCursor_.get();
    model::modelContext.itemData = model::ItemTable(itemCursor_.get());
    objHero = CHero{};
    objItem = CItem{};
    intItemSlot = {};
    // The extras went with the hero: their edits say so, so that a build loaded next
    // sets each one again.
    for (const char* edit : kExtraEdits) {
        control(edit).text = "0";
    }
    // While this is set, showMessage() drops its text and the level loops of loadBuild() stop, so
    // new tables have to clear it.
    endRequested_ = false;
}

// Remembers the tavern before any lookup, since selectHero() works out its serial from it. Tavern
// 4 looks up the serials 37 to 48. The first failed lookup shows its message and ends the loop, so
// the portraits after it stay as they were.
void Session::showTavern(int tavern) {
    pubNo_ = tavern;
    for (int k = 1; k <= kPerGroup; ++k) {
        const int serial = (tavern - 1) * kPerGroup + k;
        ControlState& face = control(numbered("imgHeroFace", k));
        try {
            // Thrown so that a missing table takes the same way out as a failed lookup, through
            // the catch below.
            if (heroCursor_ == nullptr) {
                throw jet::DataError("the hero table is not open");
            }
            heroCursor_->locate("HeroSN", serial);
            if (jet::toBoolean(heroCursor_->field("Available"))) {
                face.visible = true;
                const std::string name =
                    display::dataText(jet::toText(heroCursor_->field("HeroName")),
                                      jet::toText(heroCursor_->field("HeroNameEn")));
                face.hint = std::to_string(serial) + "_" + name;
                names_[numbered("imgHeroFace", k)] = display::access::portrait(name);
            } else {
                // A hidden portrait keeps its hint.
                face.visible = false;
            }
        } catch (const std::exception& error) {
            // The desktop program leaves this to the event loop's error report.
            showMessage(error.what());
            return;
        }
    }
}

// Portrait 3 of tavern 4 gives 3 + 3 * 12 = 39. The items are calculated before the hero, as in
// recalculate(), and the static panel is shown before the live one.
void Session::selectHero(int portrait) {
    objHero.intHeroSN = portrait + (pubNo_ - 1) * kPerGroup;
    try {
        objHero.HeroReadData();
    } catch (const std::exception& error) {
        showMessage(error.what());
    }
    // Takes back what exportFileBytes() did to the button: another hero can be saved again.
    control("bbtnSave").enabled = true;
    control("bbtnSave").text = windowText(kSaveCaption);
    control("bbtnSave").hint = "";
    // Serial 39 is portrait 3 of tavern 4; with another hero the button is hidden again.
    control("bbtnInvoke").visible = objHero.intHeroSN == 39;

    objItem.ItemClear();
    objItem.ItemCalc();
    objHero.HeroReadData();
    objHero.HeroCalcData();
    objHero.HeroShowDataStatic();
    objHero.HeroShowData();
}

// Shop 3 looks up the serials 25 to 36. Unlike showTavern(), a failed lookup does not leave the
// loop: the remaining goods are still looked up.
void Session::showShop(int shop) {
    shopNo_ = shop;
    for (int k = 1; k <= kPerGroup; ++k) {
        const int serial = (shop - 1) * kPerGroup + k;
        ControlState& goods = control(numbered("imgItemFace", k));
        try {
            if (itemCursor_ == nullptr) {
                throw jet::DataError("the item table is not open");
            }
            itemCursor_->locate("ItemSN", serial);
            if (jet::toBoolean(itemCursor_->field("ItemAvailable"))) {
                goods.visible = true;
                const std::string stored = jet::toText(itemCursor_->field("ItenNameCN"));
                const std::string name =
                    display::dataText(stored, jet::toText(itemCursor_->field("ItemNameEN")));
                // The flag tells goodsHint() whether the name on show differs from the stored one.
                goods.hint = model::goodsHint(*itemCursor_, name != stored);
                names_[numbered("imgItemFace", k)] =
                    display::access::goods(name, jet::toInteger(itemCursor_->field("ItemPrice")));
            } else {
                // A hidden goods picture keeps its hint.
                goods.visible = false;
            }
        } catch (const std::exception&) {
            // The message has to come before requestEnd(), after which showMessage() drops its
            // text. For the same reason further failures in this loop add no second message.
            hideMainWindow();
            showMessage(windowText(kShopMessage));
            requestEnd();
        }
    }
}

// Needs a shop on show, as shopNo_ starts at 0: goods 5 of shop 3 is stored as 5 + 2 * 12 = 29. A
// 0 marks a free slot and the first one is taken. With a full inventory nothing is bought, but the
// figures are still recalculated.
void Session::buyGoods(int goods) {
    const auto free = std::find(intItemSlot.begin(), intItemSlot.end(), 0);
    if (free != intItemSlot.end()) {
        *free = goods + (shopNo_ - 1) * kPerGroup;
        const int slot = static_cast<int>(free - intItemSlot.begin()) + 1;
        control(numbered("imgItem", slot)).visible = true;
        // The slot says what the goods picture says.
        names_[numbered("imgItem", slot)] =
            display::access::inventorySlot(slot, names_[numbered("imgItemFace", goods)]);
    }
    recalculate();
}

// Slots count from 1 and the array from 0, so slot 6 clears intItemSlot[5]. The items behind it do
// not move up; the gap is the place a later purchase fills if no earlier slot is free.
void Session::removeItem(int slot) {
    control(numbered("imgItem", slot)).visible = false;
    names_[numbered("imgItem", slot)] = display::access::inventorySlot(slot, "");
    intItemSlot[static_cast<std::size_t>(slot - 1)] = 0;
    recalculate();
}

// At either end of the range the clamp keeps the level as it is, and the recalculation runs all
// the same.
void Session::clickLevel(int step) {
    objHero.intHeroLvl =
        std::clamp(objHero.intHeroLvl + step, builds::kMinLevel, builds::kMaxLevel);
    control("stxtLvl").text = std::to_string(objHero.intHeroLvl);
    recalculate();
}

// Edits count from 1, and a number outside the range is ignored without a recalculation.
void Session::editExtra(int edit, const std::string& text) {
    if (edit < 1 || edit > static_cast<int>(builds::kExtraCount)) {
        return;
    }
    ControlState& box = control(kExtraEdits[edit - 1]);
    // An empty or refused text becomes "0", whose own change sets the bonus to 0
    // before this one recalculates again.
    const std::optional<std::int32_t> value =
        text.empty() ? std::nullopt : display::parseExtraNumber(text);
    if (!value) {
        box.text = "0";
        // Goes one call deep: "0" is expected to parse, so the inner call takes the other branch,
        // stores 0 and recalculates.
        editExtra(edit, "0");
    } else {
        // The edit keeps the text as typed, while the record takes the parsed number.
        box.text = text;
        *extraBonusField(objHero, edit) = *value;
    }
    recalculate();
}

builds::Build Session::build() const {
    return builds::buildOf(objHero, intItemSlot);
}

// The range check comes before the encoding, so encodeBuildCode() is given a build with a hero and
// with values a code can hold.
std::string Session::buildCode() const {
    const builds::Build shown = build();
    if (shown.heroSN == 0 || builds::checkCodeRanges(shown)) {
        return {};
    }
    return builds::encodeBuildCode(shown);
}

// Decoding, the check for tables and the check against their data all come before loadBuild(), so
// a refused code leaves the build on show untouched. Without tables no hero can be found, which is
// reported as an unknown hero with the serial from the code.
std::optional<std::string> Session::loadBuildCode(const std::string& code) {
    const std::variant<builds::Build, builds::CodeError> decoded = builds::decodeBuildCode(code);
    if (const auto* error = std::get_if<builds::CodeError>(&decoded)) {
        return display::translate(builds::problemMessage(*error));
    }
    const builds::Build& wanted = std::get<builds::Build>(decoded);
    if (!hasTables()) {
        return display::translate(
            builds::problemMessage({builds::CodeProblem::UnknownHero, wanted.heroSN}));
    }
    if (const std::optional<builds::CodeError> error =
            builds::checkAgainstData(wanted, heroes_, items_)) {
        return display::translate(builds::problemMessage(*error));
    }
    loadBuild(wanted);
    return std::nullopt;
}

// Undoes the serial formula. Serial 29 gives 28 / 12 + 1 = shop 3 and 28 % 12 + 1 = goods 5.
// Taking 1 off first keeps serial 12 in shop 1 as goods 12, where 12 / 12 + 1 would already be
// shop 2.
void Session::buy(std::int32_t serial) {
    const int shop = (serial - 1) / kPerGroup + 1;
    if (shopNo_ != shop) {
        showShop(shop);
    }
    buyGoods((serial - 1) % kPerGroup + 1);
}

// In a full inventory the slot just emptied is the one free slot, so the purchase lands exactly
// there. With a slot already free, `replaceSlot` plays no part.
void Session::buyItem(std::int32_t serial, std::size_t replaceSlot) {
    if (std::find(intItemSlot.begin(), intItemSlot.end(), 0) == intItemSlot.end()) {
        removeItem(static_cast<int>(replaceSlot) + 1);
    }
    buy(serial);
}

// Expects a build that has passed the checks of loadBuildCode(), as it does none of its own.
void Session::loadBuild(const builds::Build& wanted) {
    // The clicks a player would make, in the order the desktop program makes them.
    showTavern((wanted.heroSN - 1) / kPerGroup + 1);
    selectHero((wanted.heroSN - 1) % kPerGroup + 1);
    // The inventory has to be empty first, because buyGoods() fills the first free slot and the
    // purchases below rely on landing in slots 1, 2, 3 and so on.
    for (std::size_t slot = 0; slot < builds::kSlotCount; ++slot) {
        if (intItemSlot[slot] != 0) {
            removeItem(static_cast<int>(slot) + 1);
        }
    }
    // A free slot between items is bought with a stand-in and emptied again.
    const builds::SlotLoading loading = builds::slotLoading(wanted);
    for (const std::int32_t serial : loading.purchases) {
        buy(serial);
    }
    // Has to wait for the last purchase: a slot emptied earlier would be the first free one and
    // take the next item. The indexes count from 0, hence the 1 added.
    for (const std::size_t slot : loading.emptied) {
        removeItem(static_cast<int>(slot) + 1);
    }
    // At most one of the two loops has work to do. The wanted level must lie between kMinLevel and
    // kMaxLevel, since clickLevel() clamps and a level outside would not be reached.
    while (objHero.intHeroLvl < wanted.level && !endRequested_) {
        clickLevel(1);
    }
    while (objHero.intHeroLvl > wanted.level && !endRequested_) {
        clickLevel(-1);
    }
    for (std::size_t i = 0; i < builds::kExtraCount; ++i) {
        const std::string text = std::to_string(wanted.extras[i]);
        // Compares texts, so an edit that already shows the number costs no recalculation.
        if (control(kExtraEdits[i]).text != text) {
            editExtra(static_cast<int>(i) + 1, text);
        }
    }
}

// Changes the window as well as returning the bytes: the memo is filled and the save button
// disabled until selectHero() enables it. Memo and file are made from the same input, so they
// agree.
std::string Session::exportFileBytes(const std::string& versionLine, const std::string& dateTime) {
    // The file says what the detail tab shows, so its texts come from the labels, as
    // the classic Chinese file writes them in every language.
    const auto shown = [this](const char* name) {
        // A label that no panel has written yet counts as empty text.
        return display::classicDetailText(control(name).text.value_or(""));
    };
    display::DetailCaptions detail;
    detail.stxtAtak2 = shown("stxtAtak2");
    detail.stxtArmr01 = shown("stxtArmr01");
    detail.stxtAtakAnim = shown("stxtAtakAnim");
    detail.stxtStre2 = shown("stxtStre2");
    detail.stxtMoveSped = shown("stxtMoveSped");
    detail.stxtCastAnim = shown("stxtCastAnim");
    detail.stxtAgil2 = shown("stxtAgil2");
    detail.stxtAtakRnge2 = shown("stxtAtakRnge2");
    detail.stxtsigh = shown("stxtsigh");
    detail.stxtInte2 = shown("stxtInte2");
    detail.stxtAtakTime0 = shown("stxtAtakTime0");
    detail.stxtMislSped = shown("stxtMislSped");
    const heroinfo::HeroInfoInput input =
        heroinfo::heroInfoInput(objHero, detail, versionLine, dateTime);
    control("memoSave").lines = heroinfo::heroInfoLines(input);
    control("bbtnSave").text = display::translate("HeroInfoFile", heroinfo::kSavedCaption);
    control("bbtnSave").enabled = false;
    return heroinfo::heroInfoFileBytes(input);
}

// Computes the rows from the build and the two tables afresh at each call. A failure on the way
// gives no rows instead of an exception, so callers see an empty table.
std::vector<display::SheetRow> Session::growthRows() const {
    const builds::Build shown = build();
    if (!hasTables() || shown.heroSN == 0) {
        return {};
    }
    try {
        return display::growthTable(builds::readHero(heroes_, shown.heroSN), shown, items_,
                                    sheetOptions());
    } catch (const std::exception&) {
        return {};
    }
}

std::optional<std::string> Session::setTargetArmour(const std::string& text) {
    const std::optional<double> armour = builds::readTargetArmour(text);
    if (!armour) {
        return display::translate(builds::targetArmourProblem());
    }
    // No recalculation is needed: sheetOptions() hands the value to growthRows() whenever the
    // table is next asked for.
    targetArmour_ = *armour;
    return std::nullopt;
}

std::string Session::growthJson() const {
    std::string out = "[";
    for (const display::SheetRow& row : growthRows()) {
        out += (out.size() > 1 ? "," : "") + display::rowJson(row);
    }
    return out + "]";
}

// Gives an array of arrays, one inner array for a level. The inner texts carry no names, so a
// reader has to match them to allFigures() by position.
std::string Session::growthTextsJson() const {
    std::string out = "[";
    for (const display::SheetRow& row : growthRows()) {
        std::vector<std::string> texts;
        for (const builds::FigureInfo& info : builds::allFigures()) {
            texts.push_back(display::cellText(row, info.figure));
        }
        out += (out.size() > 1 ? "," : "") + stringsJson(texts);
    }
    return out + "]";
}

std::string Session::exportFileName() const {
    return objHero.strHeroTitlCN + ".txt";
}

// Reports the messages from allMessages_, so those already fetched with takeMessages() are still
// listed here.
std::string Session::stateJson() const {
    std::string out = "{\"hero\":" + heroJson(objHero);
    out += ",\"controls\":" + controlsJson(controls_);
    out += ",\"intItemSlot\":[";
    for (std::size_t i = 0; i < intItemSlot.size(); ++i) {
        out += (i == 0 ? "" : ",") + std::to_string(intItemSlot[i]);
    }
    out += "],\"intPubNo\":" + std::to_string(pubNo_);
    out += ",\"intShopNo\":" + std::to_string(shopNo_);
    out += ",\"messages\":" + stringsJson(allMessages_);
    out += std::string(",\"endRequested\":") + (endRequested_ ? "true" : "false");
    return out + "}";
}

// The map is sorted by name as text, so "imgHeroFace10" comes before "imgHeroFace2"; readers
// should look names up and not count on numeric order.
std::string Session::accessibleNamesJson() const {
    std::string out = "{";
    for (const auto& [name, text] : names_) {
        out += (out.size() > 1 ? "," : "") + platform::jsonQuoted(name) + ":" + fieldJson(text);
    }
    return out + "}";
}

// The swap hands the waiting messages over and leaves the queue empty, so a message is given out
// once.
std::vector<std::string> Session::takeMessages() {
    std::vector<std::string> taken;
    taken.swap(messages_);
    return taken;
}

// There is no window to hide; after a failed shop lookup the page can tell from "endRequested" in
// stateJson().
void Session::hideMainWindow() {}

// Keeps two lists: messages_ until the next takeMessages(), allMessages_ for the life of the
// session.
void Session::showMessage(const std::string& text) {
    if (endRequested_) {
        return;
    }
    messages_.push_back(text);
    allMessages_.push_back(text);
}

// Just sets the flag; the handler that is running goes on to its end.
void Session::requestEnd() {
    endRequested_ = true;
}

void Session::setMainCaption(const std::string&) {}

// The texts of panel.detail matter beyond the display: exportFileBytes() reads these labels back
// for the file, and stxtAtakRnge2Caption() returns one of them.
void Session::showStaticPanel(const display::StaticPanel& panel) {
    control("stxtHpMp").text = panel.stxtHpMpCaption;
    control("TabSheet1").text = panel.tabSheet1Caption;
    control("stxtTitle1").text = panel.stxtTitle1Caption;
    control("stxtTitle3").text = panel.stxtTitle3Caption;
    control("stxtName2").text = panel.stxtName2Caption;
    control("stxtTitle1").hint = panel.stxtTitle1Hint;
    control("stxtName2").hint = panel.stxtName2Hint;
    control("imgHeroFace").hint = panel.imgHeroFaceHint;
    control("stxtStre1").text = panel.stxtStre1Caption;
    control("stxtAgil1").text = panel.stxtAgil1Caption;
    control("stxtInte1").text = panel.stxtInte1Caption;
    control("stxtAtak1").text = panel.stxtAtak1Caption;
    control("stxtAtakRnge1").text = panel.stxtAtakRnge1Caption;
    control("stxtArmr00").text = panel.stxtArmr00Caption;
    control("stxtAtak2").text = panel.detail.stxtAtak2;
    control("stxtStre2").text = panel.detail.stxtStre2;
    control("stxtAgil2").text = panel.detail.stxtAgil2;
    control("stxtInte2").text = panel.detail.stxtInte2;
    control("stxtArmr01").text = panel.detail.stxtArmr01;
    control("stxtMoveSped").text = panel.detail.stxtMoveSped;
    control("stxtAtakRnge2").text = panel.detail.stxtAtakRnge2;
    control("stxtMislSped").text = panel.detail.stxtMislSped;
    control("stxtAtakAnim").text = panel.detail.stxtAtakAnim;
    control("stxtCastAnim").text = panel.detail.stxtCastAnim;
    control("stxtAtakTime0").text = panel.detail.stxtAtakTime0;
    control("stxtsigh").text = panel.detail.stxtsigh;
    // The numbers in the names follow from n: 0 fills TabSheet3, memoSkill11 and memoSkill12, and
    // 3 fills TabSheet6, memoSkill41 and memoSkill42.
    for (int n = 0; n < 4; ++n) {
        control(numbered("TabSheet", n + 3)).text = panel.skillTabCaptions[n];
        control(numbered("memoSkill", (n + 1) * 10 + 1)).lines = panel.skillMemos[n].left;
        control(numbered("memoSkill", (n + 1) * 10 + 2)).lines = panel.skillMemos[n].right;
    }
}

void Session::showLivePanel(const display::LivePanel& panel) {
    control("gboxItem").text = panel.gboxItemCaption;
    control("stxtHPX").text = panel.stxtHPXCaption;
    control("stxtMPX").text = panel.stxtMPXCaption;
    control("stxtLvl").text = panel.stxtLvlCaption;
    control("stxtAtak").text = panel.stxtAtakCaption;
    control("stxtArmr").text = panel.stxtArmrCaption;
    control("stxtAgilX").text = panel.stxtAgilXCaption;
    control("stxtInteX").text = panel.stxtInteXCaption;
    control("stxtStreX").text = panel.stxtStreXCaption;
    control("StaticText26").hint = panel.staticText26Hint;
    control("StaticText28").hint = panel.staticText28Hint;
    control("StaticText30").hint = panel.staticText30Hint;
    control("imgGongjili").hint = panel.imgGongjiliHint;
    // An absent value here, as with the colours below, means that the control keeps what it had,
    // not that it is cleared.
    if (panel.imgHujiaHint) {
        control("imgHujia").hint = *panel.imgHujiaHint;
    }
    if (panel.imgHeroAttr2Hint) {
        control("imgHeroAttr2").hint = *panel.imgHeroAttr2Hint;
    }
    if (panel.staticText26Colour) {
        control("StaticText26").fontColor = colourText(*panel.staticText26Colour);
    }
    if (panel.staticText30Colour) {
        control("StaticText30").fontColor = colourText(*panel.staticText30Colour);
    }
    if (panel.staticText28Colour) {
        control("StaticText28").fontColor = colourText(*panel.staticText28Colour);
    }
}

// Looks the label up with find() because control() would add a missing entry, which a const method
// cannot do. Before the first static panel the answer is an empty text.
std::string Session::stxtAtakRnge2Caption() const {
    const auto found = controls_.find("stxtAtakRnge2");
    return found == controls_.end() ? std::string() : found->second.text.value_or("");
}

// The shared end of the item, level and bonus handlers. The items are cleared and calculated
// first, then the hero, then the result is shown. The hero's row is not read again here and the
// static panel is not asked for, as the hero stays the same.
void Session::recalculate() {
    objItem.ItemClear();
    objItem.ItemCalc();
    objHero.HeroCalcData();
    objHero.HeroShowData();
}

}  // namespace web
