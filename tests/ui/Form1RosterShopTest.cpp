// Taverns, hero selection, shops and the inventory, clicked as a user would.
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include "model/CommonHero.h"
#include "model/CommonItem.h"
#include "tests/support/DataFolderFixture.h"
#include "ui/widgets/CaptionGroup.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"

// Drives the main window with mouse clicks and checks what a tavern, portrait, shop or inventory
// click leaves behind. Row edits in heroRows and itemRows come before startForm(), because the
// form makes its first selection while it is created; picture files may also be removed later,
// since portraits and goods load on the click. Results are read from the form's controls and from
// the globals objHero and intItemSlot. Taverns and shops hold twelve entries each, so a serial is
// (number - 1) * 12 + index + 1, and a button's index is one below its tavern or shop number.
class Form1RosterShopTest : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // The form loads pictures during its creation, so they must be on disk before a test calls
        // startForm().
        writeAllPictures();
    }
    static void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
};

TEST_F(Form1RosterShopTest, TavernClickShowsItsPortraitsWithTheirHints) {
    // A row's index is the serial minus one. Tavern 5 starts at hero 49, so hero 50 belongs to the
    // portrait at index 1.
    heroRows[49].at("Available") = jet::Value::ofBoolean(false);  // hero 50
    TForm1& form = startForm();
    // Whatever hint the first selection left here; the tavern click must not replace it with one
    // for hero 50.
    const QString before = ui::hintOf(form.imgHeroFaces[1]);
    click(form.bbtnPubs[4]);
    EXPECT_EQ(form.intPubNo, 5);
    EXPECT_EQ(text(form.gboxPub->caption()), "敏捷\r近卫1");
    // Index 4 in tavern 5 is hero 48 + 5 = 53. The hint joins the serial and the HeroName text
    // with an underscore.
    EXPECT_EQ(text(form.imgHeroFaces[4]->toolTip()), "53_HeroName/53");
    EXPECT_TRUE(form.imgHeroFaces[4]->sourcePath().endsWith(QStringLiteral("Hero/53/1.jpg")));
    // An unavailable hero's portrait is hidden and keeps its hint, shown no more.
    EXPECT_TRUE(form.imgHeroFaces[1]->isHidden());
    EXPECT_EQ(ui::hintOf(form.imgHeroFaces[1]), before);
    EXPECT_TRUE(form.imgHeroFaces[1]->toolTip().isEmpty());
}

TEST_F(Form1RosterShopTest, SelectingAHeroFillsPicturesTextsAndPanels) {
    TForm1& form = startForm();
    // Puts the button by hand into a used-up state, so that the checks below show the selection
    // itself enabling it and restoring its caption.
    form.bbtnSave->setEnabled(false);
    form.bbtnSave->setCaption(QStringLiteral("done"));
    click(form.bbtnPubs[4]);
    click(form.imgHeroFaces[4]);
    EXPECT_EQ(objHero.intHeroSN, 53);
    EXPECT_EQ(text(form.stxtTeam->caption()), "近卫阵营 敏捷英雄");
    EXPECT_TRUE(form.imgHeroFace->sourcePath().endsWith(QStringLiteral("Hero/53/1.jpg")));
    // The attribute picks the numbered icon file: 2.jpg for this agility hero, 3.jpg for the
    // intelligence hero in a later test.
    EXPECT_TRUE(form.imgHeroAttr->sourcePath().endsWith(QStringLiteral("Other/2.jpg")));
    EXPECT_EQ(form.imgHeroAttr2->sourcePath(), form.imgHeroAttr->sourcePath());
    // The icon at index 3 comes from file 6.jpg, so index and file number differ by three here.
    EXPECT_TRUE(form.imgSkillfaces[3]->sourcePath().endsWith(QStringLiteral("Hero/53/6.jpg")));
    EXPECT_TRUE(form.imgHero->sourcePath().endsWith(QStringLiteral("Hero/53/character.gif")));
    EXPECT_TRUE(form.imgHero->isAnimated());
    EXPECT_TRUE(form.bbtnSave->isEnabled());
    EXPECT_EQ(text(form.bbtnSave->caption()), "保存信息");
    EXPECT_TRUE(form.bbtnInvoke->isHidden());
    // The static tabs and the live panel show the new hero.
    // The Chinese title comes from the HeroName column.
    EXPECT_EQ(text(form.PageControl1->tabText(0)), "HeroName/53");
    EXPECT_EQ(text(form.stxtTitle3->caption()), "HeroName/53");
    EXPECT_EQ(text(form.stxtAtak2->caption()), "38 - 44");
    EXPECT_EQ(text(form.stxtAtakRnge1->caption()), "600");
    // Captions carry \r between their lines, but toPlainText() separates paragraphs with \n.
    EXPECT_EQ(text(form.memoSkillN1[0]->toPlainText()),
              "【Skill1Name/53】\nSkill1Introduce/53\nSkill1Note/53");
    // The number in brackets is the total price of the items carried, so an empty inventory shows
    // 0.
    EXPECT_EQ(text(form.gboxItem->caption()), "物品栏(0)");
    EXPECT_EQ(text(form.stxtLvl->caption()), "1");
    // Red marks the label of the hero's main attribute; another attribute's label stays black.
    EXPECT_EQ(form.StaticText30->fontColor(), QColor(255, 0, 0));
    EXPECT_EQ(form.StaticText26->fontColor(), QColor(0, 0, 0));
}

