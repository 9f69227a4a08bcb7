// Writes JPEG pictures in memory with libjpeg's compressor, so the decoder's
// tests (and its benchmark) build their inputs from a known picture instead of
// carrying binary files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>

namespace testjpeg {

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The picture every fixture shows: 32 x 32 tiles in four flat colours, so a
// tile's centre survives JPEG's losses and 4:2:0 chroma.
Colour TileColour(int x, int y);
// The same tiles in four grey levels.
int TileGrey(int x, int y);
// A photograph-like picture (gradients and noise) for timing.
Colour PhotoColour(int x, int y);

enum class Kind { Colour, Grayscale, CmykAdobe, CmykPlain, Ycck };

struct WriteOptions {
    Kind kind = Kind::Colour;
    bool progressive = false;
    bool arithmetic = false;
    int quality = 92;
    std::function<Colour(int x, int y)> colourAt = TileColour;
    // Optional own progressive scan script.
    std::vector<jpeg_scan_info> scans;
    // Each written as one COM segment, in order, before the picture data.
    std::vector<std::string> comments;
};

std::vector<std::uint8_t> WriteJpeg(int width, int height, const WriteOptions& options = {});

// Writes bytes to a file; false when it could not be written whole.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

// A scan script of single-coefficient bands, each refined bit by bit:
// thousands of valid scans for a colour picture.
std::vector<jpeg_scan_info> ManyScansScript();

// Rewrites the frame header in place: size, precision, or SOFn marker.
void SetFrameSize(std::vector<std::uint8_t>& jpeg, int width, int height);
void SetFramePrecision(std::vector<std::uint8_t>& jpeg, std::uint8_t marker, int precision);

}  // namespace testjpeg
