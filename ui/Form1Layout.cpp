// Every control of the main window at its place, with its texts, tags, fonts,
// colours, hints and visibility as the window stands before its creation handler.
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include "display/Language.h"
#include "resources/Resources.h"
#include "ui/Fonts.h"
#include "ui/Form1.h"
#include "ui/widgets/CaptionGroup.h"
#include "ui/widgets/ChangeEdit.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/FixedTabWidget.h"
#include "ui/widgets/FrameShape.h"
#include "ui/widgets/LayoutWhenShown.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"

using ui::u8;

namespace {

const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kPurple(128, 0, 128);
const QColor kGrey(128, 128, 128);
const QColor kBlack(0, 0, 0);
const QColor kYellow(255, 255, 0);

const QString kSansSerif = QStringLiteral("MS Sans Serif");
// Only family names are kept as globals. A QFont needs the running application object, so the
// fonts themselves are made by ui::layoutFont during the layout.
const QString kSong = QString::fromUtf8("宋体");
const QString kHei = QString::fromUtf8("黑体");
const QString kFangSong = QString::fromUtf8("仿宋_GB2312");

// Hands back the same pointer with its type unchanged, so making, naming and placing a control fit
// in one expression whose result goes straight into a member.
template <class Control>
Control* place(Control* control, const QString& name, QRect geometry) {
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

// Text fields, memos and plain buttons have no cursor of their own and show the
// system's pointer; without one set here Qt would hand them the custom cursor of
// the container they lie on.
void keepSystemPointer(QWidget* control) {
    control->setCursor(Qt::ArrowCursor);
}

// Takes a caption that is final. The results of tr(), including those with a "narrow label" note,
// are QStrings and land here, so they are not translated a second time.
ui::StaticLabel* label(QWidget* parent, const QString& name, const QString& caption,
                       QRect geometry) {
    auto* text = place(new ui::StaticLabel(parent), name, geometry);
    text->setCaption(caption);
    keepSystemPointer(text);
    return text;
}

// Takes an untranslated literal and looks it up here. The context must be "TForm1", the one tr()
// uses inside the class, or the lookup would miss the entries marked with QT_TRANSLATE_NOOP.
ui::StaticLabel* label(QWidget* parent, const QString& name, const char* caption, QRect geometry) {
    return label(parent, name, QCoreApplication::translate("TForm1", caption), geometry);
}

// Unlike label and button, this sets no cursor, so callers whose picture can be clicked set the
// hand themselves.
ui::PictureBox* picture(QWidget* parent, const QString& name, QRect geometry) {
    return place(new ui::PictureBox(parent), name, geometry);
}

// The system pointer is set here, so a caller that wants the hand has to set it afterwards, as the
// tavern and shop loops do.
ui::MultiLineButton* button(QWidget* parent, const QString& name, const char* caption,
                            QRect geometry) {
    auto* control = place(new ui::MultiLineButton(parent), name, geometry);
    control->setCaption(QCoreApplication::translate("TForm1", caption));
    keepSystemPointer(control);
    return control;
}

// A skill memo: its page is hidden at start-up, so its text is laid out when the
// page is first shown.
QPlainTextEdit* memo(QWidget* parent, const QString& name, QRect geometry) {
    auto* control = place(new QPlainTextEdit(parent), name, geometry);
    ui::layOutWhenShown(control);
    keepSystemPointer(control);
    control->setFrameShape(QFrame::NoFrame);
    // With the bar permanently there, the wrapping width stays the same whether or not the text
    // overflows, so lines do not reflow when a longer text is set.
    control->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    control->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    control->setBackgroundRole(QPalette::Button);
    // A text edit fills its text area with the Base colour, so Base takes the button colour to
    // blend into the page. The palette is changed as a copy and set back, since palette() gives a
    // read-only reference.
    QPalette colours = control->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    control->setPalette(colours);
    return control;
}

// Builds object names from a Latin-1 stem: numbered("bbtnPub", 1) gives "bbtnPub1".
QString numbered(const char* stem, int number) {
    return QString::fromLatin1(stem) + QString::number(number);
}

}  // namespace

// Called from the constructor, before FormCreate opens the data store, so nothing here may need
// hero or item data. The order matters: the build steps fill the member pointers, and
// connectHandlers, setUpKeyboard and nameControls then dereference them. The Tab order also
// follows the order in which the controls are made.
void TForm1::buildLayout() {
    // The initialiser of a local static runs once per process, so a second window does not repeat
    // the call. It stands ahead of the build steps because they take pictures from ":/" paths.
    static const bool resourcesReady = [] {
        initVexaResources();
        return true;
    }();
    (void)resourcesReady;
    // Comes before the first ui::layoutFont call, so the substitutions are in place when the fonts
    // are asked for.
    ui::installFontSubstitutions();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("VEXA模拟器 V1.7[6.72F] Orlem"));
    // A fixed client area: no resizing and no maximise button, minimising allowed.
    setFixedSize(821, 549);
    // setWindowFlags replaces the whole set, so the title, system menu, minimise and close parts
    // are all named; the maximise button is absent because its flag is left out. On an already
    // visible window this call would hide it.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Children without a font of their own inherit this one, so labels that call setFont are the
    // exceptions.
    setFont(ui::layoutFont(kSansSerif, 11));
    // The window, and the groups and tab pages on it, have the system's button face
    // as their background, whatever colour the style gives windows.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);

