// The preview decoder as built for Windows (Debian's libjpeg-turbo source,
// static, SIMD for the target) against a plain whole-picture decode.
#include "Check.h"
#include "Support.h"

#include "PreviewDecoder.h"
#include "ReferenceDecode.h"
#include "TestJpegWriter.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One comparison case: picture size, kind and encoding for the test writer, and whether the
// decoder is asked for a low-colour display.
struct Row {
    const char* tag;
    int width, height;
    testjpeg::Kind kind;
    bool progressive;
    bool lowColourDisplay;
};

// Decodes `file` through the preview path and compares every shown pixel with the same pixel of a
// whole-picture reference decode of the same bytes, so the preview must be the picture's top-left
// part, cut to the visible area.
void CheckAgainstReference(const Row& row, const std::string& file, const std::vector<std::uint8_t>& jpeg)
{
    preview::DecodeOptions options;
    options.lowColourDisplay = row.lowColourDisplay;
    const std::optional<preview::Bitmap> bitmap = preview::DecodePreviewFile(file, options);
    CHECK(bitmap.has_value());
    const testjpeg::ReferencePicture whole = testjpeg::ReferenceDecode(jpeg, row.lowColourDisplay);

    CHECK_EQ(bitmap->imageWidth, row.width);
    CHECK_EQ(bitmap->imageHeight, row.height);
    // Each axis is cut to the visible area: under a 200 x 113 area a 320 x 180 picture gives 200 x
    // 113, while a 150 x 90 picture stays 150 x 90.
    CHECK_EQ(bitmap->width, std::min(row.width, options.visibleWidth));
    CHECK_EQ(bitmap->height, std::min(row.height, options.visibleHeight));
    // A one-component reference, holding palette indices, must match an indexed bitmap, and a
    // three-component one an RGB bitmap.
    CHECK_EQ(bitmap->indexed(), whole.components == 1);
    CHECK_EQ(bitmap->decodeWarnings, 0);
    for (int y = 0; y < bitmap->height; ++y) {
        for (int x = 0; x < bitmap->width; ++x) {
            const preview::Rgb shown = bitmap->pixel(x, y);
            // Offset into the row-major reference buffer with `components` bytes per pixel: at x
            // 3, y 2 of a 320-wide colour picture, (2 * 320 + 3) * 3 = 1929.
            const std::size_t at = (static_cast<std::size_t>(y) * whole.width + x) * whole.components;
            std::uint8_t want[3];
            // With one component the byte is a palette index and the palette holds three bytes per
            // entry, so index 5 reads bytes 15, 16 and 17.
            for (int c = 0; c < 3; ++c)
                want[c] = whole.components == 1 ? whole.palette[whole.pixels[at] * 3u + c] : whole.pixels[at + c];
            if (shown.red != want[0] || shown.green != want[1] || shown.blue != want[2])
                check::Fail(__FILE__, __LINE__,
                            "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs from the whole decode");
        }
    }
}

}  // namespace

TEST(shownPartEqualsWholeDecode)
{
    const std::vector<Row> rows = {
        {"larger than the area: cut right and below", 320, 180, testjpeg::Kind::Colour, false, false},
        {"smaller than the area: kept whole", 150, 90, testjpeg::Kind::Colour, false, false},
        {"exactly the area", 200, 113, testjpeg::Kind::Colour, false, false},
        {"progressive", 401, 257, testjpeg::Kind::Colour, true, false},
        {"grayscale: 236 grey levels", 300, 200, testjpeg::Kind::Grayscale, false, false},
        {"low-colour display: 236 colours", 250, 150, testjpeg::Kind::Colour, false, true},
    };
    support::TempFolder folder;
    CHECK(!folder.path().empty());
    for (const Row& row : rows) {
        ROW(row.tag);
        testjpeg::WriteOptions options;
        options.kind = row.kind;
        options.progressive = row.progressive;
        const std::vector<std::uint8_t> jpeg = testjpeg::WriteJpeg(row.width, row.height, options);
        // Every row reuses this one file name, and WriteBytes replaces the previous row's file.
        const std::string file = folder.path() + "preview.jpg";
        CHECK(support::WriteBytes(file, std::vector<unsigned char>(jpeg.begin(), jpeg.end())));
        CheckAgainstReference(row, file, jpeg);
    }
}

TEST(cutShortFileShowsWhatDecodes)
{
    support::TempFolder folder;
    CHECK(!folder.path().empty());
    std::vector<std::uint8_t> jpeg = testjpeg::WriteJpeg(320, 180);
    // Keeps only the first half of the bytes, so decoding runs out of data partway; a full-size
    // preview is still expected, with the warnings counted.
    jpeg.resize(jpeg.size() / 2);
    const std::string file = folder.path() + "cut.jpg";
    CHECK(support::WriteBytes(file, std::vector<unsigned char>(jpeg.begin(), jpeg.end())));
    const std::optional<preview::Bitmap> bitmap = preview::DecodePreviewFile(file);
    CHECK(bitmap.has_value());
    CHECK_EQ(bitmap->width, 200);
    CHECK_EQ(bitmap->height, 113);
    CHECK(bitmap->decodeWarnings > 0);
}
