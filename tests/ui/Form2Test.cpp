// The skill list window: its controls, and the spell texts a click shows.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include "platform/FileLimits.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/QtPrinting.h"
#include "tests/support/TempDir.h"
#include "ui/Form2.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"

namespace {

using test_support::TempDir;
using test_support::writeBytes;

// Clicks the spell pictures of the skill list window and compares the memo with text files written
// beforehand. A picture's tag is the number of its file below Data/Image/Hero/39, and the file is
// read at the click, so a test may rewrite it between two clicks. Where no text can be had, the
// memo holds just this error line, whatever the cause. The parameterised tests at the end send one
// text through several encodings and line ends and expect the same memo each time.
const QString kErrorLine = QString::fromUtf8("文件未找到  - -！");

class SkillListWindow : public ::testing::Test {
  protected:
    SkillListWindow() : window(TForm2::Options{folder.path()}) {}

    // Takes raw bytes, so that encodings and line ends reach the file exactly as a test spells
    // them. Spell 7 becomes Data/Image/Hero/39/7.txt.
    void writeSpell(int spell, const std::string& bytes) {
        writeBytes(folder / ("Data/Image/Hero/39/" + std::to_string(spell) + ".txt"), bytes);
    }
    // Looks the picture up by tag and not by its position in spellImages, so the tests do not
    // depend on the order of that array.
    ui::PictureBox* pictureOfSpell(int spell) {
        for (ui::PictureBox* picture : window.spellImages) {
            if (ui::tagOf(picture) == spell) {
                return picture;
            }
        }
        // ADD_FAILURE, because the fatal macros return without a value and cannot stand in a
        // function that returns a pointer.
        ADD_FAILURE() << "no picture has tag " << spell;
        return nullptr;
    }
    // Sends a mouse event instead of calling the handler, so the connection from picture to
    // handler is tested as well.
    void clickSpell(int spell) { QTest::mouseClick(pictureOfSpell(spell), Qt::LeftButton); }
    QString memoText() const { return window.Memo1->toPlainText(); }

    // Must stay above window: members are built in the order of declaration, and the window's
    // options take the path of this folder. It is also destroyed after the window.
    TempDir folder;
    TForm2 window;
};

TEST_F(SkillListWindow, StartsHiddenWithItsCaptionPlaceAndEmptyMemo) {
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.objectName(), QStringLiteral("Form2"));
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("召唤师技能列表"));
    EXPECT_EQ(window.pos(), QPoint(352, 163));
    EXPECT_TRUE(memoText().isEmpty());

    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Resizable: no fixed size.
    EXPECT_NE(window.minimumSize(), window.maximumSize());
}

TEST_F(SkillListWindow, OuterSizeIncludesTheFrame) {
    window.show();
    // The frame belongs to the window system and is known only once the window is on screen.
    // Before that, frameGeometry would not include it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.frameGeometry().size(), QSize(TForm2::kOuterWidth, TForm2::kOuterHeight));
}