    // Created first so that everything of the extras row lies above the frame.
    Shape2 = place(new ui::FrameShape(kYellow, this), QStringLiteral("Shape2"), {8, 415, 425, 44});
    // A line one pixel high between the halves of the window: the groups above end at y = 68 + 189
    // = 257 and the panels below begin at 272.
    Shape1 = place(new ui::FrameShape(kBlack, this), QStringLiteral("Shape1"), {0, 264, 812, 1});

    buildTopRow();
    buildHeroTabs();
    buildStatsPanel();
    buildExtrasRow();
    buildItemGroups();
    buildStatusBar();
    buildAboutMenu();
    connectHandlers();
    setUpKeyboard();
    nameControls();
}

void TForm1::buildTopRow() {
    imgMyFace = picture(this, QStringLiteral("imgMyFace"), {9, 5, 60, 60});
    imgMyFace->setBuiltInPicture(QStringLiteral(":/images/author.jpg"));
    ui::setHint(imgMyFace, tr("作者 Orlem"));
    // The hint is kept though it is not shown as a tooltip: nameControls reads it as the picture's
    // accessible description.
    ui::setShowHint(imgMyFace, false);

    // The columns are set by hand, 60 to 64 pixels apart. With buttons 56 wide that leaves gaps of
    // 4 to 8, and the last one ends at 813 of the window's 821.
    static constexpr int kPubX[12] = {80, 140, 200, 261, 325, 386, 448, 510, 574, 636, 696, 757};
    static const char* const kPubCaptions[4] = {
        QT_TRANSLATE_NOOP("TForm1", "近卫-1"), QT_TRANSLATE_NOOP("TForm1", "近卫-2"),
        QT_TRANSLATE_NOOP("TForm1", "天灾-1"), QT_TRANSLATE_NOOP("TForm1", "天灾-2")};
    static const char* const kPubHints[6] = {QT_TRANSLATE_NOOP("TForm1", "近卫阵营 智力英雄"),
                                             QT_TRANSLATE_NOOP("TForm1", "天灾阵营 智力英雄"),
                                             QT_TRANSLATE_NOOP("TForm1", "近卫阵营 敏捷英雄"),
                                             QT_TRANSLATE_NOOP("TForm1", "天灾阵营 敏捷英雄"),
                                             QT_TRANSLATE_NOOP("TForm1", "近卫阵营 力量英雄"),
                                             QT_TRANSLATE_NOOP("TForm1", "天灾阵营 力量英雄")};
    static const QColor kPubColours[3] = {kBlue, kGreen, kRed};
    // Three divisions of i pick the texts and colour. For i = 5, i % 4 = 1 gives the second
    // caption, i / 2 = 2 the third hint and i / 4 = 1 green. bbtnPubNameClick later replaces the
    // captions, using the same i / 4 and i % 4 split.
    for (int i = 0; i < 12; ++i) {
        auto* pub =
            button(this, numbered("bbtnPub", i + 1), kPubCaptions[i % 4], {kPubX[i], 5, 56, 60});
        // Tavern tags run from 1001 to 1012, portraits from 1101 to 1112 and shops from 1201 to
        // 1212, so these three ranges do not overlap.
        ui::setTag(pub, 1001 + i);
        pub->setCursor(Qt::PointingHandCursor);
        ui::setHint(pub, tr(kPubHints[i / 2]));
        pub->setFontColor(kPubColours[i / 4]);
        bbtnPubs[i] = pub;
    }

    gboxPub = place(new ui::CaptionGroup(this), QStringLiteral("gboxPub"), {8, 68, 241, 189});
    // Four columns by three rows, 56 pixels apart, with 7 between pictures 49 wide. For i = 5,
    // column 1 and row 1 give x = 64 and y = 72 inside the group.
    for (int i = 0; i < 12; ++i) {
        auto* face = picture(gboxPub, numbered("imgHeroFace", i + 1),
                             {8 + 56 * (i % 4), 16 + 56 * (i / 4), 49, 49});
        ui::setTag(face, 1101 + i);
        face->setCursor(Qt::PointingHandCursor);
        imgHeroFaces[i] = face;
    }
}

