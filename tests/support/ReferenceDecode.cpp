/*
 * Decodes a whole JPEG with libjpeg using fixed settings and returns its packed output rows, plus
 * the quantizer's palette when colours were quantized. libjpeg's fatal errors become
 * std::runtime_error through a replaced error_exit. The decompressor is destroyed on both paths,
 * before returning or before rethrowing.
 */
#include "ReferenceDecode.h"

#include <cstdio>
#include <stdexcept>

#include <jpeglib.h>

namespace testjpeg {

namespace {

// Replaces libjpeg's default fatal-error exit with an exception carrying the formatted message.
void ThrowOnError(j_common_ptr cinfo)
{
    char message[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, message);
    throw std::runtime_error(message);
}

}  // namespace

ReferencePicture ReferenceDecode(const std::vector<std::uint8_t>& jpeg, bool lowColour)
{
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    errors.error_exit = ThrowOnError;
    jpeg_create_decompress(&cinfo);
    ReferencePicture picture;
    try {
        jpeg_mem_src(&cinfo, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
        jpeg_read_header(&cinfo, TRUE);
        const bool grey = cinfo.jpeg_color_space == JCS_GRAYSCALE;
        cinfo.dct_method = JDCT_ISLOW;
        cinfo.do_block_smoothing = TRUE;
        cinfo.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
        // Grayscale is always quantized to 236 levels; colour only when lowColour is set.
        if (grey || lowColour) {
            cinfo.quantize_colors = TRUE;
            cinfo.desired_number_of_colors = 236;
        }
        jpeg_start_decompress(&cinfo);
        picture.width = int(cinfo.output_width);
        picture.height = int(cinfo.output_height);
        picture.components = cinfo.output_components;
        // Bytes per output row: width times components.
        const std::size_t stride = std::size_t(picture.width) * picture.components;
        picture.pixels.resize(stride * picture.height);
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = &picture.pixels[stride * cinfo.output_scanline];
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        // colormap holds one row per output component. For grey its single row is repeated three
        // times per entry, so the palette is always RGB triplets.
        for (int i = 0; cinfo.quantize_colors && i < cinfo.actual_number_of_colors; ++i) {
            for (int c = 0; c < 3; ++c)
                picture.palette.push_back(cinfo.colormap[grey ? 0 : c][i]);
        }
        jpeg_finish_decompress(&cinfo);
    } catch (...) {
        jpeg_destroy_decompress(&cinfo);
        throw;
    }
    jpeg_destroy_decompress(&cinfo);
    return picture;
}

}  // namespace testjpeg
