// The main window's save button (the hero info export) and its skill list button,
// on data folders made by the tests.
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "model/CommonHero.h"
#include "platform/TextFile.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/support/QtPrinting.h"
#include "tests/support/TempDir.h"
#include "ui/Form1.h"
#include "ui/Form2.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticLabel.h"

namespace {

using test_support::readBytes;
using test_support::writeBytes;

// Given to hero 39 in SetUp; the tests expect it both as the name of the exported file and inside
// its text.
const char* const kTitle39 = "冰火术士";
// The slash would act as a path separator in a file name, so the export has to refuse this title.
const char* const kRefusedTitle40 = "冰/火";

// The file's lines, each of which must end in CR LF; no lone CR or LF anywhere.
std::vector<std::string> crlfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        // ADD_FAILURE records the failure and lets a function with a return value continue. The
        // break is needed because npos + 2 wraps round to 1, and the loop would then scan the same
        // text again.
        if (end == std::string::npos) {
            ADD_FAILURE() << "the last line has no CR LF";
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // For "a\r\nb\r\n" this gives "a" and "b": start reaches the size after the last CR LF, so
        // no empty line is added at the end.
        start = end + 2;
    }
    // Cutting at CR LF pairs can leave a lone CR or LF inside a line, so each line is searched
    // once more.
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    }
    return lines;
}

// Fixture that opens and shows the main window on prepared hero rows. A test usually calls
// selectHero(), then save(), and reads the result back with fileLines(), which checks the encoding
// and line ends on the way. A test that needs other start conditions changes them and calls open()
// again, which points form at the new window.
class MainWindowSidePanels : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        writeAllPictures();
        // The column HeroName holds the hero's title, which names its info file.
        heroRows[38]["HeroName"] = jet::Value::ofText(kTitle39);
        heroRows[38]["HeroNameEn"] = jet::Value::ofText("Frost and Fire");
        heroRows[39]["HeroName"] = jet::Value::ofText(kRefusedTitle40);
        // Comes last, because the form reads the rows and pictures while it is created.
        open();
    }
    void TearDown() override {
        // Tests point this global at a TForm2 on their own stack, which is gone by now; it is
        // cleared before the base class tears down the rest.
        Form2 = nullptr;
        DataFolderTest::TearDown();
    }

    void open() {
        form = &startForm();
        // The collected messages are printed with the failure, since they tell why the form asked
        // to end.
        EXPECT_FALSE(form->endRequested()) << text(messages.texts.join(u'|'));
        form->show();
    }
    // Tavern 4 holds heroes 37 to 48; hero 37 + k sits at position k + 1.
    void selectHero(int serial) {
        QTest::mouseClick(form->bbtnPubs[3], Qt::LeftButton);
        // Only serials 37 to 48 are valid here, giving the indices 0 to 11.
        QTest::mouseClick(form->imgHeroFaces[serial - 37], Qt::LeftButton);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(objHero.intHeroSN, serial);
    }
    // click() does nothing on a disabled button, which the test of a second save relies on.
    void save() { form->bbtnSave->click(); }

    std::string infoFile(const std::string& title) const {
        return folder() + "/信息保存/" + title + ".txt";
    }
    // The file decoded from GBK, as its lines.
    std::vector<std::string> fileLines(const std::string& title) const {
        const std::string bytes = readBytes(infoFile(title));
        // Checked on the raw bytes, before decoding could hide a mark.
        EXPECT_FALSE(bytes.starts_with("\xEF\xBB\xBF")) << "no byte-order mark";
        return crlfLines(platform::decodeText(bytes));
    }

    // Null until open() runs, and set anew by each call of it.
    TForm1* form = nullptr;
};

