#include "ui/workbench/WindowPlacement.h"

#include <QSettings>
#include <QString>

#include <algorithm>
#include <filesystem>

#include "platform/FileLimits.h"
#include "platform/RegularFile.h"
#include "ui/workbench/SavedBuilds.h"

namespace ui {

namespace {

const QString kGeometryKey = QStringLiteral("workbench/geometry");

QString settingsPath() {
    return QString::fromStdString(SavedBuilds::configFolder() + "/workbench.ini");
}

bool settingsFileUsable() {
    const std::string path = settingsPath().toStdString();
    std::error_code missing;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, missing))) {
        return true;
    }
    try {
        platform::readRegularFile(path, platform::kMaxSettingsBytes);
        return true;
    } catch (const platform::RegularFileError&) {
        return false;
    }
}

}  // namespace

std::optional<QPoint> besidePosition(const QRect& mainFrame, const QSize& frame,
                                     const QRect& available) {
    if (frame.height() > available.height()) {
        return std::nullopt;
    }
    const int top = std::clamp(mainFrame.top(), available.top(),
                               available.top() + available.height() - frame.height());
    if (mainFrame.right() + 1 + frame.width() <= available.right() + 1) {
        return QPoint(mainFrame.right() + 1, top);
    }
    if (mainFrame.left() - frame.width() >= available.left()) {
        return QPoint(mainFrame.left() - frame.width(), top);
    }
    return std::nullopt;
}

QByteArray GeometryStore::load() {
    if (!settingsFileUsable()) {
        return {};
    }
    QSettings settings(settingsPath(), QSettings::IniFormat);
    return settings.value(kGeometryKey).toByteArray();
}

void GeometryStore::save(const QByteArray& geometry) {
    if (!settingsFileUsable()) {
        return;
    }
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue(kGeometryKey, geometry);
}

}  // namespace ui
