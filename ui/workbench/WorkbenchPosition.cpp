/*
 * Stores the workbench's geometry as one Base64 value in an ini file and reads it back. Both
 * directions first ask settingsFileUsable whether the path can be used. Reading then goes through
 * QSettings, while writing puts the text together itself and passes it to the atomic writer. A
 * file that cannot be used gives an empty geometry on reading and a refusal with its reason on
 * writing.
 */
#include "ui/workbench/WorkbenchPosition.h"

#include <filesystem>

#include <QCoreApplication>
#include <QSettings>

#include "platform/AtomicFile.h"
#include "platform/FileLimits.h"
#include "platform/RegularFile.h"
#include "ui/workbench/SavedBuilds.h"

namespace ui {

namespace {

std::string settingsPath() {
    return SavedBuilds::configFolder() + "/workbench.ini";
}

bool settingsFileUsable() {
    const std::string path = settingsPath();
    std::error_code missing;
    // symlink_status looks at the link itself, so a link whose target is gone does not count as a
    // missing file and has to pass the read below.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, missing))) {
        return true;
    }
    try {
        // The content is thrown away: the read is the test, and it throws for what is not a
        // regular file within the size limit.
        platform::readRegularFile(path, platform::kMaxSettingsBytes);
        return true;
    } catch (const platform::RegularFileError&) {
        return false;
    }
}

}  // namespace

QByteArray readWorkbenchGeometry() {
    if (!settingsFileUsable()) {
        return {};
    }
    const QSettings settings(QString::fromStdString(settingsPath()), QSettings::IniFormat);
    const QVariant value = settings.value(QStringLiteral("workbench/geometry"));
    // Base64 text, as written here; earlier versions wrote the bytes themselves.
    return value.typeId() == QMetaType::QByteArray
               ? value.toByteArray()
               : QByteArray::fromBase64(value.toString().toLatin1());
}

ActionResult writeWorkbenchGeometry(const QByteArray& geometry) {
    if (!settingsFileUsable()) {
        return ActionResult::refused(
            QCoreApplication::translate("WorkbenchPosition", "无法使用 %1: 它不是普通文件")
                .arg(QString::fromStdString(settingsPath()))
                .toStdString());
    }
    const std::string path = settingsPath();
    std::error_code ignored;
    // The error can be ignored, since without the folder the write below fails and gives the
    // reason.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // Section and key must match the workbench/geometry read above. The file is replaced as a
    // whole, so other entries in it do not survive.
    const QByteArray bytes = "[workbench]\ngeometry=" + geometry.toBase64() + "\n";
    const platform::WriteResult written = platform::writeFileAtomically(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!written) {
        return ActionResult::refused(
            QCoreApplication::translate("WorkbenchPosition", "无法写入 %1: %2")
                .arg(QString::fromStdString(path), QString::fromStdString(written.reason()))
                .toStdString());
    }
    return ActionResult::done();
}

}  // namespace ui