TEST_F(Form1RosterShopTest, OnlyHero39ShowsTheSkillListButton) {
    TForm1& form = startForm();
    // Tavern 4 starts at hero 37, so index 2 is hero 39 and index 3 is hero 40.
    click(form.bbtnPubs[3]);
    click(form.imgHeroFaces[2]);
    EXPECT_EQ(objHero.intHeroSN, 39);
    EXPECT_FALSE(form.bbtnInvoke->isHidden());
    // Moving from hero 39 to its neighbour shows that a selection also hides the button again, not
    // only that it starts out hidden.
    click(form.imgHeroFaces[3]);
    EXPECT_EQ(objHero.intHeroSN, 40);
    EXPECT_TRUE(form.bbtnInvoke->isHidden());
}

TEST_F(Form1RosterShopTest, MeleeHeroRangeInTheAttackTooltip) {
    TForm1& form = startForm();
    click(form.bbtnPubs[0]);
    click(form.imgHeroFaces[1]);  // hero 2: range 0, missile speed 0
    EXPECT_EQ(text(form.stxtAtakRnge1->caption()), "近战");
    // The same zero range is a word in one label and a plain number in the other; the tooltip
    // below uses the number.
    EXPECT_EQ(text(form.stxtAtakRnge2->caption()), "0");
    EXPECT_EQ(text(form.stxtMislSped->caption()), "近战");
    // Qt breaks tooltip lines at \n. The size is asserted because the checks after it index into
    // the list.
    const QStringList lines = form.imgGongjili->toolTip().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(text(lines[0]), "攻击力:" + text(form.stxtAtak->caption()));
    EXPECT_EQ(text(lines[2]), "范围:0");
    // Agility 16 and no fixed armour: base armour 1.24, a reduction of 7 percent.
    const QStringList armour = form.imgHujia->toolTip().split(QLatin1Char('\n'));
    ASSERT_EQ(armour.size(), 3);
    // The current armour is taken from the label, so tooltip and label must agree; the base value
    // follows in brackets.
    EXPECT_EQ(text(armour[0]), "护甲:" + text(form.stxtArmr->caption()) + "(1.24)");
    EXPECT_EQ(text(armour[1]), "伤害减少:7%");
    EXPECT_EQ(text(armour[2]), "移动速度:300");
}

