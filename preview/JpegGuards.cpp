#include "JpegGuards.h"

#include <algorithm>

#include <jerror.h>

namespace preview {

namespace {

// Every scan also has a set-up cost of its own (tables, statistics), and a
// file a few kilobytes long can hold thousands of them.
constexpr int kMaxScans = 500;

// Nanoseconds, the worst measured per item (Release, x86-64, libjpeg-turbo
// 2.1.5; tools/bench/PreviewBench.cpp builds such inputs): a block of a
// multi-scan file's coefficient buffer, on first touch; a block a scan walks;
// a coefficient position in the scan's band, every value at full magnitude
// (arithmetic coding spends a decision per bit of it); a pixel of the
// two-pass quantizer's whole-picture pass.
constexpr double kBufferedBlockCost = 600;
constexpr double kBlockCost = 100;
constexpr double kHuffmanCoefficientCost = 12;
constexpr double kArithmeticCoefficientCost = 220;
constexpr double kWholePicturePixelCost = 15;
// The chooser's goal is half a second of CPU for any preview; the costliest
// files allowed take about this much. A 200 x 113 preview is estimated at
// under a millisecond.
constexpr double kWorkBudget = 300e6;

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

// What the scan about to be decoded costs, from its header alone.
double ScanCost(j_decompress_ptr cinfo, JDIMENSION iMCURows)
{
    double blocks = 0;
    for (int i = 0; i < cinfo->comps_in_scan; ++i) {
        const jpeg_component_info* component = cinfo->cur_comp_info[i];
        const double rows = double(iMCURows) * component->v_samp_factor;
        blocks += double(component->width_in_blocks) * std::min(double(component->height_in_blocks), rows);
    }
    // A sequential scan walks the whole block whatever its header claims.
    const int band = cinfo->progressive_mode ? std::clamp(cinfo->Se - cinfo->Ss + 1, 1, DCTSIZE2) : DCTSIZE2;
    const double coefficientCost = cinfo->arith_code ? kArithmeticCoefficientCost : kHuffmanCoefficientCost;
    return blocks * (kBlockCost + band * coefficientCost);
}

// libjpeg calls this before each step of decoding; a new scan's header has
// been read by then, and none of its data.
void ChargeEachScan(j_common_ptr cinfo)
{
    if (!cinfo->is_decompressor)
        return;
    auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    auto* limit = reinterpret_cast<JpegWorkLimit*>(cinfo->progress);
    if (decompress->input_scan_number <= limit->scansCharged)
        return;
    limit->scansCharged = decompress->input_scan_number;
    limit->workLeft -= ScanCost(decompress, limit->iMCURows);
    if (limit->scansCharged > kMaxScans || limit->workLeft < 0)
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

void InstallWorkLimit(j_decompress_ptr cinfo, JpegWorkLimit* limit, int visibleRows, bool wholePicture)
{
    limit->workLeft = kWorkBudget;
    limit->iMCURows = cinfo->total_iMCU_rows;
    if (jpeg_has_multiple_scans(cinfo)) {
        for (int i = 0; i < cinfo->num_components; ++i) {
            const jpeg_component_info& component = cinfo->comp_info[i];
            limit->workLeft -= double(component.width_in_blocks) * double(component.height_in_blocks) * kBufferedBlockCost;
        }
    } else if (!wholePicture) {
        // The visible rows, and the next row of blocks, which upsampling reads.
        const JDIMENSION rowsPerIMCU = JDIMENSION(cinfo->max_v_samp_factor) * DCTSIZE;
        const JDIMENSION visible = (JDIMENSION(visibleRows) + rowsPerIMCU - 1) / rowsPerIMCU + 1;
        limit->iMCURows = std::min(limit->iMCURows, visible);
    }
    if (wholePicture)
        limit->workLeft -= double(cinfo->image_width) * double(cinfo->image_height) * kWholePicturePixelCost;
    limit->scansCharged = 0;
    limit->base = {};
    limit->base.progress_monitor = ChargeEachScan;
    cinfo->progress = &limit->base;
}

}  // namespace preview
