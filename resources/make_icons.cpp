// Draws the program's icon for the hicolor icon theme, once at every size, so that
// each size is drawn sharp rather than scaled: OUT/<n>x<n>/apps/vexasim.png.
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

#include "tools/artwork/GuiSession.h"
#include "tools/artwork/InterfaceArt.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    artwork::GuiSession gui;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = out.filePath(folder + QStringLiteral("/vexasim.png"));
        if (!out.mkpath(folder) || !artwork::appIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
