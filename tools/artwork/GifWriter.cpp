/*
 * Turns a series of QImages into GIF bytes held in memory. The pixels are first spread into
 * separate red, green and blue planes, which giflib reduces to one palette and a matching plane of
 * palette indices. The encoder then writes the header, the loop block and the frames in that
 * order, while appendToBuffer collects its output in a QByteArray. A failed step ends in a
 * std::runtime_error, and the deleters release the giflib objects on the way out.
 */
#include "tools/artwork/GifWriter.h"

#include <gif_lib.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace artwork {

namespace {

// giflib takes a return value other than length as a failed write, so the full length is reported
// after the append.
int appendToBuffer(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

void check(int result, const char* step) {
    if (result != GIF_OK) {
        throw std::runtime_error(std::string("GIF encoder failed at ") + step);
    }
}

}  // namespace

QByteArray encodeAnimatedGif(const std::vector<QImage>& frames, int delayCentiseconds) {
    if (frames.empty()) {
        throw std::runtime_error("an animation needs at least one frame");
    }
    const int width = frames.front().width();
    const int height = frames.front().height();
    for (const QImage& frame : frames) {
        // Null frames all have the same empty size, so comparing sizes alone would let them
        // through.
        if (frame.size() != frames.front().size() || frame.isNull()) {
            throw std::runtime_error("animation frames differ in size");
        }
    }

    // All frames stacked into one tall picture, so one palette serves the whole loop
    // and colours do not flicker from frame to frame.
    const size_t frameArea = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Twelve frames of 120 x 120 give 14400 x 12 = 172800 entries in each plane.
    const size_t total = frameArea * frames.size();
    std::vector<GifByteType> red(total), green(total), blue(total), indices(total);
    size_t at = 0;
    for (const QImage& frame : frames) {
        const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < width; ++x, ++at) {
                red[at] = static_cast<GifByteType>(qRed(line[x]));
                green[at] = static_cast<GifByteType>(qGreen(line[x]));
                blue[at] = static_cast<GifByteType>(qBlue(line[x]));
            }
        }
    }
    // Read and written by the quantiser: it takes the number of colours wanted and leaves the
    // number found. The table below is still made with 256 entries, since giflib accepts only
    // powers of two; unused entries stay black.
    int colourCount = 256;
    GifColorType colours[256] = {};
    check(GifQuantizeBuffer(static_cast<unsigned>(width),
                            static_cast<unsigned>(height) * static_cast<unsigned>(frames.size()),
                            &colourCount, red.data(), green.data(), blue.data(), indices.data(),
                            colours),
          "colour quantisation");

    // Declared before gif so that it outlives it: closing the encoder, even while an exception
    // unwinds, still writes into this buffer.
    QByteArray out;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&out, appendToBuffer, &error));
    if (!gif) {
        throw std::runtime_error("GIF encoder could not start");
    }
    EGifSetGifVersion(gif.get(), true);
    std::unique_ptr<ColorMapObject, MapFreer> map(GifMakeMapObject(256, colours));
    if (!map) {
        throw std::runtime_error("GIF colour table could not be made");
    }
    check(EGifPutScreenDesc(gif.get(), width, height, 8, 0, map.get()), "screen descriptor");

    // NETSCAPE2.0 application block: loop for ever.
    check(EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE), "loop block");
    check(EGifPutExtensionBlock(gif.get(), 11, "NETSCAPE2.0"), "loop block");
    // Sub-block number 1, then the repeat count as two bytes, low byte first; a count of 0 means
    // without end.
    const unsigned char loopForever[3] = {1, 0, 0};
    check(EGifPutExtensionBlock(gif.get(), 3, loopForever), "loop block");
    check(EGifPutExtensionTrailer(gif.get()), "loop block");

    for (size_t f = 0; f < frames.size(); ++f) {
        GraphicsControlBlock control{};
        // The old frame may stay in place because the next one is opaque and covers the whole
        // screen.
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        control.DelayTime = delayCentiseconds;
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        check(EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, 4, extension), "frame timing");
        check(EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr), "frame header");
        for (int y = 0; y < height; ++y) {
            // In 120 x 120 frames, row 3 of frame 2 starts at 2 x 14400 + 3 x 120 = 29160.
            GifByteType* row = indices.data() + f * frameArea + static_cast<size_t>(y) * width;
            check(EGifPutLine(gif.get(), row, width), "frame pixels");
        }
    }
    // Ownership is given up before closing, so the deleter cannot close the encoder a second time
    // when the check below throws. Closing also writes the end of the file, so out is complete
    // only after it.
    GifFileType* raw = gif.release();
    if (EGifCloseFile(raw, &error) != GIF_OK) {
        throw std::runtime_error("GIF encoder could not finish");
    }
    return out;
}

}  // namespace artwork
