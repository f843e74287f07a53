#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include <QKeySequence>
#include <QWidget>

#include "display/HeroView.h"
#include "model/AppShell.h"
#include "platform/jet/Table.h"
#include "ui/MessageSink.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;

namespace ui {
class CaptionGroup;
class ChangeEdit;
class FrameShape;
class MultiLineButton;
class PictureBox;
class StaticLabel;

// The two open table cursors of the data store.
struct Form1DataCursors {
    jet::Cursor* heroData = nullptr;  // HeroData
    jet::Cursor* itemData = nullptr;  // ItemData
};
// Opens the data store, or throws.
using Form1DataStoreOpener = std::function<Form1DataCursors()>;

struct Form1Options {
    // The folder that stands for the executable's folder; empty for the real one.
    std::string appDir;
    // Seed of the random first selection; empty to seed from the clock.
    std::optional<std::uint32_t> seed;
    // Where modal messages go; null for the message box.
    MessageSink* messages = nullptr;
    // Opens the data store; empty for the data module's own tables.
    Form1DataStoreOpener openDataStore;
    // The line the start-up failure message gains: the data folders looked at.
    std::string searchedFoldersLine;
    // The folder whose 信息保存 subfolder receives the exports, asked at every
    // export; empty for the folder that stands for the executable's folder.
    std::function<std::string()> exportFolder;
};

}  // namespace ui

// The main window: taverns and portraits, the hero tabs, the live statistics, the
// level and extra-bonus controls, the inventory and the shops. Its handlers are
// split by concern: Form1Layout (controls), Form1Create (creation and settings),
// Form1Roster (taverns and hero selection), Form1Shop (shops and inventory),
// Form1Controls (level and extras), Form1About (about menu, cursors, window
// commands), Form1View (what the model and the display write into it),
// Form1Keyboard (focus order, arrow keys, shortcuts) and Form1Access (what the
// controls tell assistive technology).
class TForm1 : public QWidget, public model::AppShell, public display::HeroView {
    Q_OBJECT
  public:
    using DataCursors = ui::Form1DataCursors;
    using DataStoreOpener = ui::Form1DataStoreOpener;
    using Options = ui::Form1Options;

