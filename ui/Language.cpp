/*
 * Switches the interface between the Chinese texts as written and the English catalogue, and keeps
 * the choice in a settings file. useInterfaceLanguage hands one shared catalogue both to Qt and,
 * through translateWithCatalogue, to the display library, so the two speak the same language.
 * rememberLanguage writes the `language=` line that rememberedLanguage looks for.
 */
#include "ui/Language.h"

#include <filesystem>
#include <sstream>

#include <QCoreApplication>
#include <QTranslator>

#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/FileLimits.h"
#include "platform/RegularFile.h"

// The catalogue lives in this static library; Q_INIT_RESOURCE must stand outside
// any namespace.
static void initTranslationResources() {
    // Without this reference the linker may drop the resource from the static library, and the
    // catalogue's `:/` path would not be found.
    Q_INIT_RESOURCE(vexa_translations);
}

namespace ui {

namespace {

std::string translateWithCatalogue(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

QTranslator& englishCatalogue() {
    // One object for the whole run: Qt keeps only a pointer to an installed translator, and
    // removal needs that same pointer.
    static QTranslator catalogue;
    return catalogue;
}

}  // namespace

void useInterfaceLanguage(display::Language language) {
    QTranslator& catalogue = englishCatalogue();
    // Removed first in either case, so choosing English twice does not install the catalogue
    // twice.
    QCoreApplication::removeTranslator(&catalogue);
    if (language == display::Language::English) {
        initTranslationResources();
        // Loaded once; later switches to English reuse it, and a failed load is tried again at the
        // next switch.
        if (catalogue.isEmpty()) {
            (void)catalogue.load(QStringLiteral(":/i18n/vexasim_en.qm"));
        }
        QCoreApplication::installTranslator(&catalogue);
    }
    display::setInterfaceLanguage(
        language, language == display::Language::English ? &translateWithCatalogue : nullptr);
}

std::string languageSettingsPath() {
    return platform::programConfigFolder() + "/language.ini";
}

std::optional<display::Language> rememberedLanguage() {
    std::string text;
    try {
        text = platform::readRegularFile(languageSettingsPath(), platform::kMaxSettingsBytes);
    } catch (const platform::RegularFileError&) {
        return std::nullopt;
    }
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::string key = "language=";
        // The section header is not checked. The first `language=` line decides, even when its
        // value is unknown.
        if (line.compare(0, key.size(), key) == 0) {
            return display::languageFromCode(line.substr(key.size()));
        }
    }
    return std::nullopt;
}

std::optional<std::string> rememberLanguage(display::Language language) {
    const std::string path = languageSettingsPath();
    // Something other than an ordinary file in its place (a FIFO would block) is
    // never written over.
    std::error_code missing;
    // symlink_status looks at the link itself, so a dangling link also counts as something in the
    // way.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, missing))) {
        try {
            // Read only for its checks; the text is dropped, and a failure leaves what is there
            // untouched.
            platform::readRegularFile(path, platform::kMaxSettingsBytes);
        } catch (const platform::RegularFileError& error) {
            return path + ": " + error.what();
        }
    }
    std::error_code ignored;
    // A failure here needs no report of its own, since the write below then fails and gives the
    // reason.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const std::string bytes =
        "[interface]\nlanguage=" + std::string(display::languageCode(language)) + "\n";
    const platform::WriteResult written = platform::writeFileAtomically(path, bytes);
    if (!written) {
        return path + ": " + written.reason();
    }
    return std::nullopt;
}

}  // namespace ui