void TForm1::buildHeroTabs() {
    auto* tabs = new ui::FixedTabWidget(90, this);
    // The cast is there for place, which returns the type it is given: PageControl1 takes a plain
    // QTabWidget pointer.
    PageControl1 =
        place(static_cast<QTabWidget*>(tabs), QStringLiteral("PageControl1"), {256, 72, 553, 185});
    // The sheet is made without a parent; addTab puts it into the tab widget, which owns it from
    // then on. The captions are only marked at the calls below and translated here.
    auto addSheet = [this](const char* name, const char* caption) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(name));
        PageControl1->addTab(sheet, tr(caption));
        return sheet;
    };
    TabSheet1 = addSheet("TabSheet1", QT_TRANSLATE_NOOP("TForm1", "英雄信息"));
    TabSheet2 = addSheet("TabSheet2", QT_TRANSLATE_NOOP("TForm1", "详细信息"));
    TabSheet3 = addSheet("TabSheet3", QT_TRANSLATE_NOOP("TForm1", "霜冻新星"));
    TabSheet4 = addSheet("TabSheet4", QT_TRANSLATE_NOOP("TForm1", "冰封禁制"));
    TabSheet5 = addSheet("TabSheet5", QT_TRANSLATE_NOOP("TForm1", "辉煌光环"));
    TabSheet6 = addSheet("TabSheet6", QT_TRANSLATE_NOOP("TForm1", "极寒领域"));
    // These steps put controls on the sheets, so the sheets must exist by now.
    buildInfoTab();
    buildDetailTab();
    buildSkillTabs();
    // Opens on the second page. The skill pages therefore start out hidden, which is the case the
    // memos' delayed layout is made for.
    PageControl1->setCurrentWidget(TabSheet2);
}

void TForm1::buildInfoTab() {
    QWidget* tab = TabSheet1;
    imgHeroFace = picture(tab, QStringLiteral("imgHeroFace"), {32, 26, 57, 57});

    stxtTitle1 = label(tab, QStringLiteral("stxtTitle1"), "", {120, 8, 400, 22});
    stxtTitle1->setAlignment(Qt::AlignCenter);
    stxtTitle1->setFontColor(kNavy);
    stxtTitle1->setFont(ui::layoutFont(kSansSerif, 16));
    stxtName2 = label(tab, QStringLiteral("stxtName2"), "", {120, 34, 400, 18});
    stxtName2->setAlignment(Qt::AlignCenter);

    stxtHpMp = label(tab, QStringLiteral("stxtHpMp"), "", {8, 96, 105, 18});
    stxtHpMp->setAlignment(Qt::AlignCenter);
    stxtHpMp->setFontColor(kBlue);
    ui::setHint(stxtHpMp, tr("初始Hp/Mp"));

    // Two columns of name and value, three rows each.
    struct Row {
        const char* nameControl;
        const char* caption;
        ui::StaticLabel** value;
        const char* valueControl;
    };
    const Row rows[6] = {
        {"StaticText5", QT_TRANSLATE_NOOP("TForm1", "力量"), &stxtStre1, "stxtStre1"},
        {"StaticText6", QT_TRANSLATE_NOOP("TForm1", "敏捷"), &stxtAgil1, "stxtAgil1"},
        {"StaticText7", QT_TRANSLATE_NOOP("TForm1", "智力"), &stxtInte1, "stxtInte1"},
        {"StaticText8", QT_TRANSLATE_NOOP("TForm1", "攻击力"), &stxtAtak1, "stxtAtak1"},
        {"StaticText9", QT_TRANSLATE_NOOP("TForm1", "射程"), &stxtAtakRnge1, "stxtAtakRnge1"},
        {"StaticText10", QT_TRANSLATE_NOOP("TForm1", "护甲"), &stxtArmr00, "stxtArmr00"},
    };
    ui::StaticLabel** names[6] = {&StaticText5, &StaticText6, &StaticText7,
                                  &StaticText8, &StaticText9, &StaticText10};
    // The first three rows go left, the rest right. For i = 4, x = 330 and y = 66 + 24 = 90; the
    // value begins at 378, 4 pixels after the 44-wide name.
    for (int i = 0; i < 6; ++i) {
        const int x = i < 3 ? 150 : 330;
        const int y = 66 + 24 * (i % 3);
        *names[i] =
            label(tab, QString::fromLatin1(rows[i].nameControl), rows[i].caption, {x, y, 44, 18});
        *rows[i].value =
            label(tab, QString::fromLatin1(rows[i].valueControl), "", {x + 48, y, 120, 18});
    }
}

