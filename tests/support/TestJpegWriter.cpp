/*
 * Generates JPEGs in memory with libjpeg for the decoder tests and patches their frame headers
 * afterwards. Pixel values come from a tile pattern of 32-pixel squares in four colours or four
 * greys, from a caller's colour function, or through a CMYK conversion. WriteJpeg encodes them row
 * by row with the chosen colour space, coding, progression, scan script and comment markers.
 * SetFrameSize and SetFramePrecision rewrite bytes of the frame header that FindFrameHeader
 * locates, so they work on output WriteJpeg has already produced. libjpeg errors are thrown as
 * std::runtime_error.
 */
#include "TestJpegWriter.h"

#include <algorithm>
#include <stdexcept>

namespace testjpeg {

namespace {

constexpr Colour kTileColours[] = {{220, 40, 40}, {40, 180, 60}, {50, 60, 210}, {240, 220, 90}};
constexpr int kTileGreys[] = {30, 95, 160, 225};

int TileIndex(int x, int y)
{
    // The index steps by 1 per tile across and by 2 per tile down, modulo 4; x=40, y=70 gives (1 +
    // 2*2) % 4 = 1.
    return (x / 32 + 2 * (y / 32)) % 4;
}

// Same conversion a prepress tool would make, with black generation.
void RgbToCmyk(const Colour& rgb, JSAMPLE* out, bool inverted)
{
    // Black is how far the brightest channel falls short of 255, and the other inks are scaled by
    // what remains. For (220,40,40), black is 35, cyan 0, and magenta and yellow
    // (255-40-35)*255/220 = 208.
    const int black = 255 - std::max({rgb.red, rgb.green, rgb.blue});
    int ink[4] = {0, 0, 0, black};
    // For pure black 255 - black is zero, so the division is skipped and only the black ink is
    // set.
    if (black < 255) {
        ink[0] = (255 - rgb.red - black) * 255 / (255 - black);
        ink[1] = (255 - rgb.green - black) * 255 / (255 - black);
        ink[2] = (255 - rgb.blue - black) * 255 / (255 - black);
    }
    for (int i = 0; i < 4; ++i)
        out[i] = JSAMPLE(inverted ? 255 - ink[i] : ink[i]);
}

void ThrowOnError(j_common_ptr cinfo)
{
    char message[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, message);
    throw std::runtime_error(message);
}

std::size_t FindFrameHeader(const std::vector<std::uint8_t>& jpeg)
{
    // Starts past the first two bytes and stops while at least nine bytes remain, so the bytes
    // patched up to at+8 exist. The first FF followed by a code in the accepted range wins, with
    // two codes inside that range excluded.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] >= 0xC0 && jpeg[i + 1] <= 0xCB && jpeg[i + 1] != 0xC4
            && jpeg[i + 1] != 0xC8)
            return i;
    }
    throw std::runtime_error("no frame header");
}

}  // namespace

Colour TileColour(int x, int y)
{
    return kTileColours[TileIndex(x, y)];
}

int TileGrey(int x, int y)
{
    return kTileGreys[TileIndex(x, y)];
}

Colour PhotoColour(int x, int y)
{
    unsigned noise = unsigned(x) * 2654435761u ^ unsigned(y) * 40503u;
    noise = (noise ^ (noise >> 13)) * 1274126177u;
    // The top four bits of the hash give 0 to 15, shifted to a grain of -8 to 7.
    const int grain = int(noise >> 28) - 8;
    auto clamp = [](int v) { return std::clamp(v, 0, 255); };
    // (x - y) % 128 is negative when y > x, so blue spans 1 to 255 before the grain is added;
    // every channel is clamped to 0-255.
    return {clamp((x * 7 / 5 + y) % 256 + grain), clamp((y * 3) % 256 + grain),
            clamp(128 + (x - y) % 128 + grain)};
}

