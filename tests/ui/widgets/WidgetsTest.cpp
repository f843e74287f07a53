// The small controls the windows are made of.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <string>
#include <vector>

#include "tests/support/HostileFiles.h"
#include "tools/artwork/GifWriter.h"
#include "ui/MessageSink.h"
#include "ui/widgets/ChangeEdit.h"
#include "ui/widgets/ControlProps.h"
#include "ui/widgets/MultiLineButton.h"
#include "ui/widgets/PictureBox.h"

// Drives single controls without the windows around them: it sets text, hints and pictures or
// sends simulated keys and clicks, then checks the properties and signals that result. The picture
// tests share a fixture that writes real image files to a temporary directory, so loading and
// decoding run on actual files. The remaining tests create everything they need themselves. The
// message box test works from a timer, because showMessage does not return until the box is
// closed.
TEST(ChangeEditTest, FiresForProgramChangesOnlyWhenTheTextDiffers) {
    ui::ChangeEdit edit;
    int runs = 0;
    QObject::connect(&edit, &ui::ChangeEdit::changed, [&runs] { ++runs; });
    edit.setText(QStringLiteral("5"));
    // Setting the text it already holds must stay silent, so the count after both calls is 1, from
    // the step from empty to "5".
    edit.setText(QStringLiteral("5"));
    EXPECT_EQ(runs, 1);
    edit.setText(QStringLiteral("6"));
    EXPECT_EQ(runs, 2);
}

TEST(ChangeEditTest, NestedRunFinishesBeforeTheOuterRunGoesOn) {
    ui::ChangeEdit edit;
    QStringList trace;
    QObject::connect(&edit, &ui::ChangeEdit::changed, [&](QObject* sender) {
        auto* self = qobject_cast<ui::ChangeEdit*>(sender);
        trace << QStringLiteral("enter ") + self->text();
        if (self->text().isEmpty()) {
            // This fires changed again from inside its own handler. The nesting ends after one
            // level because "0" is not empty, so the inner run sets nothing.
            self->setText(QStringLiteral("0"));
        }
        trace << QStringLiteral("leave ") + self->text();
    });
    edit.setText(QStringLiteral("12"));
    // Setting "12" already ran the handler once. Clearing the trace leaves only the runs caused by
    // the two key presses.
    trace.clear();
    QTest::keyClick(&edit, Qt::Key_Backspace);  // "1"
    QTest::keyClick(&edit, Qt::Key_Backspace);  // "" -> "0"
    // The second Backspace enters with an empty text, and the whole run for "0" appears before the
    // outer run leaves. The outer run then reads "0" too, because it asks for the text again. A
    // queued signal would put the outer leave before "enter 0".
    const QStringList expected = {QStringLiteral("enter 1"), QStringLiteral("leave 1"),
                                  QStringLiteral("enter "),  QStringLiteral("enter 0"),
                                  QStringLiteral("leave 0"), QStringLiteral("leave 0")};
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(edit.text(), QStringLiteral("0"));
}

TEST(ChangeEditTest, LeftClickReportsItself) {
    ui::ChangeEdit edit;
    edit.resize(40, 17);
    QObject* clicked = nullptr;
    QObject::connect(&edit, &ui::ChangeEdit::clickedBy, [&clicked](QObject* s) { clicked = s; });
    // The right button goes first, while the pointer is still null, so a report from it could not
    // be hidden by the left click.
    QTest::mouseClick(&edit, Qt::RightButton);
    EXPECT_EQ(clicked, nullptr);
    QTest::mouseClick(&edit, Qt::LeftButton);
    EXPECT_EQ(clicked, &edit);
}

TEST(ControlPropsTest, HintIsKeptWhileItsTooltipIsOff) {
    QWidget control;
    ui::setHint(&control, QStringLiteral("first\rsecond"));
    EXPECT_EQ(control.toolTip(), QStringLiteral("first\nsecond"));
    // Only the tooltip is emptied. The hint is stored apart from it, with its original CR, so
    // switching the tooltip on again can rebuild it.
    ui::setShowHint(&control, false);
    EXPECT_EQ(control.toolTip(), QString());
    EXPECT_EQ(ui::hintOf(&control), QStringLiteral("first\rsecond"));
    ui::setShowHint(&control, true);
    EXPECT_EQ(control.toolTip(), QStringLiteral("first\nsecond"));
}

