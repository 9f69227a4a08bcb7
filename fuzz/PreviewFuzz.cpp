// libFuzzer entry for the chooser's preview decoding: every input runs with
// the chooser's exact settings in both colour modes.
#include "LibjpegPathProbe.h"
#include "PreviewDecoder.h"

#include <cstddef>
#include <cstdint>

namespace {

volatile unsigned pixelSum;  // keeps the pixel reads from being optimised away

// A bitmap that reaches the chooser must be self-consistent; reading every
// pixel lets AddressSanitizer see a short buffer.
void CheckBitmap(const preview::Bitmap& bitmap, const preview::DecodeOptions& options)
{
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.width > options.visibleWidth
        || bitmap.height > options.visibleHeight || bitmap.width > bitmap.imageWidth
        || bitmap.height > bitmap.imageHeight || bitmap.palette.size() > 256
        || bitmap.pixels.size()
            != std::size_t(bitmap.width) * std::size_t(bitmap.height) * bitmap.bytesPerPixel())
        __builtin_trap();
    unsigned sum = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.indexed() && bitmap.pixels[std::size_t(y) * bitmap.width + x] >= bitmap.palette.size())
                __builtin_trap();
            const preview::Rgb rgb = bitmap.pixel(x, y);
            sum += rgb.red + rgb.green + rgb.blue;
        }
    }
    pixelSum = sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ProbeLibjpegPaths(data, size);
    for (bool lowColour : {false, true}) {
        preview::DecodeOptions options;  // the chooser's 200 x 113
        options.lowColourDisplay = lowColour;
        if (const auto bitmap = preview::DecodePreviewBytes(data, size, options))
            CheckBitmap(*bitmap, options);
    }
    return 0;
}
