/*
 * Entry points for preview decoding. They refuse a visible area outside 1..65500 before any
 * reading. Then they fill a JpegInput with either an open file or a byte range, and Decode runs
 * ReadJpegPreview on a fresh Bitmap. A failed decode yields std::nullopt. Bitmap::pixel reads back
 * one pixel, either three bytes or one palette index.
 */
#include "PreviewDecoder.h"

#include "JpegPreviewReader.h"
#include "PreviewFile.h"

#include <climits>
#include <memory>

namespace preview {

namespace {

constexpr int kMaxVisibleSide = 65500;  // libjpeg's own limit on either side

bool VisibleAreaIsSane(const DecodeOptions& options)
{
    return options.visibleWidth > 0 && options.visibleHeight > 0
        && options.visibleWidth <= kMaxVisibleSide && options.visibleHeight <= kMaxVisibleSide;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::optional<Bitmap> Decode(const JpegInput& input, const DecodeOptions& options)
{
    Bitmap bitmap;
    // The Bitmap starts default-constructed and so empty, as ReadJpegPreview requires; on false it
    // is dropped and never returned half-filled.
    if (!ReadJpegPreview(&input, &options, &bitmap))
        return std::nullopt;
    return bitmap;
}

}  // namespace

Rgb Bitmap::pixel(int x, int y) const
{
    const std::size_t index = std::size_t(y) * std::size_t(width) + std::size_t(x);
    if (indexed()) {
        const std::uint8_t entry = pixels[index];
        // An index past the palette's end reads as black (all zero), not out of bounds.
        return entry < palette.size() ? palette[entry] : Rgb{};
    }
    const std::uint8_t* rgb = &pixels[index * 3];
    return {rgb[0], rgb[1], rgb[2]};
}

std::optional<Bitmap> DecodePreviewFile(const std::string& path, const DecodeOptions& options)
{
    if (!VisibleAreaIsSane(options))
        return std::nullopt;
    // The stream is closed when this function returns, after Decode is done with it; unique_ptr
    // never calls FileCloser on a null result.
    const std::unique_ptr<std::FILE, FileCloser> file(OpenPreviewFile(path));
    if (!file)
        return std::nullopt;
    JpegInput input;
    input.file = file.get();
    return Decode(input, options);
}

std::optional<Bitmap> DecodePreviewBytes(const std::uint8_t* data, std::size_t size,
                                         const DecodeOptions& options)
{
    // jpeg_mem_src takes an unsigned long, 32 bits on Windows.
    if (!VisibleAreaIsSane(options) || !data || size == 0 || size > ULONG_MAX)
        return std::nullopt;
    JpegInput input;
    input.bytes = data;
    input.size = size;
    return Decode(input, options);
}

}  // namespace preview
