// Start-up of vexasim on a data folder whose hero pictures are far larger than the
// boxes they are shown in, against the same run on the sample data
// (BM_VexasimEmptyScript):
// - every portrait and skill icon a 5000 x 5000 JPEG and every figure a 5000 x 5000
//   GIF of 20 frames: refused as too large by their header alone, so the first
//   selection fails with its message and no hero picture is decoded;
// - every picture at the largest size its boxes accept (sixteen times the box on
//   a side): decoded at the size of the box.
//
//   build/bin/startup_bench --benchmark_filter=Vexasim --benchmark_repetitions=5
#include <gif_lib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QImage>
#include <QSize>
#include <QString>

#include <benchmark/benchmark.h>

#include "bench/startup/ChildRun.h"
#include "ui/widgets/PictureDecode.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFigureFrames = 20;
// The smallest boxes each kind of hero picture is shown in: tavern portraits,
// skill icons, the animated figure.
constexpr int kPortraitBox = 49;
constexpr int kSkillBox = 41;
constexpr int kFigureBox = 120;

void writeJpeg(const fs::path& path, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            line[x] = qRgb((x * 255) / size.width(), (y * 255) / size.height(), 128);
        }
    }
    if (!image.save(QString::fromStdString(path.string()), "JPEG", 90)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// An animated GIF of bands of colour that move from frame to frame.
void writeGif(const fs::path& path, QSize size, int frames) {
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (gif == nullptr) {
        throw std::runtime_error("cannot write " + path.string());
    }
    std::vector<GifColorType> colours(256);
    for (int i = 0; i < 256; ++i) {
        colours[i] = {static_cast<GifByteType>(i), static_cast<GifByteType>(255 - i), 64};
    }
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, map) == GIF_OK;
    unsigned char loop[3] = {1, 0, 0};
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
         EGifPutExtensionBlock(gif, 3, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
    std::vector<GifPixelType> line(static_cast<std::size_t>(size.width()));
    for (int frame = 0; ok && frame < frames; ++frame) {
        unsigned char control[4] = {0, 9, 0, 0};  // 90 ms per frame
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control) == GIF_OK &&
             EGifPutImageDesc(gif, 0, 0, size.width(), size.height(), false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < size.height(); ++y) {
            std::fill(line.begin(), line.end(),
                      static_cast<GifPixelType>((frame * 13 + y / 64) % 256));
            ok = EGifPutLine(gif, line.data(), size.width()) == GIF_OK;
        }
    }
    GifFreeMapObject(map);
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    if (!ok) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

bool isHeroPicture(const fs::path& relative) {
    const std::string name = relative.filename().string();
    return relative.parent_path().parent_path().filename() == "Hero" &&
           (name == "1.jpg" || name == "3.jpg" || name == "4.jpg" || name == "5.jpg" ||
            name == "6.jpg" || name == "character.gif");
}

// A folder standing for the executable's: every file of the sample Data linked,
// except the hero pictures, which link to one portrait, one skill icon and one
// figure of the given sizes.
class PictureFolder {
  public:
    PictureFolder(const std::string& name, QSize portrait, QSize skill, QSize figure) {
        folder_ = fs::temp_directory_path() /
                  ("vexa-pictures-" + name + "-" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "Data");
        writePictures(portrait, skill, figure);
        const fs::path sample = VEXA_SAMPLE_DATA;
        for (const auto& entry : fs::recursive_directory_iterator(sample)) {
            const fs::path relative = fs::relative(entry.path(), sample);
            const fs::path target = folder_ / "Data" / relative;
            if (entry.is_directory()) {
                fs::create_directories(target);
                continue;
            }
            fs::path source = entry.path();
            if (isHeroPicture(relative)) {
                const std::string name = relative.filename().string();
                source = name == "1.jpg"           ? folder_ / "portrait.jpg"
                         : name == "character.gif" ? folder_ / "figure.gif"
                                                   : folder_ / "skill.jpg";
            }
            fs::create_symlink(source, target);
        }
        std::ofstream(folder_ / "empty.txt").flush();
    }
    ~PictureFolder() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;

    std::vector<std::string> arguments() const { return startup::emptyScriptRun(folder_.string()); }

  private:
    // The pictures are drawn in a child process: a program started from this one
    // starts with this one's peak memory, which would count in its own.
    void writePictures(QSize portrait, QSize skill, QSize figure) const {
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                writeJpeg(folder_ / "portrait.jpg", portrait);
                writeJpeg(folder_ / "skill.jpg", skill);
                writeGif(folder_ / "figure.gif", figure, kFigureFrames);
            } catch (const std::exception&) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            throw std::runtime_error("cannot write the pictures of " + folder_.string());
        }
    }

    fs::path folder_;
};

QSize square(int side) {
    return {side, side};
}

void BM_VexasimHugePictures(benchmark::State& state) {
    static const PictureFolder folder("huge", square(5000), square(5000), square(5000));
    startup::measure(state, folder.arguments());
}
BENCHMARK(BM_VexasimHugePictures)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VexasimLargestAcceptedPictures(benchmark::State& state) {
    static const PictureFolder folder("largest", square(kPortraitBox * ui::kMaxPictureScale),
                                      square(kSkillBox * ui::kMaxPictureScale),
                                      square(kFigureBox * ui::kMaxPictureScale));
    startup::measure(state, folder.arguments());
}
BENCHMARK(BM_VexasimLargestAcceptedPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