void TForm1::buildDetailTab() {
    QWidget* tab = TabSheet2;
    ui::setShowHint(tab, true);
    imgHeroAttr = picture(tab, QStringLiteral("imgHeroAttr"), {16, 8, 32, 32});
    imgHeroAttr->setAutoSize(true);

    stxtTitle3 = label(tab, QStringLiteral("stxtTitle3"), "", {96, 4, 300, 32});
    stxtTitle3->setFont(ui::layoutFont(kFangSong, 24, true));
    stxtTitle3->setFontColor(kBlue);
    stxtTeam = label(tab, QStringLiteral("stxtTeam"), "", {400, 14, 140, 18});
    stxtTeam->setFontColor(kGrey);

    // Three columns of four rows: name, then value.
    struct Row {
        const char* caption;
        ui::StaticLabel** value;
        const char* valueControl;
    };
    // The row order is shared with nameStaticFigures, which pairs its own list of values with
    // detailLabels by index. A row moved here has to move there too.
    const Row rows[12] = {
        {QT_TRANSLATE_NOOP("TForm1", "攻击力"), &stxtAtak2, "stxtAtak2"},
        {QT_TRANSLATE_NOOP("TForm1", "力量"), &stxtStre2, "stxtStre2"},
        {QT_TRANSLATE_NOOP("TForm1", "敏捷"), &stxtAgil2, "stxtAgil2"},
        {QT_TRANSLATE_NOOP("TForm1", "智力"), &stxtInte2, "stxtInte2"},
        {QT_TRANSLATE_NOOP("TForm1", "起始护甲"), &stxtArmr01, "stxtArmr01"},
        {QT_TRANSLATE_NOOP("TForm1", "移动速度"), &stxtMoveSped, "stxtMoveSped"},
        {QT_TRANSLATE_NOOP("TForm1", "射程"), &stxtAtakRnge2, "stxtAtakRnge2"},
        {QT_TRANSLATE_NOOP("TForm1", "射速"), &stxtMislSped, "stxtMislSped"},
        {QT_TRANSLATE_NOOP("TForm1", "攻击前/后摇"), &stxtAtakAnim, "stxtAtakAnim"},
        {QT_TRANSLATE_NOOP("TForm1", "施法前/后摇"), &stxtCastAnim, "stxtCastAnim"},
        {QT_TRANSLATE_NOOP("TForm1", "基础攻击间隔"), &stxtAtakTime0, "stxtAtakTime0"},
        {QT_TRANSLATE_NOOP("TForm1", "白天/夜间视野"), &stxtsigh, "stxtsigh"},
    };
    static constexpr int kNameX[3] = {16, 190, 340};
    static constexpr int kNameWidth[3] = {48, 56, 80};
    static constexpr int kValueWidth[3] = {110, 84, 120};
    // Filled column by column. For i = 6, column 1 and row 2 give x = 190, y = 62 + 36 = 98 and
    // the name StaticText18. The value starts at 190 + 56 + 4 = 250 and ends at 334, just before
    // the third column at 340.
    for (int i = 0; i < 12; ++i) {
        const int column = i / 4;
        const int x = kNameX[column];
        const int y = 62 + 18 * (i % 4);
        detailLabels[i] = label(tab, numbered("StaticText", 12 + i), rows[i].caption,
                                {x, y, kNameWidth[column], 18});
        *rows[i].value = label(tab, QString::fromLatin1(rows[i].valueControl), "",
                               {x + kNameWidth[column] + 4, y, kValueWidth[column], 18});
    }
    ui::setShowHint(stxtMislSped, false);

    memoSave = place(new QPlainTextEdit(tab), QStringLiteral("memoSave"), {8, 64, 41, 49});
    memoSave->setPlainText(QStringLiteral("memoS\nave"));
    // The memo has to stay hidden to leave the page readable: at x = 8 and y = 64 it would cover
    // names in the first column. It must still exist, since nameControls gives it a name.
    memoSave->hide();

    bbtnSave = button(tab, QStringLiteral("bbtnSave"), QT_TRANSLATE_NOOP("TForm1", "保存信息"),
                      {328, 140, 145, 17});
}

void TForm1::buildSkillTabs() {
    QWidget* sheets[4] = {TabSheet3, TabSheet4, TabSheet5, TabSheet6};
    // The object names carry the page in the tens and the memo in the units: for n = 2 they are
    // memoSkill31 and memoSkill32. The left memo ends at x = 297 and the right one starts at 304.
    for (int n = 0; n < 4; ++n) {
        imgSkillfaces[n] = picture(sheets[n], numbered("imgSkillface", n + 1), {8, 8, 41, 41});
        memoSkillN1[n] =
            memo(sheets[n], numbered("memoSkill", (n + 1) * 10 + 1), {56, 0, 241, 153});
        memoSkillN1[n]->setReadOnly(true);
        memoSkillN2[n] =
            memo(sheets[n], numbered("memoSkill", (n + 1) * 10 + 2), {304, 0, 225, 153});
        memoSkillN2[n]->setPlainText(QStringLiteral("Memo2"));
    }
    memoSkillN2[3]->setReadOnly(true);
    // The text set below tells the user that something went wrong if it can still be read. The
    // address is joined in between two translated pieces, so translations do not have to repeat
    // it.
    memoSkillN1[0]->setFont(ui::layoutFont(kSong, 12));
    memoSkillN1[0]->setPlainText(
        tr("如果您看到此段文字，说明程序出\n现了问\n题，请\n到我的空间\n") + u8(kHomeAddress) +
        tr("\n重新下载"));

    bbtnInvoke = button(TabSheet6, QStringLiteral("bbtnInvoke"),
                        QT_TRANSLATE_NOOP("TForm1", "技能列表"), {0, 72, 57, 25});
}

