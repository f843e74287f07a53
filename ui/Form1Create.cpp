// The window's creation: from the layout state to the first usable state, with the
// data store, the settings file, the random first selection and the pictures.
#include <chrono>

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "display/HeroView.h"
#include "display/Language.h"
#include "model/ModelContext.h"
#include "platform/AppPath.h"
#include "platform/CasePath.h"
#include "platform/IniFile.h"
#include "ui/DataStoreAccess.h"
#include "ui/Form1.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"

using ui::u8;

TForm1* Form1 = nullptr;
const char* const TForm1::kAppTitle = QT_TRANSLATE_NOOP("TForm1", "VEXA模拟器");

namespace {

const char* const kDataStoreMessage = QT_TRANSLATE_NOOP(
    "TForm1",
    "程序初始化错误\r数据库连接失败\r请检查\\data\\hsdata.mdb是否被修改\r"
    "或者是否正在被另外的应用程序使用\r如果您不能确定出错原因，请重新下载程序（推荐）");
const char* const kSelectionMessage = QT_TRANSLATE_NOOP(
    "TForm1", "数据库错误，请将\\data\\hsdata.mdb替换为正确的版本\r或者重新安装程序（推荐）");
const char* const kPictureNotice =
    QT_TRANSLATE_NOOP("TForm1", "提示:\\Data\\Image\\Other\\5.jpg或4.jpg或my.jpg文件损坏或缺失");

}  // namespace

TForm1::TForm1(Options options, QWidget* parent) : QWidget(parent), options_(std::move(options)) {
    if (options_.messages != nullptr) {
        messages_ = options_.messages;
    } else {
        ownMessages_ = std::make_unique<ui::MessageBoxSink>();
        messages_ = ownMessages_.get();
    }
    buildLayout();
}

TForm1::~TForm1() {
    // The model must not reach a window that is gone.
    if (display::heroView == this) {
        display::heroView = nullptr;
    }
    if (model::modelContext.shell == this) {
        model::modelContext.shell = nullptr;
    }
}

void TForm1::FormCreate() {
    // The control tables were filled, in number order, as the layout was built.
    // Every data path starts from the executable's folder, or the folder that
    // stands for it.
    ui::setAppPath(options_.appDir.empty() ? platform::executableFolder() : options_.appDir);
    model::modelContext.shell = this;
    display::heroView = this;
    openDataStore();
    applySettings();
    // Hints stay up for 100 seconds.
    setToolTipDuration(ui::kHintHidePauseMs);
    for (QWidget* control : findChildren<QWidget*>()) {
        control->setToolTipDuration(ui::kHintHidePauseMs);
    }
    // The first tavern, hero and shop are chosen at random: from the given seed,
    // or from the clock.
    random_.seed(options_.seed ? *options_.seed
                               : static_cast<std::uint32_t>(
                                     std::chrono::system_clock::now().time_since_epoch().count()));
    setFixedCaptionsAndHints();
    makeFirstSelection();
    // The hidden buttons' handlers name the taverns and set the cursors.
    bbtnPubNameClick(bbtnPubName);
    btnCURClick(btnCUR);
    // The pictures of the live panel and the author.
    loadPanelPictures();
}

void TForm1::openDataStore() {
    try {
        const DataCursors cursors =
            options_.openDataStore ? options_.openDataStore() : ui::openDataModule();
        model::modelContext.heroData = cursors.heroData;
        model::modelContext.itemData = model::ItemTable(cursors.itemData);
    } catch (const std::exception&) {
        hideMainWindow();
        std::string message = tr(kDataStoreMessage).toStdString() + "\r" + kHomeAddress;
        if (!options_.searchedFoldersLine.empty()) {
            message += "\r" + options_.searchedFoldersLine;
        }
        showMessage(message);
        requestEnd();
    }
}

void TForm1::applySettings() {
    try {
        const platform::IniFile settings =
            platform::IniFile::load(platform::locateDataFile(ui::appPath(), "\\Data\\Config.ini"));
        // Only a value that is there and not empty replaces the layout's.
        auto apply = [&settings](const char* key, const std::function<void(const QString&)>& set) {
            const std::string value = settings.readString("MyConfig", key, "");
            if (!value.empty()) {
                set(u8(value));
            }
        };
        apply("Title", [this](const QString& v) { setWindowTitle(v); });
        apply("VexaVersion", [this](const QString& v) { pop1no2->setText(v); });
        apply("StatusBar1", [this](const QString& v) { statusPanels[0]->setText(v); });
        apply("StatusBar2", [this](const QString& v) { statusPanels[1]->setText(v); });
        apply("Shop12Name", [this](const QString& v) { bbtnShops[11]->setCaption(v); });
    } catch (const std::exception&) {
        // A settings file that cannot be read keeps the layout's values.
    }
}