std::vector<std::uint8_t> WriteJpeg(int width, int height, const WriteOptions& options)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    errors.error_exit = ThrowOnError;
    jpeg_create_compress(&cinfo);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<std::uint8_t> result;
    try {
        jpeg_mem_dest(&cinfo, &buffer, &size);
        cinfo.image_width = JDIMENSION(width);
        cinfo.image_height = JDIMENSION(height);
        const bool grey = options.kind == Kind::Grayscale;
        // Every kind other than Grayscale and Colour is fed as four-component CMYK.
        const bool cmyk = !grey && options.kind != Kind::Colour;
        cinfo.input_components = grey ? 1 : cmyk ? 4 : 3;
        cinfo.in_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
        jpeg_set_defaults(&cinfo);
        // Quality is applied after jpeg_set_defaults, which would otherwise reset it.
        jpeg_set_quality(&cinfo, options.quality, TRUE);
        // YCCK or CMYK selects the colour space stored in the file; the input given to libjpeg
        // stays CMYK.
        if (options.kind == Kind::Ycck)
            jpeg_set_colorspace(&cinfo, JCS_YCCK);
        else if (cmyk)
            jpeg_set_colorspace(&cinfo, JCS_CMYK);
        // Without the Adobe marker a reader takes CMYK values as they stand.
        if (options.kind == Kind::CmykPlain)
            cinfo.write_Adobe_marker = FALSE;
        // jpeg_simple_progression sets a scan script; a non-empty options.scans then replaces it.
        if (options.progressive)
            jpeg_simple_progression(&cinfo);
        if (!options.scans.empty()) {
            // scan_info points into options.scans, which stays alive for the whole call because
            // options is held by reference.
            cinfo.scan_info = options.scans.data();
            cinfo.num_scans = int(options.scans.size());
        }
        cinfo.arith_code = options.arithmetic ? TRUE : FALSE;

        jpeg_start_compress(&cinfo, TRUE);
        // Comment markers go after jpeg_start_compress and before the first scanline, so they are
        // placed ahead of the scan data.
        for (const std::string& comment : options.comments)
            jpeg_write_marker(&cinfo, JPEG_COM, reinterpret_cast<const JOCTET*>(comment.data()),
                              unsigned(comment.size()));
        std::vector<JSAMPLE> row(std::size_t(width) * cinfo.input_components);
        while (cinfo.next_scanline < cinfo.image_height) {
            const int y = int(cinfo.next_scanline);
            for (int x = 0; x < width; ++x) {
                JSAMPLE* sample = &row[std::size_t(x) * cinfo.input_components];
                // Grayscale ignores colourAt and always writes the tile greys.
                if (grey) {
                    sample[0] = JSAMPLE(TileGrey(x, y));
                } else if (cmyk) {
                    RgbToCmyk(options.colourAt(x, y), sample, options.kind != Kind::CmykPlain);
                } else {
                    const Colour c = options.colourAt(x, y);
                    sample[0] = JSAMPLE(c.red);
                    sample[1] = JSAMPLE(c.green);
                    sample[2] = JSAMPLE(c.blue);
                }
            }
            JSAMPROW rows[1] = {row.data()};
            jpeg_write_scanlines(&cinfo, rows, 1);
        }
        jpeg_finish_compress(&cinfo);
        // Copied out before the buffer is freed below.
        result.assign(buffer, buffer + size);
    } catch (...) {
        jpeg_destroy_compress(&cinfo);
        free(buffer);
        throw;
    }
    jpeg_destroy_compress(&cinfo);
    free(buffer);
    return result;
}

std::vector<jpeg_scan_info> ManyScansScript()
{
    constexpr int kTopBit = 10;  // the compressor's limit for Al with 8-bit data
    std::vector<jpeg_scan_info> scans;
    auto add = [&](int components, int first, int ss, int se, int ah, int al) {
        jpeg_scan_info scan {};
        scan.comps_in_scan = components;
        for (int i = 0; i < components; ++i)
            scan.component_index[i] = first + i;
        scan.Ss = ss;
        scan.Se = se;
        scan.Ah = ah;
        scan.Al = al;
        scans.push_back(scan);
    };
    // A DC first scan over all three components at Al 10, then ten refinement scans lowering it
    // one bit at a time.
    add(3, 0, 0, 0, 0, kTopBit);
    for (int bit = kTopBit; bit > 0; --bit)
        add(3, 0, 0, 0, bit, bit - 1);
    // Each of the 63 AC coefficients of each component gets its own first scan plus ten
    // refinements: 3*63*11 = 2079 scans, 2090 with the DC ones.
    for (int component = 0; component < 3; ++component) {
        for (int coefficient = 1; coefficient < 64; ++coefficient) {
            add(1, component, coefficient, coefficient, 0, kTopBit);
            for (int bit = kTopBit; bit > 0; --bit)
                add(1, component, coefficient, coefficient, bit, bit - 1);
        }
    }
    return scans;
}

void SetFrameSize(std::vector<std::uint8_t>& jpeg, int width, int height)
{
    const std::size_t at = FindFrameHeader(jpeg);
    // Height then width, each big-endian, in the four bytes after the precision byte; 65000 is
    // written as 0xFD, 0xE8.
    jpeg[at + 5] = std::uint8_t(height >> 8);
    jpeg[at + 6] = std::uint8_t(height);
    jpeg[at + 7] = std::uint8_t(width >> 8);
    jpeg[at + 8] = std::uint8_t(width);
}

void SetFramePrecision(std::vector<std::uint8_t>& jpeg, std::uint8_t marker, int precision)
{
    const std::size_t at = FindFrameHeader(jpeg);
    // Only the marker code and the precision byte change; the coded data stays as written.
    jpeg[at + 1] = marker;
    jpeg[at + 4] = std::uint8_t(precision);
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // Returns true only when every byte was written and fclose also succeeded.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace testjpeg
