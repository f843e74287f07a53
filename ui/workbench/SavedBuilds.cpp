/*
 * Keeps a list of named builds in one JSON file that other programs may change at the same time.
 * read() checks the file and list() turns its content into the builds shown, while document_ keeps
 * the whole object, so that entries which cannot be listed survive a rewrite. Every edit goes
 * through change(), which locks, reads again, applies the edit to a copy and writes it atomically.
 * While readOnly_ holds a message, change() refuses to write. entries_ gives the place in the
 * file's array for each listed build.
 */
#include "ui/workbench/SavedBuilds.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unordered_set>

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include "display/Language.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/FileLimits.h"
#include "platform/FileLock.h"
#include "platform/RegularFile.h"

namespace ui {

namespace {

constexpr const char* kFormat = "vexasim-builds";
// Raising this number makes read() treat files of the present version as old and set them aside,
// since nothing here converts them.
constexpr int kVersion = 1;

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// A message in the interface's language: `source`, marked with QT_TRANSLATE_NOOP, with
// its places %1, %2, ... filled in one pass, so that a path holding "%2" stays as it is.
template <typename... Texts>
std::string said(const char* source, const Texts&... arguments) {
    const QString text = QCoreApplication::translate("SavedBuilds", source);
    if constexpr (sizeof...(arguments) == 0) {
        return text.toStdString();
    } else {
        return text.arg(q(arguments)...).toStdString();
    }
}

std::string missingName(const std::string& name) {
    return said(QT_TRANSLATE_NOOP("SavedBuilds", "没有名为 %1 的构建"),
                builds::shownBuildName(name));
}

// A build's entry that can be listed: its cleaned name and its code, or why not.
std::optional<NamedBuild> listable(const QJsonValue& value, std::string& why) {
    // Gives an empty object for a value of another type, so the entry can be read before the type
    // test below.
    const QJsonObject entry = value.toObject();
    if (!value.isObject() || !entry.value("name").isString() || !entry.value("code").isString()) {
        why = said(QT_TRANSLATE_NOOP("SavedBuilds", "不是名称和代码"));
        return std::nullopt;
    }
    // Only the list gets the cleaned name. The file keeps the name as it was written until the
    // build is renamed.
    NamedBuild build{builds::cleanBuildName(entry.value("name").toString().toStdString()),
                     entry.value("code").toString().toStdString()};
    if (const std::optional<model::FixedText> problem = builds::buildNameProblem(build.name)) {
        why = display::translate(*problem);
        return std::nullopt;
    }
    return build;
}

}  // namespace

SavedBuilds::SavedBuilds(std::string path) : path_(std::move(path)) {}

std::string SavedBuilds::configFolder() {
    return platform::programConfigFolder();
}

std::string SavedBuilds::defaultPath() {
    return configFolder() + "/builds.json";
}

// Reading may rename a damaged file, so it is done under the lock that change() takes. lstat()
// does not follow links, so a link to a missing file still counts as something to lock for.
std::optional<std::string> SavedBuilds::load() {
    struct stat info {};
    if (::lstat(path_.c_str(), &info) != 0) {
        return read().notice;  // nothing to lock for: no file
    }
    // A folder that cannot hold the lock file (read-only) is still read.
    const platform::FileLock lock(path_ + ".lock");
    return read().notice;
}

// Takes no lock and therefore may not move the file. A damaged file leaves the list as it was and
// puts the reason in readOnly_.
std::optional<std::string> SavedBuilds::reload() {
    return read(false).notice;
}

// Compares the file with the identity noted at the last read or write, so the program's own
// changes do not count.
bool SavedBuilds::changedOnDisk() const {
    return identityNow() != identity_;
}

// The pointer leads into builds_ and is good until the list is filled again, which reload() and
// each successful write do.
const NamedBuild* SavedBuilds::find(const std::string& name) const {
    const std::optional<qsizetype> index = listedAs(builds::cleanBuildName(name));
    return index ? &builds_[static_cast<std::size_t>(*index)] : nullptr;
}

// Device and inode reveal a file that was replaced, size and times one rewritten in place. Seconds
// and nanoseconds are joined into one number: 2 s and 5 ns give 2000000005. Any failure of stat()
// counts as no file.
SavedBuilds::Identity SavedBuilds::identityNow() const {
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0) {
        return {};
    }
    const auto nanoseconds = [](const timespec& t) {
        return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
    };
    return {true,
            static_cast<unsigned long long>(info.st_dev),
            static_cast<unsigned long long>(info.st_ino),
            static_cast<unsigned long long>(info.st_size),
            nanoseconds(info.st_mtim),
            nanoseconds(info.st_ctim)};
}

