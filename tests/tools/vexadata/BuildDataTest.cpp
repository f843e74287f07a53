// `vexadata build-data` on a small data set made here: the drawn pictures, the
// sample files that replace them, and the contact sheet.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <fstream>

#include "tests/support/SampleTables.h"
#include "tools/vexadata/BuildData.h"
#include "tools/vexadata/Csv.h"

namespace {

// The header and the first `rows` records of a sample CSV file, written to `path`.
void writeHead(const std::string& sampleFile, size_t rows, const std::string& path) {
    // The quoting flag is kept for each cell and goes back through csvField, so an empty text
    // written as "" does not turn into a bare empty cell, which the table reader takes as NULL.
    const auto records = vexadata::readCsvFile(test_support::sampleDir() + "/" + sampleFile);
    std::ofstream out(path, std::ios::binary);
    // Record 0 is the header, hence r <= rows: with rows = 2 the records 0, 1 and 2 are copied. A
    // shorter sample file ends the loop early instead of failing.
    for (size_t r = 0; r <= rows && r < records.size(); ++r) {
        const auto& cells = records[r].cells;
        for (size_t c = 0; c < cells.size(); ++c) {
            out << (c == 0 ? "" : ",") << vexadata::csvField(cells[c].text, cells[c].quoted);
        }
        out << "\n";
    }
}

TEST(BuildData, DrawsThePicturesAndLetsSampleFilesReplaceThem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string from = dir.filePath(QStringLiteral("sample")).toStdString();
    const std::string out = dir.filePath(QStringLiteral("out")).toStdString();
    // Neither std::ofstream nor QImage::save creates folders, so the whole path has to exist
    // before the two tables and the picture are written.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(from + "/Image/Hero/2")));
    writeHead("heroes.csv", 2, from + "/heroes.csv");
    writeHead("items.csv", 3, from + "/items.csv");
    // The odd size is the marker: drawn portraits are 64x64, so 10x12 in the output can come only
    // from this file.
    QImage handMade(10, 12, QImage::Format_RGB32);
    handMade.fill(Qt::red);
    ASSERT_TRUE(handMade.save(QString::fromStdString(from + "/Image/Hero/2/1.jpg"), "JPG"));

    const std::string sheet = out + "/sheet.png";
    ASSERT_EQ(vexadata::runBuildData({"--from", from, "--out", out, "--contact-sheet", sheet}), 0);

    const std::string data = out + "/Data/";
    // A missing or unreadable picture loads as a null QImage of size 0x0, so the size check also
    // proves that the file exists.
    EXPECT_EQ(QImage(QString::fromStdString(data + "Image/Hero/1/1.jpg")).size(), QSize(64, 64));
    EXPECT_EQ(QImage(QString::fromStdString(data + "Image/Hero/2/1.jpg")).size(), QSize(10, 12))
        << "the hand-made portrait of the sample must win over the drawn one";
    // The sample folder for hero 2 holds just 1.jpg, so its other pictures must still be drawn:
    // replacement goes file by file, not folder by folder.
    EXPECT_EQ(QImage(QString::fromStdString(data + "Image/Hero/2/3.jpg")).size(), QSize(64, 64));
    EXPECT_FALSE(QImage(QString::fromStdString(data + "Image/Item/3.jpg")).isNull());
    EXPECT_TRUE(QImage(QString::fromStdString(data + "Image/Item/4.jpg")).isNull())
        << "only the items of the table are drawn";
    EXPECT_TRUE(QFileInfo(QString::fromStdString(data + "hsdata.mdb")).isFile());
    EXPECT_FALSE(QImage(QString::fromStdString(sheet)).isNull());
}

TEST(BuildData, AnUnwritableContactSheetFails) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string from = dir.filePath(QStringLiteral("sample")).toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(from)));
    writeHead("heroes.csv", 1, from + "/heroes.csv");
    writeHead("items.csv", 1, from + "/items.csv");
    // The contact sheet's folder is taken by a file.
    const std::string blocker = dir.filePath(QStringLiteral("blocker")).toStdString();
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // command runs.
    std::ofstream(blocker) << "x";
    // A path below a regular file cannot be created whatever the user's permissions, so this fails
    // even when the tests run as root.
    EXPECT_EQ(vexadata::runBuildData({"--from", from, "--out",
                                      dir.filePath(QStringLiteral("out")).toStdString(),
                                      "--contact-sheet", blocker + "/sheet.png"}),
              1);
}

}  // namespace