void TForm1::buildStatsPanel() {
    imgHero = picture(this, QStringLiteral("imgHero"), {16, 272, 120, 120});

    stxtHPX = label(this, QStringLiteral("stxtHPX"), "", {32, 396, 46, 18});
    stxtHPX->setFont(ui::layoutFont(kHei, 15, true));
    stxtHPX->setFontColor(kGreen);
    stxtHPX->setOpaque(true);
    // No caption label stands beside this figure or the next, so besides being a tooltip the hint
    // is what nameLiveFigures names them with.
    ui::setHint(stxtHPX, tr("生命值"));
    stxtMPX = label(this, QStringLiteral("stxtMPX"), "", {80, 396, 46, 18});
    stxtMPX->setFont(ui::layoutFont(kHei, 15, true));
    stxtMPX->setFontColor(kBlue);
    ui::setHint(stxtMPX, tr("魔法值"));

    bbtnHeroLvl1 = button(this, QStringLiteral("bbtnHeroLvl1"), "<", {184, 272, 17, 17});
    // The tag is the step that bbtnHeroLvlClick adds to the level: -1 here and 1 on the other
    // button. The handler clamps the sum to 1 to 25, so a click at level 1 leaves it at 1.
    ui::setTag(bbtnHeroLvl1, -1);
    ui::setHint(bbtnHeroLvl1, tr("等级降低"));
    StaticText2 = label(this, QStringLiteral("StaticText2"), QT_TRANSLATE_NOOP("TForm1", "等级"),
                        {232, 274, 28, 15});
    stxtLvl = label(this, QStringLiteral("stxtLvl"), "1", {266, 273, 40, 16});
    stxtLvl->setFont(ui::layoutFont(kSansSerif, 13, true));
    stxtLvl->setFontColor(kBlue);
    ui::setHint(stxtLvl, tr("当前等级"));
    bbtnHeroLvl2 = button(this, QStringLiteral("bbtnHeroLvl2"), ">", {336, 272, 17, 17});
    ui::setTag(bbtnHeroLvl2, 1);
    ui::setHint(bbtnHeroLvl2, tr("等级增加"));

    imgGongjili = picture(this, QStringLiteral("imgGongjili"), {144, 306, 25, 25});
    imgGongjili->setBuiltInPicture(QStringLiteral(":/images/attack.jpg"));
    // The "narrow label" note gives this text its own translation entry, apart from the same word
    // on the tab pages, so a shorter wording can be used for the 36 pixels available here.
    StaticText4 = label(this, QStringLiteral("StaticText4"), tr("攻击力", "narrow label"),
                        {176, 311, 36, 15});
    stxtAtak = label(this, QStringLiteral("stxtAtak"), "", {214, 311, 70, 15});
    imgHujia = picture(this, QStringLiteral("imgHujia"), {144, 358, 25, 25});
    imgHujia->setBuiltInPicture(QStringLiteral(":/images/armour.jpg"));
    StaticText24 =
        label(this, QStringLiteral("StaticText24"), tr("护甲", "narrow label"), {176, 363, 36, 15});
    stxtArmr = label(this, QStringLiteral("stxtArmr"), "", {214, 363, 70, 15});
    ui::setShowHint(stxtArmr, false);

    imgHeroAttr2 = picture(this, QStringLiteral("imgHeroAttr2"), {288, 336, 25, 25});
    ui::setHint(imgHeroAttr2, tr("智力英雄"));
    // The control numbers do not follow the rows: from top to bottom they are 26, 30 and 28.
    // nameLiveFigures depends on this pairing, with stxtAgilX going to StaticText30 and stxtInteX
    // to StaticText28.
    StaticText26 = label(this, QStringLiteral("StaticText26"), QT_TRANSLATE_NOOP("TForm1", "力量"),
                         {320, 306, 26, 15});
    StaticText30 = label(this, QStringLiteral("StaticText30"), QT_TRANSLATE_NOOP("TForm1", "敏捷"),
                         {320, 341, 26, 15});
    StaticText28 = label(this, QStringLiteral("StaticText28"), QT_TRANSLATE_NOOP("TForm1", "智力"),
                         {320, 376, 26, 15});
    stxtStreX = label(this, QStringLiteral("stxtStreX"), "", {350, 306, 92, 15});
    stxtAgilX = label(this, QStringLiteral("stxtAgilX"), "", {350, 341, 92, 15});
    stxtInteX = label(this, QStringLiteral("stxtInteX"), "", {350, 376, 92, 15});

    // These two buttons stay hidden, but they are real controls: FormCreate passes them as senders
    // when it calls their handlers directly, and connectHandlers connects their clicks.
    bbtnPubName = place(new QPushButton(QStringLiteral("bbtnPubName"), this),
                        QStringLiteral("bbtnPubName"), {232, 384, 65, 25});
    bbtnPubName->hide();
    btnCUR = place(new QPushButton(QStringLiteral("btnCUR"), this), QStringLiteral("btnCUR"),
                   {208, 336, 57, 17});
    btnCUR->hide();
}