SavedBuilds::ReadOutcome SavedBuilds::read(bool mayMoveAside) {
    readOnly_.reset();
    // Noted before the content is read: if the file changes during the reading, the identity is
    // out of date and changedOnDisk() reports it, instead of the change going unnoticed.
    const Identity seen = identityNow();
    identity_ = seen;
    if (!seen.exists) {
        list({});
        return {};
    }
    // Only an ordinary file of a sensible size is read: anything else in its place
    // (a FIFO would block the window) is left alone and never written over; the list
    // shows what was read before.
    std::string content;
    try {
        content = platform::readRegularFile(path_, platform::kMaxSavedBuildsBytes);
    } catch (const platform::RegularFileError& error) {
        readOnly_ = said(QT_TRANSLATE_NOOP("SavedBuilds", "已存构建文件无法读取,不会写入它: %1"),
                         std::string(error.what()));
        return {readOnly_};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray(content.data(), static_cast<qsizetype>(content.size())), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return notOurs(mayMoveAside, said(QT_TRANSLATE_NOOP("SavedBuilds", "已损坏")));
    }
    const QJsonObject root = document.object();
    if (root.value("format").toString() != QLatin1String(kFormat)) {
        return notOurs(mayMoveAside,
                       said(QT_TRANSLATE_NOOP("SavedBuilds", "不是本程序的构建文件")));
    }
    const QJsonValue version = root.value("version");
    // A version written as text, such as "1", counts as damage, while the number 0 counts as an
    // old version.
    if (!version.isDouble()) {
        return notOurs(mayMoveAside, said(QT_TRANSLATE_NOOP("SavedBuilds", "已损坏(没有版本号)")));
    }
    const std::string versionText = QString::number(version.toDouble()).toStdString();
    if (version.toDouble() < kVersion) {
        return notOurs(
            mayMoveAside,
            said(QT_TRANSLATE_NOOP("SavedBuilds", "是旧版本(版本 %1)的构建文件"), versionText));
    }
    // Reading goes on for a newer file, so its builds can still be used. readOnly_ stays set and
    // keeps change() from rewriting it in this version's form.
    if (version.toDouble() > kVersion) {
        readOnly_ = said(QT_TRANSLATE_NOOP("SavedBuilds",
                                           "已存构建文件 %1 由较新版本的 VexaSim "
                                           "写成(版本 %2),本版本只读取,不改动它"),
                         path_, versionText);
    }
    // A newer version may keep its builds in another way, so a missing list is no damage there and
    // the file stays where it is.
    if (!root.value("builds").isArray()) {
        if (readOnly_) {
            list({});
            return {readOnly_};
        }
        return notOurs(mayMoveAside,
                       said(QT_TRANSLATE_NOOP("SavedBuilds", "已损坏(没有构建列表)")));
    }
    std::optional<std::string> notice = list(root);
    if (readOnly_) {
        notice = notice ? *readOnly_ + ";" + *notice : *readOnly_;
    }
    return {notice};
}

// Replaces everything held from the file; an empty object clears it all. The result is a notice
// about entries left out, or nothing when each one was listed.
std::optional<std::string> SavedBuilds::list(const QJsonObject& root) {
    document_ = root;
    builds_.clear();
    entries_.clear();
    last_ = root.value("last").toString().toStdString();
    const QJsonArray entries = root.value("builds").toArray();
    qsizetype skipped = 0;
    std::string firstWhy;
    std::unordered_set<std::string> names;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        std::string why;
        std::optional<NamedBuild> build = listable(entries[i], why);
        // Names are compared after cleaning, so "A" and " A" are duplicates, and the first one in
        // the file is listed.
        if (build && !names.insert(build->name).second) {
            why = said(QT_TRANSLATE_NOOP("SavedBuilds", "与前面的构建重名"));
            build.reset();
        }
        if (!build) {
            // Only the first reason is told, with its place counted from 1; the others just add to
            // the count.
            if (skipped++ == 0) {
                firstWhy = said(QT_TRANSLATE_NOOP("SavedBuilds", "第 %1 项%2"),
                                std::to_string(i + 1), why);
            }
            continue;
        }
        // Both vectors grow together. Of three entries with the second refused, the list holds two
        // builds and entries_ holds 0 and 2.
        builds_.push_back(std::move(*build));
        entries_.push_back(i);
    }
    if (skipped == 0) {
        return std::nullopt;
    }
    return said(
        QT_TRANSLATE_NOOP("SavedBuilds", "已存构建文件 %1 中有 %2 项未列出,仍留在文件中(%3)"),
        path_, std::to_string(skipped), firstWhy);
}

