// The libjpeg part of preview decoding, kept apart from the C++ front end:
// the function below holds the setjmp frame, so it takes only raw pointers
// and keeps no object with a destructor in its own frame.
#pragma once

#include "PreviewDecoder.h"

#include <cstdio>

namespace preview {

struct JpegInput {  // one of the two: an open file, or bytes in memory
    std::FILE* file = nullptr;
    const std::uint8_t* bytes = nullptr;
    std::size_t size = 0;
};

// Decodes with the chooser's settings into *bitmap (which must be empty).
// Returns false on any failure; *bitmap is then unspecified.
bool ReadJpegPreview(const JpegInput* input, const DecodeOptions* options, Bitmap* bitmap);

}  // namespace preview
