/*
 * Runs one libjpeg decompression over the input and turns what libjpeg reports into cases of
 * 256-way switches. ProbeErrors pairs libjpeg's error manager with a jump buffer: error and
 * warning callbacks record each message code, and a fatal error unwinds to the setjmp in
 * ProbeLibjpegPaths, which destroys the decompressor. Header fields and the final scan count are
 * packed into FrameEdge values at separate offsets. The progress monitor aborts through the same
 * jump once more than 100 scans are read, and at most 113 rows are decoded.
 */
#include "LibjpegPathProbe.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace {

// One edge per value: each case is its own block, kept apart by the asm.
#define TOLVANE_CASE(n) case n: asm volatile("" ::"i"(n)); break;
#define TOLVANE_CASES8(n) TOLVANE_CASE(n) TOLVANE_CASE(n + 1) TOLVANE_CASE(n + 2) TOLVANE_CASE(n + 3) \
    TOLVANE_CASE(n + 4) TOLVANE_CASE(n + 5) TOLVANE_CASE(n + 6) TOLVANE_CASE(n + 7)
// Eight blocks of eight, so four of these cover every value 0..255 that the masked switches can
// take.
#define TOLVANE_CASES64(n) TOLVANE_CASES8(n) TOLVANE_CASES8(n + 8) TOLVANE_CASES8(n + 16) \
    TOLVANE_CASES8(n + 24) TOLVANE_CASES8(n + 32) TOLVANE_CASES8(n + 40) TOLVANE_CASES8(n + 48) \
    TOLVANE_CASES8(n + 56)

// Masking with 255 keeps each code inside the generated cases; a code above 255 shares the edge of
// its low byte, e.g. 257 lands on case 1.
__attribute__((noinline)) void ErrorEdge(unsigned code)
{
    switch (code & 255) { TOLVANE_CASES64(0) TOLVANE_CASES64(64) TOLVANE_CASES64(128) TOLVANE_CASES64(192) }
}

// The same table as ErrorEdge in a separate function, so one code met as a warning and as an error
// gives two different edges.
__attribute__((noinline)) void WarningEdge(unsigned code)
{
    switch (code & 255) { TOLVANE_CASES64(0) TOLVANE_CASES64(64) TOLVANE_CASES64(128) TOLVANE_CASES64(192) }
}

// Callers place fields at offsets 0, 128, 160 and 240; any sum past 255 wraps through the mask.
__attribute__((noinline)) void FrameEdge(unsigned shape)
{
    switch (shape & 255) { TOLVANE_CASES64(0) TOLVANE_CASES64(64) TOLVANE_CASES64(128) TOLVANE_CASES64(192) }
}

// base must stay the first member: libjpeg hands back only the jpeg_error_mgr pointer, and
// JumpBack casts it to reach jump.
struct ProbeErrors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// Replaces error_exit, which must not return into libjpeg: it records the code and longjmps with
// value 1 to the cleanup branch.
void JumpBack(j_common_ptr cinfo)
{
    ErrorEdge(unsigned(cinfo->err->msg_code));
    std::longjmp(reinterpret_cast<ProbeErrors*>(cinfo->err)->jump, 1);
}

// Only negative levels (warnings) count, not trace messages; num_warnings grows on each warning,
// but only the first eight of one decode reach WarningEdge.
void RecordWarning(j_common_ptr cinfo, int level)
{
    if (level < 0 && cinfo->err->num_warnings++ < 8)
        WarningEdge(unsigned(cinfo->err->msg_code));
}

void Silent(j_common_ptr) {}

// Errors are raised through error_exit, so a file with too many scans ends in JumpBack like any
// other fatal error.
void LimitScans(j_common_ptr cinfo)
{
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > 100)
        (*cinfo->err->error_exit)(cinfo);
}

}  // namespace

void ProbeLibjpegPaths(const std::uint8_t* data, std::size_t size)
{
    jpeg_decompress_struct cinfo;
    ProbeErrors errors;
    jpeg_progress_mgr progress;
    std::memset(&cinfo, 0, sizeof cinfo);
    std::memset(&progress, 0, sizeof progress);
    // The handler assignments must come before jpeg_create_decompress, which already reports
    // errors through cinfo.err.
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpBack;
    errors.base.emit_message = RecordWarning;
    errors.base.output_message = Silent;
    // setjmp returns 0 on this first pass; a later error_exit returns here with 1, keeping the
    // edges already recorded and skipping the rest.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return;
    }
    jpeg_create_decompress(&cinfo);
    // 16 × 1024 × 1024 = 16,777,216 bytes.
    cinfo.mem->max_memory_to_use = 16L * 1024 * 1024;
    progress.progress_monitor = LimitScans;
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    // TRUE makes a tables-only stream an error, so past this line a frame header was read.
    jpeg_read_header(&cinfo, TRUE);

    // E.g. JCS_YCbCr (3) with three components gives 3 * 16 + 3 = 51.
    FrameEdge(unsigned(cinfo.jpeg_color_space) * 16 + unsigned(cinfo.num_components));
    // Each flag adds its own bit: progressive, arithmetic-coded, with a JFIF marker gives 128 + 1
    // + 2 + 16 = 147.
    FrameEdge(128 + (cinfo.progressive_mode ? 1 : 0) + (cinfo.arith_code ? 2 : 0)
              + (cinfo.restart_interval ? 4 : 0) + (cinfo.saw_Adobe_marker ? 8 : 0)
              + (cinfo.saw_JFIF_marker ? 16 : 0));
    // Only four components get an edge, keeping values within 160..223; e.g. component 0 sampled
    // 2x2 gives 160 + 0 + 4 + 1 = 165.
    for (int i = 0; i < cinfo.num_components && i < 4; ++i) {
        const jpeg_component_info& component = cinfo.comp_info[i];
        FrameEdge(160 + i * 16 + (component.h_samp_factor - 1) * 4 + (component.v_samp_factor - 1));
    }

    // Fixed options, so that the path taken depends on the input alone.
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.do_block_smoothing = TRUE;
    // Enough rows for the chooser's area; the scans count comes from the input.
    jpeg_start_decompress(&cinfo);
    // One row of output_width × output_components samples in the image pool, released by
    // jpeg_destroy_decompress.
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                cinfo.output_width * cinfo.output_components, 1);
    while (cinfo.output_scanline < cinfo.output_height && cinfo.output_scanline < 113)
        jpeg_read_scanlines(&cinfo, row, 1);
    // Scan counts of 16 or more share edge 255; e.g. 3 scans gives 243.
    FrameEdge(240 + unsigned(cinfo.input_scan_number > 15 ? 15 : cinfo.input_scan_number));
    jpeg_destroy_decompress(&cinfo);
}
