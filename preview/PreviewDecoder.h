// Preview decoding: reads a template's JPEG preview with libjpeg (6.2 interface)
// and returns the part of it that the chooser can show, as a plain bitmap.
//
// Pipeline: open the file (never blocking) -> libjpeg header and the picture's
// comment -> decompress with the chooser's settings (scale 1/1, JDCT_ISLOW,
// block smoothing, RGB out, or 236 colours) -> keep the top-left
// visibleWidth x visibleHeight -> Bitmap.
// Every failure returns std::nullopt; nothing is printed and nothing throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace preview {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// Either 24-bit RGB (palette empty, 3 bytes a pixel) or 8-bit indexed
// (palette of at most 256 entries, 1 byte a pixel). Rows are tightly packed.
struct Bitmap {
    int width = 0;           // columns kept: min(image width, visibleWidth)
    int height = 0;          // rows kept: min(image height, visibleHeight)
    int imageWidth = 0;      // the JPEG's own size
    int imageHeight = 0;
    int decodeWarnings = 0;  // damaged or cut-short data that libjpeg filled in
    // The picture's first JPEG comment (COM segment), what it shows in words:
    // UTF-8 text of at most MaxCommentBytes, with control characters and
    // invalid bytes dropped. Empty when the picture has none.
    std::string comment;
    std::vector<Rgb> palette;
    std::vector<std::uint8_t> pixels;

    bool indexed() const { return !palette.empty(); }
    int bytesPerPixel() const { return indexed() ? 1 : 3; }
    Rgb pixel(int x, int y) const;  // resolves the palette for indexed bitmaps
};

// Longer comments are cut there: a screen reader's sentence, not a document.
inline constexpr std::size_t MaxCommentBytes = 300;

struct DecodeOptions {
    int visibleWidth = 200;
    int visibleHeight = 113;
    // Set once at start-up when the display has 8 bits per pixel or less:
    // every picture is then reduced to 236 colours. Grayscale always is.
    bool lowColourDisplay = false;
};

std::optional<Bitmap> DecodePreviewFile(const std::string& path, const DecodeOptions& options = {});
std::optional<Bitmap> DecodePreviewBytes(const std::uint8_t* data, std::size_t size,
                                         const DecodeOptions& options = {});

}  // namespace preview