TEST_F(Form1RosterShopTest, UnknownAttributeKeepsThePreviousIcons) {
    // The icon follows the HeroQuality column, not the tavern: hero 54 stands in an agility
    // tavern, yet 0 matches no attribute.
    heroRows[53].at("HeroQuality") = jet::Value::ofInteger(0);  // hero 54
    TForm1& form = startForm();
    // An intelligence hero goes first, so that the icon left over is 3.jpg and can be told apart
    // from the 2.jpg an agility hero would set.
    click(form.bbtnPubs[0]);
    click(form.imgHeroFaces[0]);  // hero 1: intelligence
    click(form.bbtnPubs[4]);
    click(form.imgHeroFaces[5]);  // hero 54: no known attribute
    EXPECT_EQ(objHero.intHeroSN, 54);
    EXPECT_TRUE(form.imgHeroAttr->sourcePath().endsWith(QStringLiteral("Other/3.jpg")));
    EXPECT_EQ(form.imgHeroAttr2->sourcePath(), form.imgHeroAttr->sourcePath());
    // The red label is also left from hero 1, so icons and label colours stay in step.
    EXPECT_EQ(form.StaticText28->fontColor(), QColor(255, 0, 0));
}

TEST_F(Form1RosterShopTest, NothingOfferedStillSelectsAHeroAndShowsEmptyGrids) {
    for (Row& row : heroRows) {
        row.at("Available") = jet::Value::ofBoolean(false);
    }
    for (Row& row : itemRows) {
        row.at("ItemAvailable") = jet::Value::ofBoolean(false);
    }
    TForm1& form = startForm();
    // Having nothing to offer is not an error: the form starts without any message.
    EXPECT_TRUE(messages.texts.isEmpty());
    // The first selection does not look at whether the hero is offered.
    EXPECT_NE(objHero.intHeroSN, 0);
    EXPECT_EQ(text(form.stxtTitle3->caption()), "HeroName/" + std::to_string(objHero.intHeroSN));
    // All twelve positions of both grids are hidden, including those that the first selection
    // would otherwise fill.
    for (int k = 0; k < 12; ++k) {
        EXPECT_TRUE(form.imgHeroFaces[k]->isHidden());
        EXPECT_TRUE(form.imgItemFaces[k]->isHidden());
    }
    // A shop without goods can still be opened; its number and caption change although no picture
    // appears.
    click(form.bbtnShops[5]);
    EXPECT_EQ(text(form.gboxShop->caption()), "魅惑遗物");
    EXPECT_EQ(form.intShopNo, 6);
}

TEST_F(Form1RosterShopTest, ShopClickShowsGoodsWithTheirFiveLineHints) {
    // Shop 4 starts at item 37, so item 41 is the picture at index 4.
    itemRows[40].at("ItemAvailable") = jet::Value::ofBoolean(false);  // item 41
    TForm1& form = startForm();
    click(form.bbtnShops[3]);
    EXPECT_EQ(form.intShopNo, 4);
    EXPECT_EQ(text(form.gboxShop->caption()), "武器商人");
    // The five parts are separated by \r. Item 37 has a bracketed part after its name; item 38 has
    // none and gets a space there.
    EXPECT_EQ(text(ui::hintOf(form.imgItemFaces[0])), "物品37(K)\rItem 37\r￥137\r+1 力量\r-");
    EXPECT_EQ(text(ui::hintOf(form.imgItemFaces[1])), "物品38 \rItem 38\r￥138\r+1 力量\r-");
    EXPECT_TRUE(form.imgItemFaces[4]->isHidden());
    EXPECT_TRUE(form.imgItemFaces[4]->toolTip().isEmpty());
    // The goods after the hidden one do not move up: item 42 keeps index 5.
    EXPECT_FALSE(form.imgItemFaces[5]->isHidden());
}