TEST_F(SkillListWindow, ControlsStandAtTheirPlaces) {
    struct Expected {
        const char* name;
        QRect geometry;
    };
    const Expected controls[] = {
        {"Image1", {16, 16, 64, 64}},       {"StaticText1", {104, 24, 137, 17}},
        {"StaticText2", {88, 48, 257, 17}}, {"Memo1", {128, 96, 217, 273}},
        {"Image2", {8, 96, 49, 49}},        {"Image7", {64, 96, 49, 49}},
        {"Image6", {8, 320, 49, 49}},       {"Image11", {64, 320, 49, 49}},
    };
    for (const Expected& control : controls) {
        SCOPED_TRACE(control.name);
        // Found by object name, so a renamed control fails here even when its place is right.
        auto* widget = window.findChild<QWidget*>(QString::fromLatin1(control.name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), control.geometry);
    }
    EXPECT_EQ(window.StaticText1->caption(), QString::fromUtf8("召唤师技能列表"));
    EXPECT_EQ(window.StaticText2->caption(),
              QString::fromUtf8("游戏中输入-invokelist可以查看召唤师的技能"));
    EXPECT_TRUE(window.Image1->hasPicture());
    EXPECT_EQ(window.Image1->currentPicture().size(), QSize(64, 64));
    // Box and picture are both 64 by 64, so the portrait is shown without scaling.
    EXPECT_EQ(window.Image1->size(), QSize(64, 64));
    EXPECT_EQ(window.Image1->currentPicture().toImage(),
              QPixmap(QStringLiteral(":/images/skilllist-portrait.jpg")).toImage());

    EXPECT_TRUE(window.Memo1->isReadOnly());
    EXPECT_EQ(window.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(window.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(window.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(SkillListWindow, SpellPicturesCarryTagHintAndPlace) {
    struct Expected {
        const char* name;
        QPoint place;
        int tag;
        const char* hint;
    };
    // Listed by tag, which runs row by row, while the image numbers run down the columns. Both
    // steps are 56 pixels: tag 6 is in the right column at 8 + 56 = 64 and in the third row at 96
    // + 2 * 56 = 208.
    const Expected spells[] = {
        {"Image2", {8, 96}, 1, "急速冷却"},  {"Image7", {64, 96}, 2, "寒冰之墙"},
        {"Image3", {8, 152}, 3, "幽灵漫步"}, {"Image8", {64, 152}, 4, "灵动迅捷"},
        {"Image4", {8, 208}, 5, "强袭飓风"}, {"Image9", {64, 208}, 6, "电磁脉冲"},
        {"Image5", {8, 264}, 7, "阳炎冲击"}, {"Image10", {64, 264}, 8, "熔炉精灵"},
        {"Image6", {8, 320}, 9, "浑沌陨石"}, {"Image11", {64, 320}, 10, "超震声波"},
    };
    for (const Expected& spell : spells) {
        SCOPED_TRACE(spell.name);
        auto* picture = window.findChild<ui::PictureBox*>(QString::fromLatin1(spell.name));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->pos(), spell.place);
        EXPECT_EQ(picture->size(), QSize(49, 49));
        EXPECT_EQ(ui::tagOf(picture), spell.tag);
        EXPECT_EQ(ui::hintOf(picture), QString::fromUtf8(spell.hint));
        EXPECT_TRUE(ui::showsHint(picture));
        EXPECT_EQ(picture->toolTip(), QString::fromUtf8(spell.hint));
        EXPECT_EQ(picture->toolTipDuration(), 100000);
        EXPECT_EQ(picture->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(picture->hasPicture());
        // The resource is named after the tag too, so picture, hint and text file of a spell all
        // hang on that one number.
        EXPECT_EQ(picture->currentPicture().toImage(),
                  QPixmap(QStringLiteral(":/images/spell%1.jpg").arg(spell.tag)).toImage());
    }
}

TEST_F(SkillListWindow, EachPictureShowsTheFileOfItsTag) {
    for (int spell = 1; spell <= 10; ++spell) {
        // Each file holds its own number, so a picture that opens a neighbour's file is caught.
        writeSpell(spell, "spell " + std::to_string(spell));
    }
    window.show();
    for (int spell = 1; spell <= 10; ++spell) {
        clickSpell(spell);
        EXPECT_EQ(memoText(), QStringLiteral("spell %1").arg(spell));
    }
}

TEST_F(SkillListWindow, SecondSpellReplacesTheFirst) {
    writeSpell(1, "first line\r\nsecond line\r\n");
    writeSpell(2, "other spell\r\n");
    window.show();
    clickSpell(1);
    // Each CR LF becomes one line break, and the one that ends the last line does not open an
    // empty line after it.
    EXPECT_EQ(memoText(), QStringLiteral("first line\nsecond line"));
    clickSpell(2);
    EXPECT_EQ(memoText(), QStringLiteral("other spell"));
}

TEST_F(SkillListWindow, MissingFileShowsOnlyTheErrorLine) {
    writeSpell(1, "shown before");
    window.show();
    clickSpell(1);
    clickSpell(4);
    EXPECT_EQ(memoText(), kErrorLine);
    // One block means that the old text is gone and that no empty line follows the error.
    EXPECT_EQ(window.Memo1->document()->blockCount(), 1);
}

TEST_F(SkillListWindow, UnreadableFileShowsTheErrorLine) {
    // A folder where the file should be cannot be read as text.
    std::filesystem::create_directories(folder / "Data/Image/Hero/39/5.txt");
    clickSpell(5);
    EXPECT_EQ(memoText(), kErrorLine);
}

TEST_F(SkillListWindow, AnythingButAnOrdinaryFileShowsTheErrorLine) {
    for (const test_support::HostileCase& c : test_support::kHostileCases) {
        SCOPED_TRACE(c.name);
        // Brings a readable text into the memo first, so the error line of the previous round
        // cannot pass for this one's.
        writeSpell(1, "shown before");
        clickSpell(1);
        const std::string path = folder / "Data/Image/Hero/39/6.txt";
        // Clears away whatever the previous round put at this path, of whatever kind, before the
        // next is made there.
        std::filesystem::remove_all(path);
        test_support::makeHostile(path, c.kind);
        clickSpell(6);
        EXPECT_EQ(memoText(), kErrorLine);
    }
}

TEST_F(SkillListWindow, ATextAboveItsCapShowsTheErrorLine) {
    writeSpell(7, "shown before");
    clickSpell(7);
    // One byte over the cap is the smallest size refused. The same path was readable a moment ago,
    // so only the size can be the cause.
    writeSpell(7, std::string(platform::kMaxSpellTextBytes + 1, '\n'));
    clickSpell(7);
    EXPECT_EQ(memoText(), kErrorLine);
}

TEST_F(SkillListWindow, SenderThatIsNoPictureShowsTheErrorLine) {
    writeSpell(1, "text");
    // Calls the handler directly, as a click can come only from a picture. 1.txt exists, so the
    // error comes from the sender and not from a missing file.
    window.Image2Click(window.StaticText1);
    EXPECT_EQ(memoText(), kErrorLine);
}

// An empty file is a valid text, not a failure: the memo is cleared and shows no error line.
TEST_F(SkillListWindow, EmptyFileLeavesTheMemoEmpty) {
    writeSpell(1, "shown before");
    writeSpell(3, "");
    clickSpell(1);
    clickSpell(3);
    EXPECT_TRUE(memoText().isEmpty());
}

TEST_F(SkillListWindow, FolderNamesDifferingInCaseAreFound) {
    // Differs in case from Data/Image/Hero/39/6.txt in three folders and the extension, which
    // matters on file systems that tell case apart.
    writeBytes(folder / "data/IMAGE/hero/39/6.TXT", "found anyway");
    clickSpell(6);
    EXPECT_EQ(memoText(), QStringLiteral("found anyway"));
}

TEST_F(SkillListWindow, EmptyLinesInsideAndAtTheEndStay) {
    writeSpell(7, "a\r\n\r\nb\r\n\r\n");
    clickSpell(7);
    // The file has four lines: a, an empty one, b and an empty one. Joined by line breaks they
    // give this text; only the very last line end is dropped, not the empty line before it.
    EXPECT_EQ(memoText(), QStringLiteral("a\n\nb\n"));
}

TEST_F(SkillListWindow, HidingAndShowingAgainKeepsTheText) {
    writeSpell(8, "kept");
    window.show();
    clickSpell(8);
    // Closing only hides the window. The same object is shown again below with its memo untouched.
    window.close();
    EXPECT_FALSE(window.isVisible());
    window.show();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(memoText(), QStringLiteral("kept"));
}

// The same two lines, "冰墙 wall" and "第二", in each encoding with each line end.
struct EncodedSpell {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    std::string name;
    std::string bytes;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// EncodedSpell. Without it, a failure would print the bytes of the struct.
void PrintTo(const EncodedSpell& spell, std::ostream* out) {
    *out << spell.name;
}

// Starts with the byte order mark FF FE and then writes the low byte of each unit first: 冰,
// U+51B0, becomes B0 51, and the letter w becomes 77 00.
std::string utf16le(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// Three line ends times three encodings give nine cases. The GBK bytes carry no mark, so they can
// be recognised only by their content: B1 cannot begin a character in UTF-8.
std::vector<EncodedSpell> encodedSpells() {
    std::vector<EncodedSpell> cases;
    const std::pair<std::string, std::string> lineEnds[] = {
        {"CrLf", "\r\n"}, {"Cr", "\r"}, {"Lf", "\n"}};
    for (const auto& [endName, end] : lineEnds) {
        // Widens char by char, which is right only because line ends are plain ASCII.
        const std::u16string end16(end.begin(), end.end());
        cases.push_back({"Utf8Bom" + endName, "\xEF\xBB\xBF冰墙 wall" + end + "第二" + end});
        cases.push_back({"Utf16Le" + endName, utf16le(u"冰墙 wall" + end16 + u"第二" + end16)});
        // GBK without a mark: 冰 B1F9, 墙 C7BD, 第 B5DA, 二 B6FE.
        cases.push_back(
            {"Gbk" + endName, "\xB1\xF9\xC7\xBD wall" + end + "\xB5\xDA\xB6\xFE" + end});
    }
    return cases;
}

// Adds only the parameter interface, since the fixture already derives from ::testing::Test.
class SpellFileEncoding : public SkillListWindow,
                          public ::testing::WithParamInterface<EncodedSpell> {};

TEST_P(SpellFileEncoding, ShowsTheSameText) {
    writeSpell(9, GetParam().bytes);
    clickSpell(9);
    EXPECT_EQ(memoText(), QString::fromUtf8("冰墙 wall\n第二"));
}

INSTANTIATE_TEST_SUITE_P(EncodingsAndLineEnds, SpellFileEncoding,
                         ::testing::ValuesIn(encodedSpells()),
                         [](const ::testing::TestParamInfo<EncodedSpell>& info) {
                             // Gives readable names such as GbkCrLf in place of running numbers.
                             return info.param.name;
                         });

}  // namespace
