#include "JpegGuards.h"

#include <algorithm>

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

}  // namespace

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
