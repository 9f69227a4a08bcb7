// What keeps libjpeg from ending the process or running away on bad input:
// an error manager that long-jumps back to the decoding frame instead of
// calling exit(), and a progress monitor that caps the number of scans.
#pragma once

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

namespace preview {

struct JpegErrorManager {
    jpeg_error_mgr base;  // first member: libjpeg hands back a jpeg_error_mgr*
    std::jmp_buf jump;
};

// Errors long-jump to errors->jump; nothing is ever printed; warnings
// (damaged or cut-short data, which libjpeg fills in itself) are only counted
// in base.num_warnings.
jpeg_error_mgr* InstallQuietErrorManager(JpegErrorManager* errors);

struct JpegScanLimit {
    jpeg_progress_mgr base;  // first member: libjpeg hands back a jpeg_progress_mgr*
    int maxScans;
};

// Each progressive scan costs a pass over the whole coefficient buffer, and a
// file a few kilobytes long can hold thousands of them. Fails the decode once
// the input reaches a scan beyond the cap, which shrinks for large pictures.
void InstallScanLimit(j_decompress_ptr cinfo, JpegScanLimit* limit);

}  // namespace preview
