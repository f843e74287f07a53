/*
 * Checks what HeroShowDataStatic and HeroShowData make of the global hero and item records and
 * hand to the view that display::heroView points to. A recording view keeps the panels so that the
 * tests can compare their texts. Item figures reach the panels only after HeroCalcData has run,
 * and the live panel's attack tooltip reads the range caption back from the view, so the order of
 * the calls matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/HeroView.h"
#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "tests/support/HeroBuilders.h"
#include "tests/support/RecordGlobals.h"

namespace {

// Records what the display methods hand to the window.
class RecordingView : public display::HeroView {
  public:
    std::vector<display::StaticPanel> staticPanels;
    std::vector<display::LivePanel> livePanels;
    // HeroShowData reads this back for its attack tooltip. Tests set it to play the part of the
    // text on the detail tab.
    std::string rangeCaption = "0";

    void showStaticPanel(const display::StaticPanel& panel) override {
        staticPanels.push_back(panel);
    }
    void showLivePanel(const display::LivePanel& panel) override { livePanels.push_back(panel); }
    std::string stxtAtakRnge2Caption() const override { return rangeCaption; }
};

// The display methods work on the global records and the global view.
class HeroShowDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test_support::resetRecordGlobals();
        // A melee agility hero at level 1: agility 16, no fixed armour term.
        objHero = test_support::heroOf({.attribute = 2,
                                        .strength = 19,
                                        .agility = 16,
                                        .intelligence = 18,
                                        .hp = 511,
                                        .mp = 234,
                                        .damageLow = 30,
                                        .damageHigh = 36,
                                        .moveSpeed = 300,
                                        .attackTime = 1.7f,
                                        .range = 0});
        objHero.strHeroTitlCN = "石拳武僧";
    }
    void TearDown() override { test_support::resetRecordGlobals(); }
};

TEST_F(HeroShowDataTest, WithoutAWindowStillStoresTheTotalArmour) {
    // Set by hand because HeroCalcData is not called in this test.
    objHero.intHeroAgilX = 16;
    objHero.HeroShowDataStatic();
    objHero.HeroShowData();
    // An exact comparison: the stored armour has to be the double nearest to 1.24, not a sum that
    // is slightly off.
    EXPECT_EQ(objHero.dblHeroArmrS, 1.24);
}

TEST_F(HeroShowDataTest, HandsBothPanelsToTheWindow) {
    RecordingView view;
    display::heroView = &view;
    objItem = test_support::itemsOf({.agility = 6, .armour = 5.0f, .price = 2450});
    HeroCalcData(objHero, objItem);

    objHero.HeroShowDataStatic();
    // A real window would show the static panel's range and return it later. The recording view
    // only stores panels, so the test carries the text over before HeroShowData asks for it.
    view.rangeCaption = view.staticPanels.at(0).detail.stxtAtakRnge2;
    objHero.HeroShowData();

    ASSERT_EQ(view.staticPanels.size(), 1u);
    EXPECT_EQ(view.staticPanels[0].tabSheet1Caption, "石拳武僧");
    ASSERT_EQ(view.livePanels.size(), 1u);
    const display::LivePanel& live = view.livePanels[0];
    EXPECT_EQ(live.gboxItemCaption, "物品栏(2450)");
    EXPECT_EQ(live.stxtArmrCaption, "1+ 5.8");
    // The hero's own 16 and the items' 6 stay apart in the caption instead of being added to 22.
    EXPECT_EQ(live.stxtAgilXCaption, "16+6");
    EXPECT_EQ(live.imgHujiaHint, "护甲:1+ 5.8(1.24)\r伤害减少:30%\r移动速度:300");
    // A melee hero's range is the number the detail tab shows.
    EXPECT_NE(live.imgGongjiliHint.find("\r范围:0\r"), std::string::npos);
    EXPECT_EQ(live.staticText30Colour, display::LabelColour::Red);
}

TEST_F(HeroShowDataTest, AttackTooltipQuotesWhateverTheDetailTabShows) {
    RecordingView view;
    // The hero's record has range 0, so finding 128 in the tooltip shows that the text comes from
    // the view. The line breaks around it in the search keep a longer number such as 1280 from
    // matching.
    view.rangeCaption = "128";
    display::heroView = &view;
    objHero.HeroShowData();
    ASSERT_EQ(view.livePanels.size(), 1u);
    EXPECT_NE(view.livePanels[0].imgGongjiliHint.find("\r范围:128\r"), std::string::npos);
}

TEST_F(HeroShowDataTest, ShowingTheSameHeroTwiceGivesTheSameMemos) {
    RecordingView view;
    display::heroView = &view;
    objHero.strHeroSkill1Name = "震地";
    objHero.HeroShowDataStatic();
    // The second call works on the same record as the first. If lines were added to those of the
    // first call, the second memo would hold more than 3.
    objHero.HeroShowDataStatic();
    ASSERT_EQ(view.staticPanels.size(), 2u);
    EXPECT_EQ(view.staticPanels[1].skillMemos[0].left, view.staticPanels[0].skillMemos[0].left);
    EXPECT_EQ(view.staticPanels[1].skillMemos[0].left.size(), 3u);
}

}  // namespace
