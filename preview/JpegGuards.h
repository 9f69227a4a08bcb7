// What keeps libjpeg from ending the process or running away on bad input:
// an error manager that long-jumps back to the decoding frame instead of
// calling exit(), a progress monitor that caps the decoding work, and a
// source that reads no more than a fixed number of bytes.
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

struct JpegWorkLimit {
    jpeg_progress_mgr base;  // first member: libjpeg hands back a jpeg_progress_mgr*
    double workLeft;         // estimated nanoseconds still allowed
    int scansCharged;
    JDIMENSION iMCURows;     // rows of blocks each scan decodes, in libjpeg's iMCU rows
};

// Bounds the CPU time of one preview, not only its bytes and memory: a
// 30 MB arithmetic-coded progressive file takes seconds. Each scan is charged
// before libjpeg decodes it, at the worst measured cost of the blocks and
// coefficients it covers, and the decode fails once the budget is spent.
// A progressive or multi-scan file decodes every scan whole before the first
// row comes out, as does the two-pass quantizer (`wholePicture`); a single
// scan is otherwise decoded only down to the visible rows.
void InstallWorkLimit(j_decompress_ptr cinfo, JpegWorkLimit* limit, int visibleRows, bool wholePicture);

// The most bytes libjpeg may read of one preview. A progressive or multi-scan
// file is read to its end before the first row comes out, and the end of a
// sparse file can be terabytes away. Far above any preview (a 12-megapixel
// photo is a few megabytes) and about 40 ms of marker scanning.
inline constexpr std::size_t kMaxInputBytes = 32u * 1024 * 1024;

struct JpegFileSource {
    jpeg_source_mgr base;  // first member: libjpeg hands back a jpeg_source_mgr*
    std::FILE* file;
    std::size_t budget;    // bytes still allowed
    std::size_t bytesRead;
    bool startOfFile;
    JOCTET buffer[16384];
};

// Like jpeg_stdio_src, but the input ends (with libjpeg's own "premature end"
// warning and an inserted end marker) once `budget` bytes have been read.
void InstallFileSource(j_decompress_ptr cinfo, JpegFileSource* source, std::FILE* file, std::size_t budget);

}  // namespace preview
