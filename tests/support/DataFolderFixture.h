#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QString>
#include <QTemporaryDir>

#include "platform/jet/Table.h"
#include "ui/Form1.h"
#include "ui/MessageSink.h"

// A data folder made by the test: the two tables held in memory, and the picture
// files under Data/Image written on demand. Every test starts from fresh records.
class DataFolderTest : public ::testing::Test {
  protected:
    using Row = std::map<std::string, jet::Value>;

    void SetUp() override;
    void TearDown() override;

    // Hero rows 1 to 144: every one available, intelligence taverns 1-4, agility
    // 5-8, strength 9-12; texts are "<column>/<serial>".
    static Row heroRow(int serial);
    // Item rows 1 to 144, all available, priced 100 + serial, each adding one point
    // of strength.
    static Row itemRow(int serial);

    // Writes every picture the program can ask for: all heroes, items and icons.
    void writeAllPictures();
    // A small JPEG (or, for ".gif", a two-frame animation) at a relative path.
    void writePicture(const std::string& relative);
    void writeFile(const std::string& relative, const QByteArray& bytes);
    void removeFile(const std::string& relative);

    // Builds the tables from heroRows/itemRows and a window on this folder.
    TForm1& makeForm(std::optional<std::uint32_t> seed = 1u);
    // makeForm, then its creation handler.
    TForm1& startForm(std::optional<std::uint32_t> seed = 1u);

    std::string folder() const { return dir_.path().toStdString(); }

    std::vector<Row> heroRows;
    std::vector<Row> itemRows;
    ui::RecordingMessageSink messages;
    // When set, replaces the in-memory tables with this opener.
    TForm1::DataStoreOpener opener;
    // When set, the folder the hero info files go to, as the start-up gives it.
    std::function<std::string()> exportFolder;

  private:
    QTemporaryDir dir_;
    jet::Table heroes_;
    jet::Table items_;
    std::unique_ptr<jet::Cursor> heroCursor_;
    std::unique_ptr<jet::Cursor> itemCursor_;
    std::unique_ptr<TForm1> form_;
};

// The texts a test reads from the window, as UTF-8.
std::string text(const QString& value);