TEST(ControlPropsTest, TooltipShowsTheHintAsPlainText) {
    struct Case {
        const char* hint;
        const char* shown;
    };
    // Markup and entities in a hint must appear letter for letter: "&lt;" has to show as those
    // four characters, not as a less-than sign.
    const Case cases[] = {
        {"<b>Blade</b>\rsecond line", "<b>Blade</b>\nsecond line"},
        {"a &lt; b\r  two spaces", "a &lt; b\n  two spaces"},
        {"<br>", "<br>"},
        {"plain\r<b>tag on the second line</b>", "plain\n<b>tag on the second line</b>"},
        {"1 < 2 > 0", "1 < 2 > 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        QWidget control;
        ui::setHint(&control, QString::fromUtf8(c.hint));
        const QString tip = control.toolTip();
        QTextDocument shown;
        // Reads the tip the way Qt shows tooltips: as HTML if it looks like rich text, as plain
        // text otherwise. The test therefore accepts either form, as long as the visible text is
        // right.
        if (Qt::mightBeRichText(tip)) {
            shown.setHtml(tip);
        } else {
            shown.setPlainText(tip);
        }
        // A line break from HTML is U+2028 inside a document. Mapping it to a newline lets both
        // branches be compared with the same expected text.
        EXPECT_EQ(shown.toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n')),
                  QString::fromUtf8(c.shown));
    }
}

TEST(ControlPropsTest, TagDefaultsToZeroAndHoldsNegatives) {
    QObject control;
    // An object without a tag reads as 0, so tagOf cannot tell a missing tag from one set to 0.
    EXPECT_EQ(ui::tagOf(&control), 0);
    ui::setTag(&control, -1);
    EXPECT_EQ(ui::tagOf(&control), -1);
}

TEST(MultiLineButtonTest, CaptionKeepsItsLineBreaksAndClickNamesTheButton) {
    ui::MultiLineButton button;
    button.resize(56, 60);
    // The caption is returned with its CR untouched, while the accessible name gets a newline in
    // its place.
    button.setCaption(QStringLiteral("A\rB"));
    EXPECT_EQ(button.caption(), QStringLiteral("A\rB"));
    EXPECT_EQ(button.accessibleName(), QStringLiteral("A\nB"));
    QObject* sender = nullptr;
    QObject::connect(&button, &ui::MultiLineButton::clickedBy,
                     [&sender](QObject* s) { sender = s; });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(sender, &button);
}

// googletest builds a new fixture for each test, so every picture test has its own directory,
// which is deleted with its files when the test ends.
class PictureBoxTest : public ::testing::Test {
  protected:
    // The format is given apart from the name, which lets a test store PNG data under a .jpg name.
    // A failed save is recorded as a failure, but the path is still returned and the test goes on.
    QString write(const char* name, const char* format, QSize size = QSize(4, 3)) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(PictureBoxTest, FailedLoadKeepsThePreviousPicture) {
    ui::PictureBox box;
    const QString good = write("good.jpg", "JPEG");
    box.loadFromFile(good);
    EXPECT_EQ(box.sourcePath(), good);
    EXPECT_THROW(box.loadFromFile(dir.filePath(QStringLiteral("missing.jpg"))), ui::PictureError);
    // A PNG under a JPEG name is damaged for the program.
    const QString wrongKind = write("wrong.jpg", "PNG");
    EXPECT_THROW(box.loadFromFile(wrongKind), ui::PictureError);
    EXPECT_THROW(box.loadFromFile(dir.filePath(QStringLiteral("missing.gif"))), ui::PictureError);
    EXPECT_EQ(box.sourcePath(), good);
    EXPECT_TRUE(box.hasPicture());
}

TEST_F(PictureBoxTest, ABuiltInPictureIsThePictureOfItsFileWhereverItIsUsed) {
    QImage pattern(30, 20, QImage::Format_RGB32);
    for (int y = 0; y < pattern.height(); ++y) {
        for (int x = 0; x < pattern.width(); ++x) {
            // Red follows the column and green the row, peaking at 8 * 29 = 232 and 12 * 19 = 228,
            // so nothing overflows a byte. Unlike a plain fill, this shows a picture that is
            // shifted or flipped.
            pattern.setPixel(x, y, qRgb(8 * x, 12 * y, 100));
        }
    }
    const QString builtIn = dir.filePath(QStringLiteral("built-in.jpg"));
    ASSERT_TRUE(pattern.save(builtIn, "JPEG"));
    // The reference is decoded from the saved file and not taken from pattern, because JPEG is
    // lossy and the pixels differ after saving.
    const QImage expected = QPixmap(builtIn).toImage();

    ui::PictureBox sized;
    sized.setAutoSize(true);
    sized.setBuiltInPicture(builtIn);
    // Before anything draws it, the box has its picture and its size.
    EXPECT_TRUE(sized.hasPicture());
    EXPECT_EQ(sized.size(), QSize(30, 20));
    // A built-in picture leaves the source path empty; the path names files read by loadFromFile.
    EXPECT_EQ(sized.sourcePath(), QString());
    // A copy takes the same picture.
    ui::PictureBox copy;
    // The copy is made before currentPicture is called on the original, so it must also work from
    // a picture nobody has asked for yet.
    copy.assignPicture(sized);
    EXPECT_TRUE(copy.hasPicture());
    EXPECT_EQ(copy.currentPicture().toImage(), expected);
    EXPECT_EQ(sized.currentPicture().toImage(), expected);
    // Drawn, it is the file's picture stretched to the box, as setPicture's.
    ui::PictureBox drawn, reference;
    for (ui::PictureBox* box : {&drawn, &reference}) {
        // A square box distorts the 30 by 20 picture, so the comparison covers the stretching as
        // well as the decoding.
        box->resize(49, 49);
    }
    drawn.setBuiltInPicture(builtIn);
    reference.setPicture(QPixmap(builtIn));
    EXPECT_EQ(drawn.grab().toImage(), reference.grab().toImage());

    // A failed load keeps the built-in picture; a load replaces it.
    ui::PictureBox box;
    box.setBuiltInPicture(builtIn);
    EXPECT_THROW(box.loadFromFile(dir.filePath(QStringLiteral("missing.jpg"))), ui::PictureError);
    EXPECT_EQ(box.currentPicture().toImage(), expected);
    box.setBuiltInPicture(builtIn);
    const QString loaded = write("loaded.jpg", "JPEG");
    box.loadFromFile(loaded);
    EXPECT_EQ(box.sourcePath(), loaded);
    EXPECT_EQ(box.currentPicture().size(), QSize(4, 3));
}

TEST_F(PictureBoxTest, AutoSizeFollowsThePictureAndStretchKeepsTheBox) {
    ui::PictureBox stretched;
    stretched.resize(49, 49);
    stretched.loadFromFile(write("a.jpg", "JPEG"));
    EXPECT_EQ(stretched.size(), QSize(49, 49));
    ui::PictureBox sized;
    sized.setAutoSize(true);
    sized.loadFromFile(write("b.jpg", "JPEG"));
    EXPECT_EQ(sized.size(), QSize(4, 3));
}

TEST_F(PictureBoxTest, AnythingButAnOrdinaryFileIsAPictureFailure) {
    ui::PictureBox box;
    const QString good = write("good.jpg", "JPEG");
    box.loadFromFile(good);
    int n = 0;
    for (const test_support::HostileCase& c : test_support::kHostileCases) {
        SCOPED_TRACE(c.name);
        for (const char* extension : {".jpg", ".gif"}) {
            // The counter gives each case and extension a fresh name, hostile1.jpg, hostile2.gif
            // and so on, so nothing left by one round is in the way of the next.
            const QString path =
                dir.filePath(QStringLiteral("hostile%1%2").arg(++n).arg(QLatin1String(extension)));
            test_support::makeHostile(path.toStdString(), c.kind);
            EXPECT_THROW(box.loadFromFile(path), ui::PictureError);
        }
    }
    EXPECT_EQ(box.sourcePath(), good);
}

TEST_F(PictureBoxTest, APictureIsDecodedAtTheSizeOfItsBox) {
    ui::PictureBox box;
    box.resize(20, 10);
    box.loadFromFile(write("large.jpg", "JPEG", QSize(200, 40)));
    // Both sides are reduced to the box and the proportions are not kept: 200 by 40 becomes 20 by
    // 10.
    EXPECT_EQ(box.currentPicture().size(), QSize(20, 10));
    // A smaller picture keeps its own size; drawing stretches it.
    box.loadFromFile(write("small.jpg", "JPEG", QSize(8, 40)));
    // Each side is limited on its own. The width 8 is below 20 and stays, while the height 40 is
    // cut to 10.
    EXPECT_EQ(box.currentPicture().size(), QSize(8, 10));
}

TEST_F(PictureBoxTest, AnAnimationIsDecodedAtTheSizeOfItsBox) {
    std::vector<QImage> frames;
    for (const Qt::GlobalColor colour : {Qt::red, Qt::green}) {
        QImage frame(160, 160, QImage::Format_RGB32);
        frame.fill(colour);
        frames.push_back(frame);
    }
    const QString path = dir.filePath(QStringLiteral("figure.gif"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(artwork::encodeAnimatedGif(frames, 10));
    // Closing writes out what QFile still buffers, so that the box finds the complete animation on
    // disk.
    file.close();
    ui::PictureBox box;
    box.resize(40, 30);
    box.loadFromFile(path);
    EXPECT_TRUE(box.isAnimated());
    EXPECT_EQ(box.currentPicture().size(), QSize(40, 30));
    // A copy plays from the same bytes at the size of its own box.
    ui::PictureBox copy;
    // The size is set before the picture is assigned, so that the copy has its own 16 by 16 box to
    // decode for rather than the 40 by 30 of the original.
    copy.resize(16, 16);
    copy.assignPicture(box);
    EXPECT_EQ(copy.currentPicture().size(), QSize(16, 16));
    EXPECT_EQ(copy.sourcePath(), path);
}

TEST_F(PictureBoxTest, APictureFarLargerThanItsBoxIsRefusedAsTooLarge) {
    ui::PictureBox box;
    box.resize(10, 10);
    // The limit itself is still allowed: a width of exactly 10 * kMaxPictureScale loads, and one
    // pixel more is refused below. The height equals the box, so the width alone decides.
    const QString fits = write("fits.jpg", "JPEG", QSize(10 * ui::kMaxPictureScale, 10));
    box.loadFromFile(fits);
    const QString wide = write("wide.jpg", "JPEG", QSize(10 * ui::kMaxPictureScale + 1, 10));
    // A try block is used in place of EXPECT_THROW because the message is examined too: it must
    // name the file and say that it is too large.
    try {
        box.loadFromFile(wide);
        ADD_FAILURE() << "a picture 17 times its box was shown";
    } catch (const ui::PictureError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(wide.toStdString()), std::string::npos) << message;
        EXPECT_NE(message.find("too large"), std::string::npos) << message;
    }
    EXPECT_EQ(box.sourcePath(), fits);
}

TEST_F(PictureBoxTest, ClickOnlyForALeftButtonReleasedInside) {
    ui::PictureBox box;
    box.resize(20, 20);
    int clicks = 0;
    QObject::connect(&box, &ui::PictureBox::clicked, [&clicks] { ++clicks; });
    QTest::mouseClick(&box, Qt::RightButton);
    EXPECT_EQ(clicks, 0);
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 5));
    // The release at (30, 30) is outside the 20 by 20 box, so a press can be called off by moving
    // away before letting go.
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(MessageBoxSinkTest, ShowsTheTitleAndPlainTextLinesWithOneButton) {
    QString title;
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    int buttons = 0;
    // The timer is set before showMessage and fires in the event loop that the modal box runs, at
    // which point the box is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        shown = box->text();
        format = box->textFormat();
        buttons = static_cast<int>(box->buttons().size());
        // Closing the box lets showMessage return. The values are copied to locals first, so the
        // checks below do not depend on the box still existing.
        box->accept();
    });
    ui::MessageBoxSink sink;
    sink.showMessage(nullptr, QStringLiteral("title"), QStringLiteral("<b>first</b>\rsecond"));
    EXPECT_EQ(title, QStringLiteral("title"));
    EXPECT_EQ(shown, QStringLiteral("<b>first</b>\nsecond"));
    // The variable started as AutoText, so this holds only if the box was really read and set to
    // plain text, which keeps the tags visible.
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(buttons, 1);
}
