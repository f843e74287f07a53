// vexadata: builds the program's Data folder from editable CSV files and pictures, and
// dumps an existing data store back to CSV, so the game data can be edited without
// Access; and computes builds without windows: the growth table of a build code
// (stats) and the best builds for a goal (optimize).
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "tools/vexadata/BuildData.h"
#include "tools/vexadata/BuildDb.h"
#include "tools/vexadata/Dump.h"
#include "tools/vexadata/ExportWeb.h"
#include "tools/vexadata/Optimize.h"
#include "tools/vexadata/Stats.h"

namespace {

#ifndef VEXA_VERSION
#error "VEXA_VERSION names the program's version"
#endif

const char* const kUsage =
    "usage:\n"
    "  vexadata build-db --heroes HEROES.csv --items ITEMS.csv --out FILE"
    " [--no-password]\n"
    "  vexadata build-data --from DIR --out DIR [--contact-sheet FILE.png]\n"
    "  vexadata dump FILE OUTDIR\n"
    "  vexadata export-web [--data DIR] --out DIR\n"
    "  vexadata stats [--data DIR] --build CODE [--levels 1-25] [--format csv|json]\n"
    "  vexadata optimize [--data DIR] --hero N --level L --goal FIGURE [options]\n"
    "  vexadata --help | --version\n";

const char* const kHelp =
    "\n"
    "Builds VexaSim's Data folder from editable CSV files and pictures, dumps a data\n"
    "store back to CSV, and computes builds on a Data folder without windows.\n"
    "\n"
    "  build-db    the data store (Access, Jet 4) from the hero and item tables\n"
    "  build-data  a complete DIR/Data: data store, pictures, spell texts\n"
    "  dump        every table of a data store as OUTDIR/TABLE.csv\n"
    "  export-web  the tables as JSON and the pictures, for the web edition's page\n"
    "  stats       the growth table (levels 1 to 25) of a build code, as CSV or JSON\n"
    "  optimize    the best builds of up to six items for a goal and a budget\n"
    "\n"
    "The environment variable VEXA_DB_PASSWORD replaces the built-in password.\n";

void usage() {
    std::cerr << kUsage;
}

}  // namespace

int main(int argc, char** argv) {
    // A write beyond the file-size limit (ulimit -f) fails with its reason, and its
    // temporary file is removed, instead of the signal ending the program mid-write.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc < 2) {
        usage();
        return 2;
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h") {
        std::cout << kUsage << kHelp;
        return 0;
    }
    if (command == "--version") {
        std::cout << "vexadata " << VEXA_VERSION << '\n';
        return 0;
    }
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "build-db") {
        return vexadata::runBuildDb(args);
    }
    if (command == "build-data") {
        return vexadata::runBuildData(args);
    }
    if (command == "dump") {
        return vexadata::runDump(args);
    }
    if (command == "export-web") {
        return vexadata::runExportWeb(args);
    }
    if (command == "stats") {
        return vexadata::runStats(args);
    }
    if (command == "optimize") {
        return vexadata::runOptimize(args);
    }
    usage();
    return 2;
}