void TForm1::buildExtrasRow() {
    const QFont song = ui::layoutFont(kSong, 12);
    StaticText43 = label(this, QStringLiteral("StaticText43"),
                         QT_TRANSLATE_NOOP("TForm1", "附加属性:"), {14, 419, 80, 15});
    StaticText43->setFont(song);
    StaticText43->setFontColor(kPurple);

    struct Field {
        const char* labelControl;
        QString caption;
        ui::StaticLabel** label;
        const char* editControl;
        ui::ChangeEdit** edit;
        int x;
    };
    // The captions are QStrings already translated, because two of them need the "narrow label"
    // note, which a plain literal passed to label could not carry. The order of the rows also
    // fixes the tags.
    const Field fields[6] = {
        {"StaticText1", tr("力量"), &StaticText1, "editExtraStre", &editExtraStre, 40},
        {"StaticText3", tr("敏捷"), &StaticText3, "editExtraAgil", &editExtraAgil, 96},
        {"StaticText11", tr("智力"), &StaticText11, "editExtraInte", &editExtraInte, 152},
        {"StaticText25", tr("护甲", "narrow label"), &StaticText25, "editExtraArmr", &editExtraArmr,
         208},
        {"StaticText40", tr("基础攻击力"), &StaticText40, "editExtraAtak", &editExtraAtak, 304},
        {"StaticText27", tr("攻击力", "narrow label"), &StaticText27, "editExtraAtakB",
         &editExtraAtakB, 386},
    };
    for (int i = 0; i < 6; ++i) {
        const Field& f = fields[i];
        // The first five captions use the song font and allow 12 pixels a character: two
        // characters take 24, the five of the fifth row take 60. That label starts at 304 - 60 - 2
        // = 242. The last keeps the window's font and a width of 33.
        const bool songFont = i < 5;
        // Each label ends just left of its edit.
        const int width = songFont ? 12 * (i == 4 ? 5 : 2) : 33;
        *f.label = label(this, QString::fromLatin1(f.labelControl), f.caption,
                         {f.x - width - 2, 439, width, 15});
        if (songFont) {
            (*f.label)->setFont(song);
        }
        auto* edit =
            place(new ui::ChangeEdit(this), QString::fromLatin1(f.editControl), {f.x, 438, 25, 17});
        // Set while nothing is connected yet, so this does not run editExtraChange, which would
        // recalculate before a hero has been loaded.
        edit->setText(QStringLiteral("0"));
        edit->setTextMargins(0, 0, 0, 0);
        // editExtraChange hands this tag to extraBonusField to find the number to write, so 1 to 6
        // must keep meaning the same rows. Reordering the table would send input to a different
        // bonus.
        ui::setTag(edit, i + 1);
        *f.edit = edit;
    }
    // The two units sit 2 pixels after their edits: 304 + 25 + 2 = 331 and 386 + 25 + 2 = 413.
    StaticText42 = label(this, QStringLiteral("StaticText42"), "%", {331, 439, 12, 15});
    StaticText29 = label(this, QStringLiteral("StaticText29"), QT_TRANSLATE_NOOP("TForm1", "点"),
                         {413, 439, 14, 15});
}

