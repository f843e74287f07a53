// The window's creation: the first selection, the settings file, the start-up
// pictures and the failures on the way.
#include <set>
#include <utility>

#include <QAction>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>

#include "datamodule/DataAccess.h"
#include "model/CommonHero.h"
#include "tests/support/DataFolderFixture.h"
#include "ui/widgets/CaptionGroup.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"

namespace {
// Starts the main form over the fixture's data folder and reads back what creation left behind:
// the selection, captions, cursors, picture sources, status panels, messages and the end request.
// Creation decides all of this, so a test changes files, hero rows or the opener first and calls
// startForm afterwards. The selection follows from the seed given to startForm. The chosen hero is
// read from objHero, which stands outside the form, so a later start overwrites it; the collected
// messages also outlive a single start.
const char* const kPictureNotice = "提示:\\Data\\Image\\Other\\5.jpg或4.jpg或my.jpg文件损坏或缺失";
}

// Puts the full set of pictures in place before each test, so a test about a missing picture
// removes exactly the file it means and nothing else is absent.
class Form1StartTest : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        writeAllPictures();
    }
};

// Runs 40 fixed seeds, because a single start could land inside the allowed ranges by luck. The
// sets gather the taverns and shops seen, so the spread can be judged after the loop.
TEST_F(Form1StartTest, FirstSelectionIsATavernOneOfItsFirstThreeHeroesAndAShop) {
    std::set<int> taverns;
    std::set<int> shops;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        TForm1& form = startForm(seed);
        // A message would mean that creation failed somewhere, and the numbers read below would
        // then say nothing about the selection.
        ASSERT_TRUE(messages.texts.isEmpty()) << text(messages.texts.join(QStringLiteral("|")));
        const int tavern = form.intPubNo;
        ASSERT_GE(tavern, 1);
        ASSERT_LE(tavern, 12);
        // Heroes are numbered through all taverns, twelve to each. Hero 26 in tavern 3 gives 26 -
        // 2 * 12 = 2, the second hero there; a result outside 1 to 12 would mean that hero and
        // tavern do not belong together.
        const int position = objHero.intHeroSN - (tavern - 1) * 12;
        EXPECT_GE(position, 1);
        EXPECT_LE(position, 3);
        EXPECT_GE(form.intShopNo, 1);
        EXPECT_LE(form.intShopNo, 10);
        // The portrait group got the tavern button's caption before the renaming.
        static const std::set<std::string> layoutCaptions = {"近卫-1", "近卫-2", "天灾-1",
                                                             "天灾-2"};
        // Only the side and number may appear here. A caption with an attribute line, such as the
        // buttons carry after the renaming, would show that the group was filled too late.
        EXPECT_TRUE(layoutCaptions.count(text(form.gboxPub->caption())))
            << text(form.gboxPub->caption());
        // intShopNo counts from 1 and the button array from 0, hence the - 1.
        EXPECT_EQ(form.gboxShop->caption(), form.bbtnShops[form.intShopNo - 1]->caption());
        EXPECT_FALSE(form.endRequested());
        taverns.insert(tavern);
        shops.insert(form.intShopNo);
    }
    // Every tavern has to turn up within the 40 seeds, while up to two of the ten possible shops
    // may be missed. Changing the number of seeds or the way random numbers are drawn can upset
    // these two limits.
    EXPECT_EQ(taverns.size(), 12u);
    EXPECT_GE(shops.size(), 8u);
}

TEST_F(Form1StartTest, SameSeedSameSelection) {
    TForm1& first = startForm(77);
    // Hero and shop are copied before the second start, since that start writes its own choice
    // into the same objHero.
    const int hero = objHero.intHeroSN;
    const int shop = first.intShopNo;
    TForm1& second = startForm(77);
    EXPECT_EQ(objHero.intHeroSN, hero);
    EXPECT_EQ(second.intShopNo, shop);
}