TEST_F(MainWindowSidePanels, ExportWritesTheHeroAndDisablesTheButton) {
    selectHero(39);
    ASSERT_TRUE(form->bbtnSave->isEnabled());
    save();

    EXPECT_EQ(form->bbtnSave->caption(), QString::fromUtf8("文件已经保存在-\\信息保存"));
    EXPECT_FALSE(form->bbtnSave->isEnabled());

    const std::vector<std::string> lines = fileLines(kTitle39);
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines[0], "----------O.R.L.M----------");
    EXPECT_EQ(lines[1], "VEXA版本:   Vexa 6.72F");
    // regex_match must cover the whole line, so nothing may stand before or after the date and
    // time.
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")))
        << lines[2];
    EXPECT_EQ(lines[4], std::string(kTitle39) + "\t\tFrost and Fire");
    EXPECT_EQ(lines[5], "HeroTitleCN/39\t\tHeroTitleEn/39");
    // The skill block starts here and runs to the last line: 30 lines, from index 12 to 41.
    EXPECT_EQ(lines[11], "【技能】");
    EXPECT_EQ(lines[12], "Skill1Name/39");
    EXPECT_EQ(lines[41], "Skill4Level3/39");

    // Chinese text is stored in GBK: 【技能】 is A1BE BCBC C4DC A1BF.
    EXPECT_NE(readBytes(infoFile(kTitle39)).find("\xA1\xBE\xBC\xBC\xC4\xDC\xA1\xBF\r\n"),
              std::string::npos);
}

TEST_F(MainWindowSidePanels, ExportIntoTheDocumentsFolderDoesNotNameTheClassicFolder) {
    const std::string documents = folder() + "/Documents/VexaSim";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(documents)));
    // SetUp has already opened a form, so the folder is set first and open() then builds a second
    // form that uses it. The lambda holds its own copy of the path.
    exportFolder = [documents] { return documents; };
    open();
    selectHero(39);
    save();
    // The caption stays general here; the full path goes into the button's hint, checked below.
    EXPECT_EQ(form->bbtnSave->caption(), QString::fromUtf8("文件已保存到文档文件夹"));
    const std::string written = documents + "/信息保存/" + kTitle39 + ".txt";
    EXPECT_TRUE(QFile::exists(QString::fromStdString(written)));
    EXPECT_EQ(text(ui::hintOf(form->bbtnSave)), "已保存到 " + written);
}

TEST_F(MainWindowSidePanels, ExportTakesTheDetailTabAsItIsShown) {
    selectHero(39);
    // What the labels show is what the file says, even a text no hero gives them.
    form->stxtsigh->setCaption(QString::fromUtf8("白天夜晚皆可见"));
    form->stxtMislSped->setCaption(QString::fromUtf8("近战"));
    // The expected values are read from the labels before saving, so the test does not depend on
    // the hero's actual numbers.
    const std::string attack = form->stxtAtak2->caption().toStdString();
    const std::string armour = form->stxtArmr01->caption().toStdString();
    const std::string strength = form->stxtStre2->caption().toStdString();
    // An empty text would let the prefix check below pass without proving much.
    ASSERT_FALSE(attack.empty());
    save();

    const std::vector<std::string> lines = fileLines(kTitle39);
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_TRUE(lines[6].starts_with("初始攻击力: " + attack + "\t\t|初始护甲:" + armour + "\t"))
        << lines[6];
    EXPECT_TRUE(lines[7].starts_with("力量:" + strength + "\t")) << lines[7];
    EXPECT_TRUE(lines[8].ends_with("|白天/夜间视野:白天夜晚皆可见")) << lines[8];
    EXPECT_TRUE(lines[9].ends_with("\t|射速:近战")) << lines[9];
}

TEST_F(MainWindowSidePanels, ExportKeepsItsLinesInTheHiddenBuffer) {
    selectHero(39);
    save();
    const std::vector<std::string> lines = fileLines(kTitle39);
    // The memo separates its lines with \n where the file has CR LF, so both are compared line by
    // line.
    const QStringList buffer = form->memoSave->toPlainText().split(QLatin1Char('\n'));
    // Equal counts also mean that the buffer has no extra empty line at its end, and they keep the
    // indexes below in range.
    ASSERT_EQ(buffer.size(), static_cast<qsizetype>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(buffer[static_cast<qsizetype>(i)].toStdString(), lines[i]);
    }
}

TEST_F(MainWindowSidePanels, VersionLineComesFromTheAboutMenu) {
    // The line is the fixed prefix followed directly by the menu text. The spaces in the default
    // line belong to the menu text, so none appear here.
    form->pop1no2->setText(QStringLiteral("6.73"));
    selectHero(39);
    save();
    EXPECT_EQ(fileLines(kTitle39).at(1), "VEXA版本:6.73");
}

