// Draws the built-in pictures and the two cursors into a folder, from which the
// build compiles them into the program's resources.
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <string>

#include "tools/artwork/GuiSession.h"
#include "tools/artwork/HeroArt.h"
#include "tools/artwork/InterfaceArt.h"

namespace {

// The ten spells of the skill list window, in the order of their pictures' tags.
const char* const kSpellNames[10] = {"急速冷却", "寒冰之墙", "幽灵漫步", "灵动迅捷", "强袭飓风",
                                     "电磁脉冲", "阳炎冲击", "熔炉精灵", "浑沌陨石", "超震声波"};

bool save(const QImage& picture, const QString& path) {
    const bool jpeg = path.endsWith(QStringLiteral(".jpg"));
    if (!picture.save(path, jpeg ? "JPG" : "PNG", jpeg ? 92 : -1)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    artwork::GuiSession gui;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("images")) || !out.mkpath(QStringLiteral("cursors"))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    auto at = [&](const char* name) { return out.filePath(QString::fromUtf8(name)); };

    // The summoner of the skill list window: an intelligence hero of the blight.
    artwork::HeroLook summoner;
    summoner.serial = 39;
    summoner.attribute = 3;
    summoner.faction = artwork::Faction::Blight;
    summoner.nameGlyph = QStringLiteral("召");

    bool ok =
        save(artwork::authorPicture(64), at("images/author.jpg")) &&
        save(artwork::attackIcon(35), at("images/attack.jpg")) &&
        save(artwork::armourIcon(35), at("images/armour.jpg")) &&
        save(artwork::heroPortrait(summoner, 64), at("images/skilllist-portrait.jpg")) &&
        save(artwork::appIcon(256), at("images/app-icon.png")) &&
        save(artwork::cursorPicture(artwork::CursorStyle::General), at("cursors/curCR.png")) &&
        save(artwork::cursorPicture(artwork::CursorStyle::Hand), at("cursors/curHD.png"));
    for (int n = 1; n <= 10 && ok; ++n) {
        const std::string name = "images/spell" + std::to_string(n) + ".jpg";
        ok = save(artwork::spellIcon(n, QString::fromUtf8(kSpellNames[n - 1]), 64),
                  at(name.c_str()));
    }
    return ok ? 0 : 1;
}