void TForm1::buildItemGroups() {
    gboxItem = place(new ui::CaptionGroup(this), QStringLiteral("gboxItem"), {448, 272, 121, 185});
    gboxItem->setCaption(tr("物品栏"));
    // Two columns by three rows: i = 3 gives column 1 and row 1, so x = 64 and y = 72.
    for (int i = 0; i < 6; ++i) {
        auto* slot = picture(gboxItem, numbered("imgItem", i + 1),
                             {8 + 56 * (i % 2), 16 + 56 * (i / 2), 49, 49});
        ui::setTag(slot, i + 1);
        slot->setCursor(Qt::PointingHandCursor);
        // The slots start out hidden, yet their tags, cursors and click connections are in place,
        // so showing one later is enough to make it usable.
        slot->hide();
        imgItems[i] = slot;
    }

    gboxShop = place(new ui::CaptionGroup(this), QStringLiteral("gboxShop"), {576, 272, 233, 185});
    gboxShop->setCaption(tr("秘法圣所"));
    for (int i = 0; i < 12; ++i) {
        auto* goods = picture(gboxShop, numbered("imgItemFace", i + 1),
                              {8 + 56 * (i % 4), 16 + 56 * (i / 4), 49, 49});
        // Goods tags 1 to 12 overlap the inventory tags 1 to 6. The tag alone does not tell the
        // two apart; they are connected to different handlers.
        ui::setTag(goods, i + 1);
        goods->setCursor(Qt::PointingHandCursor);
        imgItemFaces[i] = goods;
    }

    static constexpr int kShopX[12] = {8, 73, 144, 209, 280, 345, 410, 475, 540, 605, 680, 745};
    // Several of these captions are starting values. setFixedCaptionsAndHints replaces those at
    // indices 0, 1, 2 and 10 with versions broken into lines, and a Shop12Name setting, when
    // present and not empty, replaces the one at 11.
    static const char* const kShopCaptions[12] = {QT_TRANSLATE_NOOP("TForm1", "奇迹古树"),
                                                  QT_TRANSLATE_NOOP("TForm1", "奎尔瑟兰的密室"),
                                                  QT_TRANSLATE_NOOP("TForm1", "饰品商人西娜"),
                                                  QT_TRANSLATE_NOOP("TForm1", "武器商人"),
                                                  QT_TRANSLATE_NOOP("TForm1", "远古兵器"),
                                                  QT_TRANSLATE_NOOP("TForm1", "魅惑遗物"),
                                                  QT_TRANSLATE_NOOP("TForm1", "保护领地"),
                                                  QT_TRANSLATE_NOOP("TForm1", "秘法圣所"),
                                                  QT_TRANSLATE_NOOP("TForm1", "支援法衣"),
                                                  QT_TRANSLATE_NOOP("TForm1", "圣物关口"),
                                                  QT_TRANSLATE_NOOP("TForm1", "黑市商人雷拉格斯"),
                                                  QT_TRANSLATE_NOOP("TForm1", "[开心超市]")};
    for (int i = 0; i < 12; ++i) {
        auto* shop =
            button(this, numbered("bbtnShop", i + 1), kShopCaptions[i], {kShopX[i], 464, 61, 57});
        ui::setTag(shop, 1201 + i);
        shop->setCursor(Qt::PointingHandCursor);
        // Indices 4 to 9 are navy and 11 is black; 0 to 3 and 10 keep the button's own colour.
        if (i >= 4 && i <= 9) {
            shop->setFontColor(kNavy);
        } else if (i == 11) {
            shop->setFontColor(kBlack);
        }
        bbtnShops[i] = shop;
    }
}

void TForm1::buildStatusBar() {
    // The bar is placed by hand rather than by a layout: 530 + 19 = 549, the window's fixed
    // height. A change to one needs a change to the other.
    StatusBar1 = place(new QStatusBar(this), QStringLiteral("StatusBar1"), {0, 530, 821, 19});
    StatusBar1->setSizeGripEnabled(false);
    static constexpr int kWidths[2] = {550, 50};
    for (int i = 0; i < 2; ++i) {
        auto* panel = new QLabel(StatusBar1);
        // Panel names count from 0, unlike the other numbered controls, so they match the indices
        // of statusPanels.
        panel->setObjectName(numbered("StatusBar1Panel", i));
        // A setting's text is shown as it is written, never as markup.
        panel->setTextFormat(Qt::PlainText);
        panel->setFixedWidth(kWidths[i]);
        StatusBar1->addWidget(panel);
        statusPanels[i] = panel;
    }
    // Panel 0 gets no text here. It takes the StatusBar1 setting, the notice about missing
    // pictures and the messages about the interface language, each replacing what was there.
    statusPanels[1]->setText(tr("作者贴吧"));
}