void TForm1::setFixedCaptionsAndHints() {
    bbtnShops[0]->setCaption(tr("奇迹古树\r(崩碎之穴)"));
    bbtnShops[1]->setCaption(tr("奎尔瑟兰\r的密室\r(恶魔遗物)"));
    bbtnShops[2]->setCaption(tr("饰品商人\r希娜"));
    bbtnShops[10]->setCaption(tr("黑市商人\r雷拉格斯"));

    ui::setHint(StaticText40, tr("增加一定百分比【基础】攻击力\r例如黑暗游侠的强击光环"));
    ui::setHint(StaticText27, tr("增加一定的攻击力\r例如月之骑士的月之祝福\r"
                                 "注意:山岭巨人的大招增加的是基础攻击力"));
    ui::setHint(StaticText25, tr("增加一定护甲\r例如龙骑士的龙族血统"));
    ui::setHint(StaticText43,
                tr("英雄将额外获得您输入的数值的属性\r以此近似模拟某些技能和Buff/DeBuff\r"
                   "输入时请不要输入99999...之类的数值...\r"
                   "输入负数值时,先输入正数值,再加负号\r"
                   "程序没有对负值进行特殊处理,输入负数值时请慎重"));
}

void TForm1::makeFirstSelection() {
    try {
        std::uniform_int_distribution<int> tavern(0, 11);
        std::uniform_int_distribution<int> hero(0, 2);
        std::uniform_int_distribution<int> shop(0, 9);
        bbtnPubXClick(bbtnPubs[tavern(random_)]);
        imgHeroFaceXClick(imgHeroFaces[hero(random_)]);
        bbtnShopXClick(bbtnShops[shop(random_)]);
    } catch (const std::exception&) {
        hideMainWindow();
        showMessage(tr(kSelectionMessage).toStdString());
    }
}

void TForm1::bbtnPubNameClick(QObject*) {
    static const char* const kAttributes[3] = {QT_TRANSLATE_NOOP("TForm1", "智力"),
                                               QT_TRANSLATE_NOOP("TForm1", "敏捷"),
                                               QT_TRANSLATE_NOOP("TForm1", "力量")};
    static const char* const kFactions[4] = {
        QT_TRANSLATE_NOOP("TForm1", "近卫1"), QT_TRANSLATE_NOOP("TForm1", "近卫2"),
        QT_TRANSLATE_NOOP("TForm1", "天灾1"), QT_TRANSLATE_NOOP("TForm1", "天灾2")};
    for (int i = 0; i < 12; ++i) {
        bbtnPubs[i]->setCaption(tr(kAttributes[i / 4]) + QLatin1Char('\r') + tr(kFactions[i % 4]));
    }
}

void TForm1::loadPanelPictures() {
    try {
        imgGongjili->loadFromFile(dataPath("\\Data\\Image\\Other\\5.jpg"));
        imgHujia->loadFromFile(dataPath("\\Data\\Image\\Other\\4.jpg"));
        imgMyFace->loadFromFile(dataPath("\\Data\\Image\\Other\\my.jpg"));
    } catch (const std::exception&) {
        statusPanels[0]->setText(tr(kPictureNotice));
    }
}

QString TForm1::dataPath(const std::string& relative) const {
    return u8(platform::locateDataFile(ui::appPath(), relative));
}

void TForm1::hideMainWindow() {
    hide();
}

void TForm1::showMessage(const std::string& text) {
    // Once the end is asked for, a new message box would be closed at once by it.
    if (endRequested_) {
        return;
    }
    messages_->showMessage(this, tr(kAppTitle), u8(text));
}

void TForm1::showFixedMessage(const model::FixedText& text) {
    showMessage(display::translate(text));
}

void TForm1::requestEnd() {
    // Every end that is not the user's own quit follows a failure.
    endProgram(1);
}

void TForm1::setMainCaption(const std::string& text) {
    setWindowTitle(u8(text));
}

void TForm1::reportUnhandled(const std::exception& error) {
    showMessage(error.what());
}