TEST_F(Form1StartTest, CaptionsHintsAndPicturesAfterCreation) {
    TForm1& form = startForm();
    const char* const pubCaptions[12] = {
        "智力\r近卫1", "智力\r近卫2", "智力\r天灾1", "智力\r天灾2", "敏捷\r近卫1", "敏捷\r近卫2",
        "敏捷\r天灾1", "敏捷\r天灾2", "力量\r近卫1", "力量\r近卫2", "力量\r天灾1", "力量\r天灾2"};
    // The order is attribute first, then side, then number: index 4 is the first agility tavern,
    // and index 11 the last strength one.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(text(form.bbtnPubs[i]->caption()), pubCaptions[i]);
    }
    EXPECT_EQ(text(form.bbtnShops[0]->caption()), "奇迹古树\r(崩碎之穴)");
    EXPECT_EQ(text(form.bbtnShops[1]->caption()), "奎尔瑟兰\r的密室\r(恶魔遗物)");
    EXPECT_EQ(text(form.bbtnShops[2]->caption()), "饰品商人\r希娜");
    EXPECT_EQ(text(form.bbtnShops[10]->caption()), "黑市商人\r雷拉格斯");
    EXPECT_EQ(text(form.bbtnShops[11]->caption()), "[开心超市]");
    struct Hint {
        ui::StaticLabel* label;
        const char* hint;
    };
    const Hint hints[] = {
        {form.StaticText40, "增加一定百分比【基础】攻击力\r例如黑暗游侠的强击光环"},
        {form.StaticText27,
         "增加一定的攻击力\r例如月之骑士的月之祝福\r注意:山岭巨人的大招增加的是基础攻击力"},
        {form.StaticText25, "增加一定护甲\r例如龙骑士的龙族血统"},
        {form.StaticText43,
         "英雄将额外获得您输入的数值的属性\r以此近似模拟某些技能和Buff/DeBuff\r"
         "输入时请不要输入99999...之类的数值...\r输入负数值时,先输入正数值,再加负号\r"
         "程序没有对负值进行特殊处理,输入负数值时请慎重"},
    };
    for (const Hint& h : hints) {
        SCOPED_TRACE(text(h.label->objectName()));
        // The hint keeps its carriage returns as line breaks, while the tooltip holds the same
        // text passed through toQtLines. Both are compared, so a hint changed without its tooltip
        // is noticed.
        EXPECT_EQ(text(ui::hintOf(h.label)), h.hint);
        EXPECT_EQ(h.label->toolTip(), ui::toQtLines(QString::fromUtf8(h.hint)));
    }
    // Qt counts this in milliseconds, so the long hints stay for 100 seconds.
    EXPECT_EQ(form.StaticText43->toolTipDuration(), 100000);
    EXPECT_EQ(form.imgHujia->toolTipDuration(), 100000);
    // No Config.ini and all three pictures there: layout texts, pictures from files.
    EXPECT_EQ(text(form.windowTitle()), "VEXA模拟器 V1.7[6.72F] Orlem");
    // An empty first panel also shows that no notice about a damaged or missing picture was
    // posted.
    EXPECT_EQ(text(form.statusPanels[0]->text()), "");
    // Only the end of the path is compared, so the place of the data folder does not matter.
    EXPECT_TRUE(form.imgMyFace->sourcePath().endsWith(QStringLiteral("Data/Image/Other/my.jpg")));
    EXPECT_TRUE(form.imgGongjili->sourcePath().endsWith(QStringLiteral("Other/5.jpg")));
    EXPECT_TRUE(form.imgHujia->sourcePath().endsWith(QStringLiteral("Other/4.jpg")));
    EXPECT_TRUE(form.imgHero->isAnimated());
}

// The two cursors are told apart by their hot spots, (2, 2) for the general one and (7, 3) for the
// one over things that can be chosen. The shape would not do, as a bitmap cursor reports
// Qt::BitmapCursor whatever its picture.
TEST_F(Form1StartTest, CursorsGeneralAndChoosing) {
    TForm1& form = startForm();
    const QCursor general = form.cursor();
    const QCursor choose = form.bbtnPubs[0]->cursor();
    ASSERT_EQ(general.shape(), Qt::BitmapCursor);
    EXPECT_EQ(general.hotSpot(), QPoint(2, 2));
    EXPECT_EQ(choose.hotSpot(), QPoint(7, 3));
    for (QWidget* control :
         {static_cast<QWidget*>(form.imgItems[5]), static_cast<QWidget*>(form.imgMyFace),
          static_cast<QWidget*>(form.bbtnShops[11]), static_cast<QWidget*>(form.imgItemFaces[0])}) {
        EXPECT_EQ(control->cursor().hotSpot(), QPoint(7, 3)) << text(control->objectName());
    }
    EXPECT_EQ(form.TabSheet4->cursor().hotSpot(), QPoint(2, 2));
    EXPECT_EQ(form.StatusBar1->cursor().hotSpot(), QPoint(2, 2));
    // Pictures without a cursor of their own show their container's.
    for (QWidget* control :
         {static_cast<QWidget*>(form.imgHero), static_cast<QWidget*>(form.imgSkillfaces[1]),
          static_cast<QWidget*>(form.gboxItem)}) {
        EXPECT_EQ(control->cursor().hotSpot(), QPoint(2, 2)) << text(control->objectName());
    }
    // Text fields, memos and plain buttons keep the system's pointer.
    for (QWidget* control :
         {static_cast<QWidget*>(form.StaticText26), static_cast<QWidget*>(form.stxtTeam),
          static_cast<QWidget*>(form.bbtnHeroLvl2), static_cast<QWidget*>(form.bbtnSave),
          static_cast<QWidget*>(form.memoSkillN2[3])}) {
        // A Qt widget without a cursor of its own takes its parent's, which would lead up to the
        // form's bitmap cursor. An arrow here means that one was set on the control or on a
        // container below the form.
        EXPECT_EQ(control->cursor().shape(), Qt::ArrowCursor) << text(control->objectName());
    }
}

