/*
 * Runs the build-data command: it reads the arguments, creates the Data folder under the output
 * directory, builds the database from the two CSV files, draws the pictures from the same files
 * and copies the Image folder over them. The steps share nothing but paths, and their order
 * matters where a later one replaces files of an earlier one. Failures inside the steps travel as
 * exceptions to runBuildData, which turns them into an exit code.
 */
#include "tools/vexadata/BuildData.h"

#include <QImage>
#include <QString>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>

#include "tools/artwork/DataPictures.h"
#include "tools/artwork/GuiSession.h"
#include "tools/vexadata/BuildDb.h"
#include "tools/vexadata/Csv.h"

namespace vexadata {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: vexadata build-data --from DIR --out DIR [--contact-sheet FILE.png]\n";

// Copies every file under `from` to the same place under `to`, byte for byte.
void copyTree(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else if (entry.is_regular_file()) {
            // The walk does not yield the root itself, so for files directly under it this is what
            // creates the target folder.
            fs::create_directories(target.parent_path());
            // Without the overwrite option copy_file would fail on a picture that has already been
            // drawn.
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
        }
    }
}

// The CSV file as a plain table of texts for the picture generator.
artwork::TextTable textTable(const fs::path& csv) {
    const std::vector<vexadata::CsvRecord> records = vexadata::readCsvFile(csv.string());
    artwork::TextTable table;
    for (std::size_t r = 0; r < records.size(); ++r) {
        std::vector<std::string> texts;
        for (const vexadata::CsvCell& cell : records[r].cells) {
            texts.push_back(cell.text);
        }
        // The first record becomes the header and sets the cell count that every later row must
        // match.
        if (r == 0) {
            table.header = std::move(texts);
        } else if (texts.size() != table.header.size()) {
            // Names the file and the record's own line, so the message points at the row to
            // correct.
            throw vexadata::CsvError(csv.string() + ":" + std::to_string(records[r].line) +
                                     ": the row has " + std::to_string(texts.size()) +
                                     " cells, the header " + std::to_string(table.header.size()));
        } else {
            table.rows.push_back(std::move(texts));
        }
    }
    return table;
}

QString qtPath(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// Portraits, skill icons, figures, item icons and the interface icons, drawn from
// the rows of the two tables.
void drawPictures(const fs::path& from, const fs::path& data,
                  const std::optional<fs::path>& contactSheet) {
    // Declared first, so the session exists before any drawing starts and is destroyed after the
    // looks made below.
    artwork::GuiSession gui;
    const auto heroes = artwork::heroLooks(textTable(from / "heroes.csv"));
    const auto items = artwork::itemLooks(textTable(from / "items.csv"));
    artwork::writeDataPictures(heroes, items, qtPath(data));
    if (contactSheet) {
        fs::create_directories(contactSheet->parent_path());
        // save reports failure only through its result, so it is turned into an exception here to
        // make the command fail.
        if (!artwork::dataContactSheet(heroes, items).save(qtPath(*contactSheet))) {
            throw std::runtime_error("cannot write " + contactSheet->string());
        }
    }
}

}  // namespace

// Returns 0 on success, 1 when a step of the build throws and 2 for wrong usage. An option given
// twice keeps its last value.
int runBuildData(const std::vector<std::string>& args) {
    std::optional<fs::path> from;
    std::optional<fs::path> out;
    std::optional<fs::path> contactSheet;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option standing last without a value fails this test and ends in the usage message,
        // as an unknown argument does.
        if (args[i] == "--from" && i + 1 < args.size()) {
            from = args[++i];
        } else if (args[i] == "--out" && i + 1 < args.size()) {
            out = args[++i];
        } else if (args[i] == "--contact-sheet" && i + 1 < args.size()) {
            contactSheet = args[++i];
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    // Only the contact sheet is optional; this check is also what makes dereferencing both paths
    // below valid.
    if (!from || !out) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        const fs::path data = *out / "Data";
        // Made before the database is built, since that file goes into this folder. An existing
        // folder is no error.
        fs::create_directories(data);
        vexadata::buildDatabaseFromCsv((*from / "heroes.csv").string(),
                                       (*from / "items.csv").string(),
                                       (data / "hsdata.mdb").string(), true);
        drawPictures(*from, data, contactSheet);
        // Files of the sample data set (the spell texts, any hand-made picture) come
        // last, so they replace a drawn picture of the same name.
        if (fs::is_directory(*from / "Image")) {
            copyTree(*from / "Image", data / "Image");
        }
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
        std::cerr << "vexadata build-data: " << data.string() << " built in " << ms << " ms\n";
    } catch (const std::exception& e) {
        // Files written before the failure stay in place; nothing is rolled back.
        std::cerr << "vexadata build-data: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace vexadata