SavedBuilds::ReadOutcome SavedBuilds::notOurs(bool mayMoveAside, const std::string& why) {
    if (mayMoveAside) {
        return setAside(why);
    }
    // The file may be in the middle of being written by another program: it is set
    // aside only by the next change, and the list shows what was read before.
    readOnly_ =
        said(QT_TRANSLATE_NOOP("SavedBuilds", "已存构建文件 %1 %2,下次改动前会将它改名保留"), path_,
             why);
    return {readOnly_};
}

// Empties the list before the renaming, so it is empty whether or not that succeeds. On failure
// readOnly_ protects the file left in place.
SavedBuilds::ReadOutcome SavedBuilds::setAside(const std::string& why) {
    list({});
    const std::string stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
    std::string aside = path_ + ".damaged-" + stamp;
    std::error_code ignored;
    // The stamp is exact to the second, so a second file set aside in the same second gets "-2".
    // symlink_status() also finds a link to nothing, which the renaming would otherwise replace.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ignored)); ++n) {
        aside = path_ + ".damaged-" + stamp + "-" + std::to_string(n);
    }
    std::error_code failure;
    std::filesystem::rename(path_, aside, failure);
    if (failure) {
        readOnly_ = said(
            QT_TRANSLATE_NOOP("SavedBuilds", "已存构建文件 %1 %2,且无法改名保留,本次不会写入它"),
            path_, why);
        return {readOnly_};
    }
    // The path is now normally empty, and noting that keeps changedOnDisk() from reporting the
    // program's own renaming.
    identity_ = identityNow();
    return {said(QT_TRANSLATE_NOOP("SavedBuilds", "已存构建文件 %1 %2,已改名保留为 %3"), path_, why,
                 aside),
            true};
}

// Returns the place in builds_, not in the file; entries_ has to translate it before the JSON
// array is touched.
std::optional<qsizetype> SavedBuilds::listedAs(const std::string& name) const {
    for (std::size_t i = 0; i < builds_.size(); ++i) {
        if (builds_[i].name == name) {
            return static_cast<qsizetype>(i);
        }
    }
    return std::nullopt;
}

// Runs one edit from lock to written file. The edit gets copies of the root object and its array
// of builds, and may refuse, in which case the copies are dropped and nothing is written.
template <typename Change>
ActionResult SavedBuilds::change(Change apply) {
    // The folder must exist for the lock file to be created in it. An error is ignored here
    // because the locking then fails and gives the reason.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    const platform::FileLock lock(path_ + ".lock");
    if (!lock.locked()) {
        const std::string why = lock.error() == EWOULDBLOCK
                                    ? said(QT_TRANSLATE_NOOP("SavedBuilds", "另一个程序一直占用它"))
                                    : std::string(std::strerror(lock.error()));
        return ActionResult::refused(
            said(QT_TRANSLATE_NOOP("SavedBuilds", "无法锁定已存构建文件 %1,未改动: %2"),
                 path_ + ".lock", why));
    }
    // Read again under the lock, so that the edit builds on what other programs have saved since,
    // and listedAs() and entries_ match the array it is given.
    const ReadOutcome fresh = read();
    if (fresh.setAside) {
        // Nothing is written before the player has seen what happened to the file.
        return ActionResult::refused(
            said(QT_TRANSLATE_NOOP("SavedBuilds", "%1,这次的改动未保存"), *fresh.notice));
    }
    if (readOnly_) {
        return ActionResult::refused(*readOnly_);
    }
    QJsonObject root = document_;
    QJsonArray entries = root.value("builds").toArray();
    if (ActionResult applied = apply(root, entries); !applied) {
        return applied;
    }
    // The array is a copy, so the edit takes effect only once it is put back into the root.
    root.insert("builds", entries);
    // An edit that alters nothing, such as saving the same code again, succeeds without touching
    // the file.
    if (root == document_) {
        return ActionResult::done();
    }
    return write(root);
}