void TForm1::buildAboutMenu() {
    pop1 = new QMenu(this);
    pop1->setObjectName(QStringLiteral("pop1"));
    // addAction makes the menu the owner of the action and appends it, so the order of these calls
    // is the order on screen.
    auto item = [this](const char* name, const QString& caption) {
        QAction* action = pop1->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    // The third letter of the game word is the keyboard accelerator.
    pop1no1 = item("pop1no1", tr("【Ve&xa模拟器】"));
    // This entry and the next are not translated and read the same in both languages. The first
    // three entries have no handler connected; a VexaVersion setting replaces the text of this
    // one.
    pop1no2 = item("pop1no2", u8("   Vexa 6.72F"));
    pop1no3 = item("pop1no3", u8("  By Orlem"));
    N2 = pop1->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    pop1no4 = item("pop1no4", tr("->访问作者贴吧"));
    pop1no5 = item("pop1no5", tr("->访问Vexa官网"));
    pop1no6 = item("pop1no6", tr("->退出程序T.T"));
    // The language entries come before the quit item, which stays the last.
    N3 = new QAction(pop1);
    N3->setSeparator(true);
    N3->setObjectName(QStringLiteral("N3"));
    // An action group is exclusive by default: checking one language clears the other.
    // pop1LanguageClick relies on this and checks only the chosen entry.
    auto* languages = new QActionGroup(pop1);
    pop1LangZh = new QAction(QStringLiteral("中文 (Chinese)"), pop1);
    pop1LangZh->setObjectName(QStringLiteral("pop1LangZh"));
    pop1LangEn = new QAction(QStringLiteral("English (英文)"), pop1);
    pop1LangEn->setObjectName(QStringLiteral("pop1LangEn"));
    for (QAction* language : {pop1LangZh, pop1LangEn}) {
        // Must come before setChecked, which does nothing on an action that is not checkable.
        language->setCheckable(true);
        languages->addAction(language);
    }
    // The menu now ends with the separator, the two languages and the quit item. The check mark
    // set next shows the language in use; setChecked does not emit triggered, so it could not
    // start pop1LanguageClick even if that were connected.
    pop1->insertActions(pop1no6, {N3, pop1LangZh, pop1LangEn});
    (display::interfaceLanguage() == display::Language::English ? pop1LangEn : pop1LangZh)
        ->setChecked(true);
}

// Handlers reached by a signal run through here, because Qt does not support an exception leaving
// a slot. A std::exception ends in a message and the program goes on; other thrown types are not
// caught. FormCreate calls handlers directly and has to catch for itself.
template <class Handler>
void TForm1::dispatch(Handler handler, QObject* sender) {
    try {
        (this->*handler)(sender);
    } catch (const std::exception& error) {
        reportUnhandled(error);
    }
}

void TForm1::connectHandlers() {
    // For signals that carry their sender. Naming the window as context ends the connection when
    // it is destroyed, so the lambda cannot run with a dangling this.
    auto on = [this](auto* control, auto signal, auto handler) {
        connect(control, signal, this,
                [this, handler](QObject* sender) { dispatch(handler, sender); });
    };
    for (auto* pub : bbtnPubs) {
        on(pub, &ui::MultiLineButton::clickedBy, &TForm1::bbtnPubXClick);
    }
    for (auto* face : imgHeroFaces) {
        on(face, &ui::PictureBox::clicked, &TForm1::imgHeroFaceXClick);
    }
    for (auto* shop : bbtnShops) {
        on(shop, &ui::MultiLineButton::clickedBy, &TForm1::bbtnShopXClick);
    }
    for (auto* goods : imgItemFaces) {
        on(goods, &ui::PictureBox::clicked, &TForm1::imgItemFaceXClick);
    }
    for (auto* slot : imgItems) {
        on(slot, &ui::PictureBox::clicked, &TForm1::imgItemXClick);
    }
    for (auto* level : {bbtnHeroLvl1, bbtnHeroLvl2}) {
        on(level, &ui::MultiLineButton::clickedBy, &TForm1::bbtnHeroLvlClick);
    }
    for (auto* edit : {editExtraStre, editExtraAgil, editExtraInte, editExtraArmr, editExtraAtak,
                       editExtraAtakB}) {
        // When editExtraChange sets "0", this signal arrives again inside the running handler. The
        // nested run has its own dispatch, so an exception in it is reported there and the outer
        // run continues.
        on(edit, &ui::ChangeEdit::changed, &TForm1::editExtraChange);
        on(edit, &ui::ChangeEdit::clickedBy, &TForm1::editExtraClick);
    }
    on(imgMyFace, &ui::PictureBox::clicked, &TForm1::imgMyFaceClick);
    on(bbtnSave, &ui::MultiLineButton::clickedBy, &TForm1::bbtnSaveClick);
    on(bbtnInvoke, &ui::MultiLineButton::clickedBy, &TForm1::bbtnInvokeClick);

    // Plain buttons and menu items name no sender in their signals.
    auto onPlain = [this](auto* control, auto signal, auto handler) {
        // The control is captured and passed as the sender, so handlers of both kinds share one
        // signature. A possible checked argument of the signal is dropped, as Qt lets a slot take
        // fewer arguments.
        connect(control, signal, this, [this, control, handler] { dispatch(handler, control); });
    };
    onPlain(bbtnPubName, &QPushButton::clicked, &TForm1::bbtnPubNameClick);
    onPlain(btnCUR, &QPushButton::clicked, &TForm1::btnCURClick);
    onPlain(pop1no4, &QAction::triggered, &TForm1::pop1no4Click);
    onPlain(pop1no5, &QAction::triggered, &TForm1::pop1no5Click);
    onPlain(pop1no6, &QAction::triggered, &TForm1::pop1no6Click);
    // Both entries share one handler, which tells them apart by comparing the sender with
    // pop1LangEn. Its own setChecked call does not emit triggered, so it does not call itself.
    onPlain(pop1LangZh, &QAction::triggered, &TForm1::pop1LanguageClick);
    onPlain(pop1LangEn, &QAction::triggered, &TForm1::pop1LanguageClick);
}