    explicit TForm1(Options options = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // Brings the window from its layout state to its first usable state; run once
    // before the window is first shown.
    void FormCreate();

    // Whether something asked the program to end, and with which exit code.
    bool endRequested() const { return endRequested_; }
    int exitCode() const { return exitCode_; }

    // AppShell
    void hideMainWindow() override;
    void showMessage(const std::string& text) override;
    // In the interface's language.
    void showFixedMessage(const model::FixedText& text) override;
    void requestEnd() override;
    void setMainCaption(const std::string& text) override;

    // HeroView
    void showStaticPanel(const display::StaticPanel& panel) override;
    void showLivePanel(const display::LivePanel& panel) override;
    std::string stxtAtakRnge2Caption() const override;

    // Handlers, each given the control that raised the event.
    void bbtnPubXClick(QObject* Sender);
    void imgHeroFaceXClick(QObject* Sender);
    void bbtnShopXClick(QObject* Sender);
    void imgItemFaceXClick(QObject* Sender);
    void imgItemXClick(QObject* Sender);
    void bbtnHeroLvlClick(QObject* Sender);
    void editExtraChange(QObject* Sender);
    void editExtraClick(QObject* Sender);
    void bbtnPubNameClick(QObject* Sender);
    void btnCURClick(QObject* Sender);
    void imgMyFaceClick(QObject* Sender);
    void pop1no4Click(QObject* Sender);
    void pop1no5Click(QObject* Sender);
    void pop1no6Click(QObject* Sender);
    // Remembers the language of the entry chosen, for the next start.
    void pop1LanguageClick(QObject* Sender);
    void FormDblClick(QObject* Sender);
    // The hero info export and the skill list window fill these two.
    void bbtnSaveClick(QObject* Sender);
    void bbtnInvokeClick(QObject* Sender);

    // The tavern and the shop on show.
    std::int32_t intPubNo = 1;
    std::int32_t intShopNo = 0;

    // The five control tables, index 0 for control number 1.
    std::array<ui::PictureBox*, 12> imgHeroFaces{};
    std::array<ui::MultiLineButton*, 12> bbtnPubs{};
    std::array<ui::PictureBox*, 12> imgItemFaces{};
    std::array<ui::PictureBox*, 6> imgItems{};
    std::array<ui::MultiLineButton*, 12> bbtnShops{};

    // Top row and groups.
    ui::PictureBox* imgMyFace = nullptr;
    ui::CaptionGroup* gboxPub = nullptr;
    ui::CaptionGroup* gboxItem = nullptr;
    ui::CaptionGroup* gboxShop = nullptr;
    ui::FrameShape* Shape1 = nullptr;
    ui::FrameShape* Shape2 = nullptr;

    // Tab pages.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QWidget* TabSheet6 = nullptr;

    // TabSheet1 "英雄信息".
    ui::PictureBox* imgHeroFace = nullptr;
    ui::StaticLabel* stxtTitle1 = nullptr;
    ui::StaticLabel* stxtName2 = nullptr;
    ui::StaticLabel* StaticText5 = nullptr;
    ui::StaticLabel* StaticText6 = nullptr;
    ui::StaticLabel* StaticText7 = nullptr;
    ui::StaticLabel* StaticText8 = nullptr;
    ui::StaticLabel* StaticText9 = nullptr;
    ui::StaticLabel* StaticText10 = nullptr;
    ui::StaticLabel* stxtStre1 = nullptr;
    ui::StaticLabel* stxtAgil1 = nullptr;
    ui::StaticLabel* stxtInte1 = nullptr;
    ui::StaticLabel* stxtAtak1 = nullptr;
    ui::StaticLabel* stxtAtakRnge1 = nullptr;
    ui::StaticLabel* stxtArmr00 = nullptr;
    ui::StaticLabel* stxtHpMp = nullptr;

    // TabSheet2 "详细信息".
    ui::PictureBox* imgHeroAttr = nullptr;
    ui::StaticLabel* stxtTitle3 = nullptr;
    ui::StaticLabel* stxtTeam = nullptr;
    std::array<ui::StaticLabel*, 12> detailLabels{};  // StaticText12 … StaticText23
    ui::StaticLabel* stxtAtak2 = nullptr;
    ui::StaticLabel* stxtStre2 = nullptr;
    ui::StaticLabel* stxtAgil2 = nullptr;
    ui::StaticLabel* stxtInte2 = nullptr;
    ui::StaticLabel* stxtArmr01 = nullptr;
    ui::StaticLabel* stxtMoveSped = nullptr;
    ui::StaticLabel* stxtAtakRnge2 = nullptr;
    ui::StaticLabel* stxtMislSped = nullptr;
    ui::StaticLabel* stxtAtakAnim = nullptr;
    ui::StaticLabel* stxtCastAnim = nullptr;
    ui::StaticLabel* stxtAtakTime0 = nullptr;
    ui::StaticLabel* stxtsigh = nullptr;
    QPlainTextEdit* memoSave = nullptr;
    ui::MultiLineButton* bbtnSave = nullptr;

    // The four skill tabs: picture, description memo, levels memo.
    std::array<ui::PictureBox*, 4> imgSkillfaces{};
    std::array<QPlainTextEdit*, 4> memoSkillN1{};  // memoSkill11, 21, 31, 41
    std::array<QPlainTextEdit*, 4> memoSkillN2{};  // memoSkill12, 22, 32, 42
    ui::MultiLineButton* bbtnInvoke = nullptr;

    // Main statistics panel.
    ui::PictureBox* imgHero = nullptr;
    ui::StaticLabel* stxtHPX = nullptr;
    ui::StaticLabel* stxtMPX = nullptr;
    ui::MultiLineButton* bbtnHeroLvl1 = nullptr;
    ui::StaticLabel* StaticText2 = nullptr;
    ui::StaticLabel* stxtLvl = nullptr;
    ui::MultiLineButton* bbtnHeroLvl2 = nullptr;
    ui::PictureBox* imgGongjili = nullptr;
    ui::StaticLabel* StaticText4 = nullptr;
    ui::StaticLabel* stxtAtak = nullptr;
    ui::PictureBox* imgHujia = nullptr;
    ui::StaticLabel* StaticText24 = nullptr;
    ui::StaticLabel* stxtArmr = nullptr;
    ui::PictureBox* imgHeroAttr2 = nullptr;
    ui::StaticLabel* StaticText26 = nullptr;
    ui::StaticLabel* StaticText30 = nullptr;
    ui::StaticLabel* StaticText28 = nullptr;
    ui::StaticLabel* stxtStreX = nullptr;
    ui::StaticLabel* stxtAgilX = nullptr;
    ui::StaticLabel* stxtInteX = nullptr;
    QPushButton* bbtnPubName = nullptr;
    QPushButton* btnCUR = nullptr;

    // Extras row.
    ui::StaticLabel* StaticText43 = nullptr;
    ui::StaticLabel* StaticText1 = nullptr;
    ui::StaticLabel* StaticText3 = nullptr;
    ui::StaticLabel* StaticText11 = nullptr;
    ui::StaticLabel* StaticText25 = nullptr;
    ui::StaticLabel* StaticText40 = nullptr;
    ui::StaticLabel* StaticText42 = nullptr;
    ui::StaticLabel* StaticText27 = nullptr;
    ui::StaticLabel* StaticText29 = nullptr;
    ui::ChangeEdit* editExtraStre = nullptr;
    ui::ChangeEdit* editExtraAgil = nullptr;
    ui::ChangeEdit* editExtraInte = nullptr;
    ui::ChangeEdit* editExtraArmr = nullptr;
    ui::ChangeEdit* editExtraAtak = nullptr;
    ui::ChangeEdit* editExtraAtakB = nullptr;

    // Status bar with its two panels.
    QStatusBar* StatusBar1 = nullptr;
    std::array<QLabel*, 2> statusPanels{};

    // About menu.
    QMenu* pop1 = nullptr;
    QAction* pop1no1 = nullptr;
    QAction* pop1no2 = nullptr;
    QAction* pop1no3 = nullptr;
    QAction* N2 = nullptr;
    QAction* pop1no4 = nullptr;
    QAction* pop1no5 = nullptr;
    QAction* pop1no6 = nullptr;
    // Added before the quit item: the interface's language, each entry named in its
    // own language.
    QAction* N3 = nullptr;
    QAction* pop1LangZh = nullptr;
    QAction* pop1LangEn = nullptr;

    // The web addresses of the about menu and of the start-up message.
    static const char* const kForumAddress;
    static const char* const kHomeAddress;
    // The application's title, also the title of every message box.
    static const char* const kAppTitle;
    // The shortcuts of the level buttons.
    static const QKeySequence kLevelUpKeys;
    static const QKeySequence kLevelDownKeys;

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Form1Layout.cpp
    void buildLayout();
    void buildTopRow();
    void buildHeroTabs();
    void buildInfoTab();
    void buildDetailTab();
    void buildSkillTabs();
    void buildStatsPanel();
    void buildExtrasRow();
    void buildItemGroups();
    void buildStatusBar();
    void buildAboutMenu();
    void connectHandlers();

    // Form1Keyboard.cpp
    void setUpKeyboard();

    // Form1Access.cpp: the accessible names, set as the layout is built and again
    // whenever what they tell changes.
    void nameControls();
    void nameSlot(std::size_t slot, const QString& goodsName);
    void nameSkillMemos();
    void nameStaticFigures();
    void nameLiveFigures();

    // Form1Create.cpp
    void openDataStore();
    void applySettings();
    void setFixedCaptionsAndHints();
    void makeFirstSelection();
    void loadPanelPictures();

    // Recalculation after a change of level, extras or inventory.
    void recalculate();
    // A file under the executable's folder by its backslash-separated relative path.
    QString dataPath(const std::string& relative) const;
    void endProgram(int exitCode);
    // Runs an event's handler; an error that leaves it is reported in a message
    // box and the program goes on.
    template <class Handler>
    void dispatch(Handler handler, QObject* sender);
    void reportUnhandled(const std::exception& error);

    Options options_;
    std::unique_ptr<ui::MessageSink> ownMessages_;
    ui::MessageSink* messages_ = nullptr;
    std::mt19937 random_;
    bool endRequested_ = false;
    int exitCode_ = 0;
};

// The one main window, set by the start-up code.
extern TForm1* Form1;