// Expects the lock to be held by change(). Keys that this program does not know stay in the root
// and are written back with the rest.
ActionResult SavedBuilds::write(QJsonObject root) {
    root.insert("format", kFormat);
    root.insert("version", kVersion);
    if (!root.contains("last")) {
        root.insert("last", QString());
    }
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    // A larger file would be refused when it is read.
    if (static_cast<std::uint64_t>(bytes.size()) > platform::kMaxSavedBuildsBytes) {
        // The shift turns bytes into whole MiB: 4194304 would show as 4.
        return ActionResult::refused(said(
            QT_TRANSLATE_NOOP("SavedBuilds", "已存构建文件将超过 %1 MiB,超出可读取的大小,未改动"),
            std::to_string(platform::kMaxSavedBuildsBytes >> 20)));
    }
    const platform::WriteResult written = platform::writeFileAtomically(
        path_, std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
    if (!written) {
        return ActionResult::refused(
            said(QT_TRANSLATE_NOOP("SavedBuilds", "无法写入已存构建文件 %1: %2"), path_,
                 written.reason()));
    }
    // Memory follows only after the file is written, so a failed write leaves the list as read()
    // filled it. The notice is dropped, as no new entries were left out by the edit itself.
    list(root);
    identity_ = identityNow();
    return ActionResult::done();
}

// Checks the name before locking, since that does not depend on the file. A listed name has its
// code replaced without a question and keeps its place and its other fields; a new name goes to
// the end.
ActionResult SavedBuilds::save(const std::string& name, const std::string& code) {
    const std::string clean = builds::cleanBuildName(name);
    if (const std::optional<model::FixedText> problem = builds::buildNameProblem(clean)) {
        return ActionResult::refused(display::translate(*problem));
    }
    return change([&](QJsonObject&, QJsonArray& entries) -> ActionResult {
        if (const std::optional<qsizetype> listed = listedAs(clean)) {
            const qsizetype index = entries_[static_cast<std::size_t>(*listed)];
            QJsonObject entry = entries[index].toObject();
            entry.insert("code", q(code));
            entries[index] = entry;
        } else {
            entries.append(QJsonObject{{"name", q(clean)}, {"code", q(code)}});
        }
        return ActionResult::done();
    });
}

ActionResult SavedBuilds::rename(const std::string& from, const std::string& to) {
    const std::string source = builds::cleanBuildName(from);
    const std::string target = builds::cleanBuildName(to);
    return change([&](QJsonObject&, QJsonArray& entries) -> ActionResult {
        const std::optional<qsizetype> listed = listedAs(source);
        if (!listed) {
            return ActionResult::refused(missingName(source));
        }
        // Tested before the checks of the new name, because listedAs(target) would find the build
        // itself and call the name taken.
        if (target == source) {
            return ActionResult::done();
        }
        if (const std::optional<model::FixedText> problem = builds::buildNameProblem(target)) {
            return ActionResult::refused(display::translate(*problem));
        }
        if (listedAs(target)) {
            return ActionResult::refused(
                said(QT_TRANSLATE_NOOP("SavedBuilds", "已有名为 %1 的构建"), target));
        }
        const qsizetype index = entries_[static_cast<std::size_t>(*listed)];
        QJsonObject entry = entries[index].toObject();
        entry.insert("name", q(target));
        entries[index] = entry;
        return ActionResult::done();
    });
}

ActionResult SavedBuilds::remove(const std::string& name) {
    const std::string clean = builds::cleanBuildName(name);
    return change([&](QJsonObject&, QJsonArray& entries) -> ActionResult {
        const std::optional<qsizetype> listed = listedAs(clean);
        if (!listed) {
            return ActionResult::refused(missingName(clean));
        }
        // Removes by the place in the file, not in the list: with entries_ holding 0 and 2, the
        // second build is element 2. The later places are out of date until write() lists again,
        // so one edit may remove one entry.
        entries.removeAt(entries_[static_cast<std::size_t>(*listed)]);
        return ActionResult::done();
    });
}

// The last build has its own key outside the array, so it needs no name and takes no place in the
// list.
ActionResult SavedBuilds::setLastBuild(const std::string& code) {
    return change([&](QJsonObject& root, QJsonArray&) -> ActionResult {
        root.insert("last", q(code));
        return ActionResult::done();
    });
}

}  // namespace ui
