#include "ui/workbench/SavedBuilds.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/AtomicFile.h"
#include "platform/FileLimits.h"
#include "platform/RegularFile.h"

namespace ui {

namespace {

std::string reservedName() {
    return std::string(kLastBuildName) + " 是保留的名称";
}

constexpr const char* kFormat = "vexasim-builds";
constexpr int kVersion = 1;

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The builds of a document of our format; none when it is not one.
std::optional<std::vector<NamedBuild>> buildsOf(const QJsonObject& root) {
    if (root.value("format").toString() != QLatin1String(kFormat) ||
        root.value("version").toInt() != kVersion || !root.value("builds").isArray()) {
        return std::nullopt;
    }
    std::vector<NamedBuild> out;
    for (const QJsonValue& entry : root.value("builds").toArray()) {
        const QJsonObject object = entry.toObject();
        if (!object.value("name").isString() || !object.value("code").isString()) {
            return std::nullopt;
        }
        out.push_back({object.value("name").toString().toStdString(),
                       object.value("code").toString().toStdString()});
    }
    return out;
}

}  // namespace

SavedBuilds::SavedBuilds(std::string path) : path_(std::move(path)) {}

std::string SavedBuilds::configFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/vexasim";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.config/vexasim";
}

std::string SavedBuilds::defaultPath() {
    return configFolder() + "/builds.json";
}

std::optional<std::string> SavedBuilds::load() {
    builds_.clear();
    last_.clear();
    writable_ = true;
    std::error_code missing;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path_, missing))) {
        return std::nullopt;
    }
    // Only an ordinary file of a sensible size is read: anything else in its place
    // (a FIFO would block the window) is left alone and never written over.
    std::string content;
    try {
        content = platform::readRegularFile(path_, platform::kMaxSavedBuildsBytes);
    } catch (const platform::RegularFileError&) {
        writable_ = false;
        return "已存构建文件 " + path_ + " 无法读取,本次不会写入它";
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(content.data(), static_cast<qsizetype>(content.size())), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return setAside("已损坏");
    }
    const std::optional<std::vector<NamedBuild>> builds = buildsOf(document.object());
    if (!builds) {
        return setAside("不是本程序的构建文件");
    }
    builds_ = *builds;
    last_ = document.object().value("last").toString().toStdString();
    return std::nullopt;
}

std::optional<std::string> SavedBuilds::setAside(const std::string& why) {
    const std::string stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
    std::string aside = path_ + ".damaged-" + stamp;
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = path_ + ".damaged-" + stamp + "-" + std::to_string(n);
    }
    std::error_code failure;
    std::filesystem::rename(path_, aside, failure);
    if (failure) {
        writable_ = false;
        return "已存构建文件 " + path_ + " " + why + ",且无法改名保留,本次不会写入它";
    }
    return "已存构建文件 " + path_ + " " + why + ",已改名保留为 " + aside;
}

std::optional<std::string> SavedBuilds::write() {
    if (!writable_) {
        return "已存构建文件 " + path_ + " 无法读取,为免覆盖而不写入";
    }
    QJsonArray list;
    for (const NamedBuild& build : builds_) {
        list.append(QJsonObject{{"name", q(build.name)}, {"code", q(build.code)}});
    }
    const QJsonObject root{
        {"format", kFormat}, {"version", kVersion}, {"last", q(last_)}, {"builds", list}};
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    const platform::WriteResult written =
        platform::writeFileAtomically(path_, std::string_view(bytes.data(), bytes.size()));
    if (!written) {
        return "无法写入已存构建文件 " + path_ + ": " + std::strerror(written.error);
    }
    return std::nullopt;
}

std::optional<std::string> SavedBuilds::save(const std::string& name, const std::string& code) {
    if (name == kLastBuildName) {
        return reservedName();
    }
    const std::vector<NamedBuild> before = builds_;
    const auto it = std::find_if(builds_.begin(), builds_.end(),
                                 [&](const NamedBuild& b) { return b.name == name; });
    if (it != builds_.end()) {
        it->code = code;
    } else {
        builds_.push_back({name, code});
    }
    std::optional<std::string> error = write();
    if (error) {
        builds_ = before;
    }
    return error;
}

std::optional<std::string> SavedBuilds::rename(const std::string& from, const std::string& to) {
    const auto it = std::find_if(builds_.begin(), builds_.end(),
                                 [&](const NamedBuild& b) { return b.name == from; });
    if (it == builds_.end()) {
        return "没有名为 " + from + " 的构建";
    }
    if (to == from) {
        return std::nullopt;
    }
    if (to == kLastBuildName) {
        return reservedName();
    }
    if (std::any_of(builds_.begin(), builds_.end(),
                    [&](const NamedBuild& b) { return b.name == to; })) {
        return "已有名为 " + to + " 的构建";
    }
    const std::vector<NamedBuild> before = builds_;
    it->name = to;
    std::optional<std::string> error = write();
    if (error) {
        builds_ = before;
    }
    return error;
}

std::optional<std::string> SavedBuilds::remove(const std::string& name) {
    const std::vector<NamedBuild> before = builds_;
    const auto it = std::remove_if(builds_.begin(), builds_.end(),
                                   [&](const NamedBuild& b) { return b.name == name; });
    if (it == builds_.end()) {
        return "没有名为 " + name + " 的构建";
    }
    builds_.erase(it, builds_.end());
    std::optional<std::string> error = write();
    if (error) {
        builds_ = before;
    }
    return error;
}

std::optional<std::string> SavedBuilds::setLastBuild(const std::string& code) {
    const std::string before = last_;
    last_ = code;
    std::optional<std::string> error = write();
    if (error) {
        last_ = before;
    }
    return error;
}

}  // namespace ui