TEST_F(Form1StartTest, MissingAttackIconKeepsAllThreeBuiltInPictures) {
    removeFile("Data/Image/Other/5.jpg");
    // The setting gives the first panel a text of its own, so the check below proves that the
    // picture notice wins over StatusBar1.
    writeFile("Data/Config.ini", "[MyConfig]\r\nStatusBar1=hello\r\n");
    TForm1& form = startForm();
    EXPECT_EQ(text(form.statusPanels[0]->text()), kPictureNotice);
    EXPECT_TRUE(form.imgGongjili->sourcePath().isEmpty());
    EXPECT_TRUE(form.imgHujia->sourcePath().isEmpty());
    EXPECT_TRUE(form.imgMyFace->sourcePath().isEmpty());
    // An empty source path does not mean an empty box: a built-in picture has no file to name.
    EXPECT_TRUE(form.imgMyFace->hasPicture());
    // The built-in pictures, whenever they are first drawn.
    const std::pair<ui::PictureBox*, const char*> builtIns[] = {
        {form.imgGongjili, ":/images/attack.jpg"},
        {form.imgHujia, ":/images/armour.jpg"},
        {form.imgMyFace, ":/images/author.jpg"}};
    for (const auto& [box, resource] : builtIns) {
        SCOPED_TRACE(resource);
        // Compared as QImage, which has an equality of pixels; QPixmap offers none.
        EXPECT_EQ(box->currentPicture().toImage(),
                  QPixmap(QString::fromLatin1(resource)).toImage());
    }
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_FALSE(form.endRequested());
}

// The counterpart of the missing attack icon: without my.jpg only the author's box falls back,
// while the notice in the status bar is the same.
TEST_F(Form1StartTest, MissingAuthorPictureAloneKeepsTheIconsLoaded) {
    removeFile("Data/Image/Other/my.jpg");
    TForm1& form = startForm();
    EXPECT_EQ(text(form.statusPanels[0]->text()), kPictureNotice);
    EXPECT_FALSE(form.imgGongjili->sourcePath().isEmpty());
    EXPECT_FALSE(form.imgHujia->sourcePath().isEmpty());
    EXPECT_TRUE(form.imgMyFace->sourcePath().isEmpty());
}

