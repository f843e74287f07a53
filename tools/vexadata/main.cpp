// vexadata: builds the program's Data folder from editable CSV files and pictures, and
// dumps an existing data store back to CSV, so the game data can be edited without Access.
#include <iostream>
#include <string>
#include <vector>

#include "tools/vexadata/BuildData.h"
#include "tools/vexadata/BuildDb.h"
#include "tools/vexadata/Dump.h"

namespace {

void usage() {
    std::cerr << "usage:\n"
                 "  vexadata build-db --heroes HEROES.csv --items ITEMS.csv --out FILE"
                 " [--no-password]\n"
                 "  vexadata build-data --from DIR --out DIR\n"
                 "  vexadata dump FILE OUTDIR\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        usage();
        return 2;
    }
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "build-db") {
        return vexadata::runBuildDb(args);
    }
    if (command == "build-data") {
        return runBuildData(args);
    }
    if (command == "dump") {
        return vexadata::runDump(args);
    }
    usage();
    return 2;
}
