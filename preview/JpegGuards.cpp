#include "JpegGuards.h"

#include <algorithm>

#include <jerror.h>

namespace preview {

namespace {

constexpr int kMaxScans = 500;
// Scans times pixels: a scan walks every block of the picture.
constexpr double kScanPixelBudget = 1e9;
constexpr int kMinScans = 12;  // enough for any ordinary progressive script

[[noreturn]] void JumpBack(j_common_ptr cinfo)
{
    auto* errors = reinterpret_cast<JpegErrorManager*>(cinfo->err);
    std::longjmp(errors->jump, 1);
}

void CountWarnings(j_common_ptr cinfo, int level)
{
    if (level < 0)
        ++cinfo->err->num_warnings;
}

void Silent(j_common_ptr) {}

void StopAfterTooManyScans(j_common_ptr cinfo)
{
    if (!cinfo->is_decompressor)
        return;
    auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    auto* limit = reinterpret_cast<JpegScanLimit*>(cinfo->progress);
    if (decompress->input_scan_number > limit->maxScans)
        (*cinfo->err->error_exit)(cinfo);
}

void InitSource(j_decompress_ptr cinfo)
{
    reinterpret_cast<JpegFileSource*>(cinfo->src)->startOfFile = true;
}

boolean FillInputBuffer(j_decompress_ptr cinfo)
{
    auto* source = reinterpret_cast<JpegFileSource*>(cinfo->src);
    const std::size_t wanted = std::min(sizeof source->buffer, source->budget);
    const std::size_t got = wanted ? std::fread(source->buffer, 1, wanted, source->file) : 0;
    if (got == 0) {
        if (source->startOfFile)
            ERREXIT(cinfo, JERR_INPUT_EMPTY);
        // As libjpeg's own file source does at the end of a cut-short file.
        WARNMS(cinfo, JWRN_JPEG_EOF);
        source->buffer[0] = JOCTET(0xFF);
        source->buffer[1] = JOCTET(JPEG_EOI);
        source->base.next_input_byte = source->buffer;
        source->base.bytes_in_buffer = 2;
        return TRUE;
    }
    source->budget -= got;
    source->bytesRead += got;
    source->base.next_input_byte = source->buffer;
    source->base.bytes_in_buffer = got;
    source->startOfFile = false;
    return TRUE;
}

void SkipInputData(j_decompress_ptr cinfo, long count)
{
    jpeg_source_mgr* base = cinfo->src;
    if (count <= 0)
        return;
    while (count > long(base->bytes_in_buffer)) {
        count -= long(base->bytes_in_buffer);
        FillInputBuffer(cinfo);  // ends with an inserted marker, never fails
    }
    base->next_input_byte += count;
    base->bytes_in_buffer -= std::size_t(count);
}

void TermSource(j_decompress_ptr) {}

}  // namespace

void InstallFileSource(j_decompress_ptr cinfo, JpegFileSource* source, std::FILE* file, std::size_t budget)
{
    source->base.init_source = InitSource;
    source->base.fill_input_buffer = FillInputBuffer;
    source->base.skip_input_data = SkipInputData;
    source->base.resync_to_restart = jpeg_resync_to_restart;
    source->base.term_source = TermSource;
    source->base.next_input_byte = nullptr;
    source->base.bytes_in_buffer = 0;
    source->file = file;
    source->budget = budget;
    source->bytesRead = 0;
    source->startOfFile = true;
    cinfo->src = &source->base;
}

jpeg_error_mgr* InstallQuietErrorManager(JpegErrorManager* errors)
{
    jpeg_error_mgr* base = jpeg_std_error(&errors->base);
    base->error_exit = JumpBack;
    base->emit_message = CountWarnings;
    base->output_message = Silent;
    return base;
}

void InstallScanLimit(j_decompress_ptr cinfo, JpegScanLimit* limit)
{
    const double pixels = double(cinfo->image_width) * double(cinfo->image_height);
    const double affordable = pixels > 0 ? kScanPixelBudget / pixels : kMaxScans;
    limit->maxScans = int(std::clamp(affordable, double(kMinScans), double(kMaxScans)));
    limit->base = {};
    limit->base.progress_monitor = StopAfterTooManyScans;
    cinfo->progress = &limit->base;
}

}  // namespace preview