TEST_F(Form1StartTest, SettingsFileReplacesOnlyNonEmptyValues) {
    struct Case {
        const char* name;
        QByteArray ini;
        const char* title;
        const char* version;
        const char* status0;
        const char* status1;
        const char* shop12;
    };
    // The quotes keep the leading spaces of the version. An empty or absent value leaves the
    // layout's text, section and key names match in any case, spaces around the equals sign are
    // dropped, and a Title in another section is ignored.
    const Case cases[] = {
        {"all set",
         "[MyConfig]\r\nTitle=My Sim\r\nVexaVersion=\"  7.00\"\r\nStatusBar1=left\r\n"
         "StatusBar2=right\r\nShop12Name=Happy\r\n",
         "My Sim", "  7.00", "left", "right", "Happy"},
        {"empty values", "[MyConfig]\r\nTitle=\r\nVexaVersion=\r\nStatusBar1=\r\nShop12Name=\r\n",
         "VEXA模拟器 V1.7[6.72F] Orlem", "   Vexa 6.72F", "", "作者贴吧", "[开心超市]"},
        {"names in any case", "[myconfig]\r\ntitle = Lower\r\n", "Lower", "   Vexa 6.72F", "",
         "作者贴吧", "[开心超市]"},
        {"other section", "[Other]\r\nTitle=No\r\n", "VEXA模拟器 V1.7[6.72F] Orlem",
         "   Vexa 6.72F", "", "作者贴吧", "[开心超市]"},
        {"markup is text", "[MyConfig]\r\nStatusBar1=<b>left</b>\r\nStatusBar2=a<br>b\r\n",
         "VEXA模拟器 V1.7[6.72F] Orlem", "   Vexa 6.72F", "<b>left</b>", "a<br>b", "[开心超市]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round writes the whole file anew, so no value of the case before is left over.
        writeFile("Data/Config.ini", c.ini);
        TForm1& form = startForm();
        EXPECT_EQ(text(form.windowTitle()), c.title);
        EXPECT_EQ(text(form.pop1no2->text()), c.version);
        EXPECT_EQ(text(form.statusPanels[0]->text()), c.status0);
        EXPECT_EQ(text(form.statusPanels[1]->text()), c.status1);
        for (const QLabel* panel : form.statusPanels) {
            // QLabel guesses the format by default and would render <b>left</b> in bold. text()
            // returns the raw string either way, so only the format shows that markup stays
            // visible as typed.
            EXPECT_EQ(panel->textFormat(), Qt::PlainText);
        }
        EXPECT_EQ(text(form.bbtnShops[11]->caption()), c.shop12);
    }
}

TEST_F(Form1StartTest, TwelfthShopNameIsWhatTheShopGroupShows) {
    writeFile("Data/Config.ini", "[MyConfig]\r\nShop12Name=Fun Store\r\n");
    TForm1& form = startForm();
    // The click has to carry the name from the settings into the group, not the caption built into
    // the layout.
    form.bbtnShops[11]->click();
    EXPECT_EQ(text(form.gboxShop->caption()), "Fun Store");
}

TEST_F(Form1StartTest, NoDatabaseShowsOnlyTheStartUpMessageAndEnds) {
    // The real data module on a folder without Data/hsdata.mdb.
    const std::string dir = folder();
    auto module = std::make_shared<TDataMo>([dir] { return dir; });
    // The lambda holds its own share of the module, because DataCursors carries only raw pointers
    // into it. The module therefore lives at least as long as the opener.
    opener = [module] {
        module->open();
        return TForm1::DataCursors{module->ADODataSetHero.get(), module->ADODataSetItem.get()};
    };
    TForm1& form = startForm();
    // Exactly one message: the steps that depend on the database must not add complaints of their
    // own after the first.
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(text(messages.titles[0]), "VEXA模拟器");
    EXPECT_EQ(text(messages.texts[0]),
              "程序初始化错误\r数据库连接失败\r请检查\\data\\hsdata.mdb是否被修改\r"
              "或者是否正在被另外的应用程序使用\r如果您不能确定出错原因，请重新下载程序（推荐）\r"
              "https://vexasim.example/");
    EXPECT_TRUE(form.endRequested());
    EXPECT_NE(form.exitCode(), 0);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Form1StartTest, BrokenHeroTableShowsTheSelectionMessageAndGoesOn) {
    for (Row& row : heroRows) {
        // The column goes from every row, so the selection fails whichever hero the seed would
        // pick.
        row.erase("Available");
    }
    TForm1& form = startForm();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(text(messages.texts[0]),
              "数据库错误，请将\\data\\hsdata.mdb替换为正确的版本\r或者重新安装程序（推荐）");
    EXPECT_FALSE(form.endRequested());
    // The steps after the selection still ran.
    EXPECT_EQ(text(form.bbtnPubs[0]->caption()), "智力\r近卫1");
}

TEST_F(Form1StartTest, MissingPictureOfTheFirstHeroNamesTheFileAndEnds) {
    // The first start only reveals which hero seed 5 selects, since the picture folder is named
    // after the hero's number. The starts below use the same seed and so meet the same hero.
    TForm1& probe = startForm(5);
    const int hero = objHero.intHeroSN;
    (void)probe;
    // The skill icons load before the figure, so the second removal is the one named.
    for (const char* name : {"character.gif", "3.jpg"}) {
        SCOPED_TRACE(name);
        const std::string missing = "Data/Image/Hero/" + std::to_string(hero) + "/" + name;
        removeFile(missing);
        // Messages add up over several starts; without this the second round would count two.
        messages.texts.clear();
        TForm1& form = startForm(5);
        EXPECT_EQ(objHero.intHeroSN, hero);
        EXPECT_TRUE(form.endRequested());
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(text(messages.texts[0]).starts_with("英雄图片缺失或损坏\r"));
        EXPECT_NE(text(messages.texts[0]).find(missing), std::string::npos);
        // The statistics were still computed and shown.
        EXPECT_FALSE(form.stxtHPX->caption().isEmpty());
    }
}
