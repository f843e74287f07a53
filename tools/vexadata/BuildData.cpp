#include "tools/vexadata/BuildData.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "tools/vexadata/BuildDb.h"

namespace fs = std::filesystem;

namespace {

// Copies every file under `from` to the same place under `to`, byte for byte.
void copyTree(const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else if (entry.is_regular_file()) {
            fs::create_directories(target.parent_path());
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
        }
    }
}

}  // namespace

int runBuildData(const std::vector<std::string>& args) {
    std::optional<fs::path> from;
    std::optional<fs::path> out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--from" && i + 1 < args.size()) {
            from = args[++i];
        } else if (args[i] == "--out" && i + 1 < args.size()) {
            out = args[++i];
        } else {
            std::cerr << "usage: vexadata build-data --from DIR --out DIR\n";
            return 2;
        }
    }
    if (!from || !out) {
        std::cerr << "usage: vexadata build-data --from DIR --out DIR\n";
        return 2;
    }
    try {
        const fs::path data = *out / "Data";
        fs::create_directories(data);
        vexadata::buildDatabaseFromCsv((*from / "heroes.csv").string(),
                                       (*from / "items.csv").string(),
                                       (data / "hsdata.mdb").string(), true);
        if (fs::is_directory(*from / "Image"))
            copyTree(*from / "Image", data / "Image");
    } catch (const std::exception& e) {
        std::cerr << "vexadata build-data: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
