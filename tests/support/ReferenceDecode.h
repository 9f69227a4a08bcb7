// A plain libjpeg decode of the whole picture with the chooser's settings:
// the oracle for which rows and columns the preview decoder hands back.
#pragma once

#include <cstdint>
#include <vector>

namespace testjpeg {

struct ReferencePicture {
    int width = 0;
    int height = 0;
    int components = 0;  // per pixel: 3, or 1 (a palette index)
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint8_t> palette;  // RGB triplets when indexed (grey repeated)
};

// Settings as the chooser's: ISLOW, block smoothing, RGB, and 236 colours
// when quantize is set (grayscale is always quantized). Throws on errors.
ReferencePicture ReferenceDecode(const std::vector<std::uint8_t>& jpeg, bool lowColour);

}  // namespace testjpeg
