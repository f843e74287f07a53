// The skill list window: its controls, and the spell pictures' click handler.
#include "ui/Form2.h"

#include <exception>
#include <filesystem>
#include <vector>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QStringList>
#include <QWindow>

#include "display/AccessibleTexts.h"
#include "display/Language.h"
#include "platform/AppPath.h"
#include "platform/CasePath.h"
#include "platform/FileLimits.h"
#include "platform/TextFile.h"
#include "resources/Resources.h"
#include "ui/Fonts.h"
#include "ui/widgets/ArrowGroup.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"

using ui::u8;

TForm2* Form2 = nullptr;
const char* const TForm2::kFileNotFoundLine = QT_TRANSLATE_NOOP("TForm2", "文件未找到  - -！");

namespace {

struct SpellPicture {
    const char* name;
    int x;
    int y;
    int tag;  // the spell number: odd on the left, even on the right, row by row
    const char* hint;
};

constexpr int kLeft = 8;
constexpr int kRight = 64;
constexpr int kSpellSize = 49;

constexpr SpellPicture kSpellPictures[10] = {
    {"Image2", kLeft, 96, 1, QT_TRANSLATE_NOOP("TForm2", "急速冷却")},
    {"Image3", kLeft, 152, 3, QT_TRANSLATE_NOOP("TForm2", "幽灵漫步")},
    {"Image4", kLeft, 208, 5, QT_TRANSLATE_NOOP("TForm2", "强袭飓风")},
    {"Image5", kLeft, 264, 7, QT_TRANSLATE_NOOP("TForm2", "阳炎冲击")},
    {"Image6", kLeft, 320, 9, QT_TRANSLATE_NOOP("TForm2", "浑沌陨石")},
    {"Image7", kRight, 96, 2, QT_TRANSLATE_NOOP("TForm2", "寒冰之墙")},
    {"Image8", kRight, 152, 4, QT_TRANSLATE_NOOP("TForm2", "灵动迅捷")},
    {"Image9", kRight, 208, 6, QT_TRANSLATE_NOOP("TForm2", "电磁脉冲")},
    {"Image10", kRight, 264, 8, QT_TRANSLATE_NOOP("TForm2", "熔炉精灵")},
    {"Image11", kRight, 320, 10, QT_TRANSLATE_NOOP("TForm2", "超震声波")},
};

template <class Control>
Control* place(Control* control, const char* name, QRect geometry) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

ui::StaticLabel* label(QWidget* parent, const char* name, const char* caption, QRect geometry) {
    auto* text = place(new ui::StaticLabel(parent), name, geometry);
    text->setCaption(QCoreApplication::translate("TForm2", caption));
    return text;
}

}  // namespace

TForm2::TForm2(Options options, QWidget* parent) : QWidget(parent), options_(std::move(options)) {
    buildLayout();
}

void TForm2::buildLayout() {
    static const bool resourcesReady = [] {
        initVexaResources();
        return true;
    }();
    (void)resourcesReady;
    ui::installFontSubstitutions();

    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("召唤师技能列表"));
    // A resizable window with system menu and minimise button, but no maximise.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Closing the main window ends the program even while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    move(352, 163);
    // Until a window system tells the frame's size (see showEvent), the whole
    // outer size goes to the client area.
    resize(kOuterWidth, kOuterHeight);
    setFont(ui::layoutFont(QStringLiteral("MS Sans Serif"), 11));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    setAutoFillBackground(true);

    Image1 = place(new ui::PictureBox(this), "Image1", {16, 16, 64, 64});
    Image1->setAutoSize(true);
    Image1->setBuiltInPicture(QStringLiteral(":/images/skilllist-portrait.jpg"));

    StaticText1 = label(this, "StaticText1", QT_TRANSLATE_NOOP("TForm2", "召唤师技能列表"),
                        {104, 24, 137, 17});
    StaticText2 = label(this, "StaticText2",
                        QT_TRANSLATE_NOOP("TForm2", "游戏中输入-invokelist可以查看召唤师的技能"),
                        {88, 48, 257, 17});

    buildSpellPictures();

    Memo1 = place(new QPlainTextEdit(this), "Memo1", {128, 96, 217, 273});
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setAccessibleName(u8(display::access::spellText()));
}

void TForm2::buildSpellPictures() {
    for (std::size_t i = 0; i < spellImages.size(); ++i) {
        const SpellPicture& spell = kSpellPictures[i];
        auto* picture =
            place(new ui::PictureBox(this), spell.name, {spell.x, spell.y, kSpellSize, kSpellSize});
        picture->setBuiltInPicture(QStringLiteral(":/images/spell%1.jpg").arg(spell.tag));
        ui::setTag(picture, spell.tag);
        ui::setHint(picture, tr(spell.hint));
        ui::setShowHint(picture, true);
        // The hint hide pause is the application's, set as the main window is
        // created, before this window exists.
        picture->setToolTipDuration(ui::kHintHidePauseMs);
        picture->setCursor(Qt::PointingHandCursor);
        connect(picture, &ui::PictureBox::clicked, this, &TForm2::Image2Click);
        picture->setPictureRole(ui::PictureRole::Button);
        picture->setAccessibleName(tr(spell.hint));
        spellImages[i] = picture;
    }
    // The spells are one stop of the Tab order; the arrow keys move between them as
    // they stand, two to a row in the order of their numbers.
    std::vector<QWidget*> byNumber(spellImages.size());
    for (ui::PictureBox* picture : spellImages) {
        byNumber[static_cast<std::size_t>(ui::tagOf(picture) - 1)] = picture;
    }
    new ui::ArrowGroup(byNumber, 2, this);
}

void TForm2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The layout gives the size with the frame; Qt sizes the client area. Once the
    // window system tells the frame, the client area gives way to it, on the first
    // show only, so that a size the user chose stays.
    if (outerSizeApplied_ || windowHandle() == nullptr) {
        return;
    }
    outerSizeApplied_ = true;
    const QMargins frame = windowHandle()->frameMargins();
    resize(kOuterWidth - frame.left() - frame.right(), kOuterHeight - frame.top() - frame.bottom());
}

std::string TForm2::spellTextPath(int spell) const {
    // The folder is computed afresh on every click, as the main window's is not
    // reached from here.
    const std::string folder =
        options_.appDir.empty() ? platform::executableFolder() : options_.appDir;
    const std::string stem = "\\Data\\Image\\Hero\\39\\" + std::to_string(spell);
    // The English interface reads the spell's English text, <spell>.en.txt, where the
    // data has one.
    if (display::interfaceLanguage() == display::Language::English) {
        const std::string english = platform::locateDataFile(folder, stem + ".en.txt");
        std::error_code missing;
        if (std::filesystem::exists(english, missing)) {
            return english;
        }
    }
    return platform::locateDataFile(folder, stem + ".txt");
}

void TForm2::Image2Click(QObject* Sender) {
    Memo1->clear();
    try {
        const auto* picture = qobject_cast<const ui::PictureBox*>(Sender);
        if (picture == nullptr) {
            throw platform::TextFileError("the sender is not a spell picture");
        }
        QStringList lines;
        for (const std::string& line : platform::readTextLines(spellTextPath(ui::tagOf(picture)),
                                                               platform::kMaxSpellTextBytes)) {
            lines << u8(line);
        }
        Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    } catch (const std::exception&) {
        // Whatever went wrong, the window says only that the file was not found.
        Memo1->setPlainText(tr(kFileNotFoundLine));
    }
}