TEST_F(Form1RosterShopTest, BuyingFillsTheFirstFreeSlotAndRemovingFreesIt) {
    TForm1& form = startForm();
    click(form.bbtnShops[0]);
    // In shop 1 index k is item k + 1, so six clicks buy items 1 to 6 and fill all six slots in
    // order.
    for (int k = 0; k < 6; ++k) {
        click(form.imgItemFaces[k]);
    }
    EXPECT_EQ(intItemSlot, (std::array<std::int32_t, 6>{1, 2, 3, 4, 5, 6}));
    // Item n costs 100 + n in the test data, as item 37 at 137 shows, so the total is 101 + 102 +
    // ... + 106 = 621.
    EXPECT_EQ(text(form.gboxItem->caption()), "物品栏(621)");
    // Items add to strength, so an unchanged caption shows that the refused seventh purchase had
    // no effect on the statistics either.
    const QString strength = form.stxtStreX->caption();

    // A full inventory: nothing changes.
    click(form.imgItemFaces[7]);
    EXPECT_EQ(intItemSlot, (std::array<std::int32_t, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(form.stxtStreX->caption(), strength);

    click(form.imgItems[1]);
    EXPECT_TRUE(form.imgItems[1]->isHidden());
    EXPECT_EQ(intItemSlot[1], 0);
    // Item 2 is taken off the total: 621 - 102 = 519.
    EXPECT_EQ(text(form.gboxItem->caption()), "物品栏(519)");

    click(form.bbtnShops[1]);
    click(form.imgItemFaces[11]);  // item 24 goes into slot 2, right of the top row
    EXPECT_EQ(intItemSlot[1], 24);
    EXPECT_FALSE(form.imgItems[1]->isHidden());
    EXPECT_EQ(form.imgItems[1]->sourcePath(), form.imgItemFaces[11]->sourcePath());
    // The inventory shows the picture, not the goods' hint.
    EXPECT_TRUE(form.imgItems[1]->toolTip().isEmpty());
}

TEST_F(Form1RosterShopTest, ItemsStayWhenAnotherHeroIsSelected) {
    TForm1& form = startForm();
    click(form.bbtnShops[0]);
    click(form.imgItemFaces[0]);
    // The same item can be bought twice; each copy takes a slot of its own.
    click(form.imgItemFaces[0]);
    // Tavern 9 starts at hero 8 * 12 + 1 = 97.
    click(form.bbtnPubs[8]);
    click(form.imgHeroFaces[0]);
    EXPECT_EQ(objHero.intHeroSN, 97);
    EXPECT_EQ(intItemSlot, (std::array<std::int32_t, 6>{1, 1, 0, 0, 0, 0}));
    // Two copies of item 1 cost 2 * 101 = 202, and each gives one strength to the new hero, hence
    // the +2 below.
    EXPECT_EQ(text(form.gboxItem->caption()), "物品栏(202)");
    EXPECT_TRUE(form.stxtStreX->caption().endsWith(QStringLiteral("+2")));
}

TEST_F(Form1RosterShopTest, MissingItemPictureShowsTheMessageAndEnds) {
    TForm1& form = startForm();
    // The window has to be visible first, or the later check that it is no longer visible would
    // prove nothing.
    form.show();
    // Shop 12 holds items 133 to 144. Two pictures are missing, so a message for each failure
    // would show up as a count of two.
    removeFile("Data/Image/Item/133.jpg");
    removeFile("Data/Image/Item/134.jpg");
    click(form.bbtnShops[11]);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(
        text(messages.texts[0]),
        "数据库错误，请检查data\\hsdata.mdb是否可用\r或者\r文件缺失，请检查\\Data\\Image\\Item\\\r"
        "下是否丢失文件或者有文件损坏");
    EXPECT_TRUE(form.endRequested());
    EXPECT_FALSE(form.isVisible());
    // The other goods of the shop were still shown.
    EXPECT_TRUE(form.imgItemFaces[11]->sourcePath().endsWith(QStringLiteral("Item/144.jpg")));
}

TEST_F(Form1RosterShopTest, UnguardedTavernFailureIsReportedAndTheProgramGoesOn) {
    TForm1& form = startForm();
    // Hero 30 is index 5 of tavern 3. Unlike a missing item picture, this failure does not end the
    // program.
    removeFile("Data/Image/Hero/30/1.jpg");
    click(form.bbtnPubs[2]);  // heroes 25-36: the sixth portrait fails
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("Hero/30/1.jpg")));
    EXPECT_FALSE(form.endRequested());
    EXPECT_TRUE(form.imgHeroFaces[4]->sourcePath().endsWith(QStringLiteral("Hero/29/1.jpg")));
    // The loop stopped at the failure: index 4 was already replaced, but index 6 was not reached.
    // This check relies on the form having started with a different tavern.
    EXPECT_FALSE(form.imgHeroFaces[6]->sourcePath().endsWith(QStringLiteral("Hero/31/1.jpg")));
}
