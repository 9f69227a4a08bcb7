#include "JpegPreviewReader.h"

#include "CommentText.h"
#include "JpegGuards.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace preview {

namespace {

constexpr int kPaletteColours = 236;  // the rest of a 256-colour display is the system's
// Whole-image buffers (progressive coefficients, the two-pass quantizer's
// picture) come out of this; beyond it libjpeg fails with "Backing store not
// supported" instead of allocating. It also bounds the time a hostile file can
// take, as the two-pass path decodes all it buffers: 64 MB holds a
// 12-megapixel picture for two-pass, or its 4:2:0 progressive coefficients.
constexpr long kMaxMemoryToUse = 64L * 1024 * 1024;

enum class Output { Rgb, Cmyk, Indexed };

std::uint8_t Scale(unsigned value, unsigned factor)
{
    return std::uint8_t((value * factor + 127) / 255);
}

// Adobe (Photoshop) CMYK files store inverted ink values: 255 means no ink.
Rgb CmykToRgb(unsigned c, unsigned m, unsigned y, unsigned k, bool adobeInverted)
{
    if (!adobeInverted) {
        c = 255 - c;
        m = 255 - m;
        y = 255 - y;
        k = 255 - k;
    }
    return {Scale(c, k), Scale(m, k), Scale(y, k)};
}

// The first comment before the picture data. A comment that will not fit in
// memory is left out: the picture matters more than its words.
void CopyComment(Bitmap* bitmap, j_decompress_ptr cinfo) noexcept
{
    for (jpeg_saved_marker_ptr marker = cinfo->marker_list; marker; marker = marker->next) {
        if (marker->marker != JPEG_COM)
            continue;
        try {
            bitmap->comment = CommentText(marker->data, marker->data_length);
        } catch (const std::bad_alloc&) {
            bitmap->comment.clear();
        }
        return;
    }
}

// Outside the setjmp frame's own code because it may throw.
bool AllocatePixels(Bitmap* bitmap, int width, int height, int bytesPerPixel) noexcept
{
    try {
        bitmap->pixels.assign(std::size_t(width) * std::size_t(height) * bytesPerPixel, 0);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool CopyPalette(Bitmap* bitmap, j_decompress_ptr cinfo, bool adobeInverted) noexcept
{
    const int count = cinfo->actual_number_of_colors;
    const int components = cinfo->out_color_components;
    if (!cinfo->colormap || count <= 0 || count > 256)
        return false;
    try {
        bitmap->palette.resize(count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    JSAMPARRAY map = cinfo->colormap;
    for (int i = 0; i < count; ++i) {
        Rgb& entry = bitmap->palette[i];
        if (components == 1)
            entry = {map[0][i], map[0][i], map[0][i]};
        else if (components == 3)
            entry = {map[0][i], map[1][i], map[2][i]};
        else if (components == 4)
            entry = CmykToRgb(map[0][i], map[1][i], map[2][i], map[3][i], adobeInverted);
        else
            return false;
    }
    return true;
}

void CopyRow(const JSAMPLE* row, Output output, int width, bool adobeInverted, std::uint8_t* out)
{
    switch (output) {
    case Output::Indexed:
        std::memcpy(out, row, std::size_t(width));
        break;
    case Output::Rgb:
        std::memcpy(out, row, std::size_t(width) * 3);
        break;
    case Output::Cmyk:
        for (int x = 0; x < width; ++x, row += 4, out += 3) {
            const Rgb rgb = CmykToRgb(row[0], row[1], row[2], row[3], adobeInverted);
            out[0] = rgb.red;
            out[1] = rgb.green;
            out[2] = rgb.blue;
        }
        break;
    }
}

bool Fail(j_decompress_ptr cinfo)
{
    jpeg_destroy_decompress(cinfo);
    return false;
}

}  // namespace

bool ReadJpegPreview(const JpegInput* input, const DecodeOptions* options, Bitmap* bitmap)
{
    // Only trivially destructible locals here: error_exit long-jumps back into
    // this frame, skipping any destructor between.
    jpeg_decompress_struct cinfo;
    JpegErrorManager errors;
    JpegWorkLimit workLimit;
    JpegFileSource fileSource;
    std::memset(&cinfo, 0, sizeof cinfo);

    cinfo.err = InstallQuietErrorManager(&errors);
    if (setjmp(errors.jump))
        return Fail(&cinfo);
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = kMaxMemoryToUse;

    if (input->file)
        InstallFileSource(&cinfo, &fileSource, input->file, kMaxInputBytes);
    else
        jpeg_mem_src(&cinfo, const_cast<unsigned char*>(input->bytes),
                     (unsigned long)std::min(input->size, kMaxInputBytes));
    // Comments are kept up to MaxCommentBytes; libjpeg skips the rest of each.
    jpeg_save_markers(&cinfo, JPEG_COM, unsigned(MaxCommentBytes));

    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK)
        return Fail(&cinfo);
    CopyComment(bitmap, &cinfo);
    // An 8-bit build refuses 12-bit data itself; builds with both precisions
    // would hand back 16-bit samples we cannot read as bytes.
    if (cinfo.data_precision != 8)
        return Fail(&cinfo);
    // Row buffers are not counted against kMaxMemoryToUse. libjpeg caps each
    // side at 65500, so with at most four components (all we can show) a row
    // holds at most 262,000 samples and the row buffers stay a few megabytes.
    if (cinfo.num_components < 1 || cinfo.num_components > 4)
        return Fail(&cinfo);

    const bool grayscale = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    const bool adobeInverted = cmyk && cinfo.saw_Adobe_marker;
    const bool quantize = grayscale || options->lowColourDisplay;

    cinfo.scale_num = 1;
    cinfo.scale_denom = 1;
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.do_block_smoothing = TRUE;
    // Set even for RGB: left alone, a CMYK file decodes to 4 components.
    cinfo.out_color_space = grayscale ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
    if (quantize) {
        // Grayscale and CMYK (not 3 components) get the one-pass quantizer;
        // colour gets the two-pass one, whose palette needs the whole picture.
        cinfo.quantize_colors = TRUE;
        cinfo.desired_number_of_colors = kPaletteColours;
        cinfo.two_pass_quantize = TRUE;
    }
    const bool twoPass = quantize && cinfo.out_color_space == JCS_RGB;
    InstallWorkLimit(&cinfo, &workLimit, options->visibleHeight, twoPass);

    jpeg_start_decompress(&cinfo);

    const Output output = quantize ? Output::Indexed : cmyk ? Output::Cmyk : Output::Rgb;
    const int expectedComponents = output == Output::Indexed ? 1 : output == Output::Cmyk ? 4 : 3;
    if (cinfo.output_components != expectedComponents || cinfo.output_width == 0
        || cinfo.output_height == 0)
        return Fail(&cinfo);

    const int width = int(std::min<JDIMENSION>(cinfo.output_width, JDIMENSION(options->visibleWidth)));
    const int height = int(std::min<JDIMENSION>(cinfo.output_height, JDIMENSION(options->visibleHeight)));
    const int bytesPerPixel = output == Output::Indexed ? 1 : 3;
    bitmap->width = width;
    bitmap->height = height;
    bitmap->imageWidth = int(cinfo.image_width);
    bitmap->imageHeight = int(cinfo.image_height);
    if (!AllocatePixels(bitmap, width, height, bytesPerPixel))
        return Fail(&cinfo);
    if (quantize && !CopyPalette(bitmap, &cinfo, adobeInverted))
        return Fail(&cinfo);

    std::uint8_t* out = bitmap->pixels.data();
    const std::size_t outStride = std::size_t(width) * bytesPerPixel;
    if (output != Output::Cmyk && JDIMENSION(width) == cinfo.output_width) {
        // Whole rows are visible: decode straight into the bitmap.
        for (int y = 0; y < height; ++y, out += outStride) {
            JSAMPROW target = out;
            if (jpeg_read_scanlines(&cinfo, &target, 1) != 1)
                return Fail(&cinfo);
        }
    } else {
        // Full-width rows even so: dithering carries errors along a row, and
        // only a whole row reproduces what a full decode shows.
        JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                    cinfo.output_width * cinfo.output_components, 1);
        for (int y = 0; y < height; ++y, out += outStride) {
            if (jpeg_read_scanlines(&cinfo, row, 1) != 1)
                return Fail(&cinfo);
            CopyRow(row[0], output, width, adobeInverted, out);
        }
    }
    bitmap->decodeWarnings = int(cinfo.err->num_warnings);

    // Rows below the visible area are never decoded; jpeg_finish_decompress
    // would also insist on reading (and failing on) the rest of the file.
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace preview