TEST_F(MainWindowSidePanels, DisabledButtonDoesNotExportAgain) {
    selectHero(39);
    save();
    // Stands in for the exported file; if the second click exported again, this text would be
    // overwritten.
    writeBytes(infoFile(kTitle39), "changed since");
    save();
    EXPECT_EQ(readBytes(infoFile(kTitle39)), "changed since");
}

TEST_F(MainWindowSidePanels, ReselectingRearmsAndTheNextExportReplacesTheFile) {
    selectHero(39);
    save();
    // A longer file in its place: the next export must leave nothing of it.
    writeBytes(infoFile(kTitle39), std::string(20000, 'x') + "\r\n");

    // Choosing the same hero again is enough to enable the button; no other hero has to come
    // between.
    selectHero(39);
    EXPECT_TRUE(form->bbtnSave->isEnabled());
    EXPECT_EQ(form->bbtnSave->caption(), QString::fromUtf8("保存信息"));
    save();

    const std::vector<std::string> lines = fileLines(kTitle39);
    // With leftovers of the 20000 characters the count would be higher, or the last line would
    // lack its CR LF.
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines[0], "----------O.R.L.M----------");
    EXPECT_EQ(lines[41], "Skill4Level3/39");
}

TEST_F(MainWindowSidePanels, RefusedTitleFailsAndWritesNothing) {
    selectHero(40);
    save();
    EXPECT_EQ(form->bbtnSave->caption(), QString::fromUtf8("保存失败"));
    // A failed export uses up the button just as a successful one does, until a hero is selected
    // again.
    EXPECT_FALSE(form->bbtnSave->isEnabled());
    // No file anywhere: not under the info folder, not where the slash would lead.
    QDirIterator files(QString::fromStdString(folder()), {QStringLiteral("*.txt")}, QDir::Files,
                       QDirIterator::Subdirectories);
    // This holds only while the fixture itself writes no .txt file. The streamed next() is
    // evaluated only if the check fails, when there is a file to name.
    EXPECT_FALSE(files.hasNext()) << text(files.next());
}

TEST_F(MainWindowSidePanels, SkillListButtonShowsTheWindowWithoutBlocking) {
    TForm2 skillList(TForm2::Options{folder()});
    // The button opens the window through this global, so it must be set before the click.
    Form2 = &skillList;
    // Must exist before the spell picture is clicked, as that click brings its text into the memo.
    writeBytes(folder() + "/Data/Image/Hero/39/2.txt", "wall of ice");

    selectHero(39);
    ASSERT_FALSE(form->bbtnInvoke->isHidden());
    ASSERT_FALSE(skillList.isVisible());
    form->bbtnInvoke->click();
    EXPECT_TRUE(skillList.isVisible());
    EXPECT_FALSE(skillList.isModal());
    // click() has returned with the window still open and no modal widget active, so the main
    // window stays usable.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(form->isEnabled());

    QTest::mouseClick(skillList.spellImages[5], Qt::LeftButton);  // Image7, spell 2
    skillList.close();
    EXPECT_FALSE(skillList.isVisible());
    // Closing hid the window without destroying it; the same object comes back and shows the text
    // of spell 2.
    form->bbtnInvoke->click();
    EXPECT_TRUE(skillList.isVisible());
    EXPECT_EQ(skillList.Memo1->toPlainText(), QStringLiteral("wall of ice"));
}

TEST_F(MainWindowSidePanels, ClosingTheMainWindowEndsTheProgramWithTheSkillListOpen) {
    TForm2 skillList(TForm2::Options{folder()});
    Form2 = &skillList;
    selectHero(39);
    form->bbtnInvoke->click();
    ASSERT_TRUE(skillList.isVisible());

    // The event loop ends by itself once the main window closes; the guard timer
    // only stops a loop that would otherwise run on.
    QTimer guard;
    guard.setSingleShot(true);
    // The exit code 99 tells a loop stopped by the guard from one that ended by itself with 0.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    // The close is queued so that it happens inside exec(); ending the loop before it has started
    // would have no effect.
    QTimer::singleShot(0, form, [this] { form->close(); });
    const int code = QApplication::exec();
    // Keeps the guard from firing later, once its five seconds are over.
    guard.stop();
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
