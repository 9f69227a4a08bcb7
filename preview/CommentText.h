// A JPEG comment turned into text a screen reader can read out. The bytes come
// from whatever file sits in the template folder, so nothing in them is trusted.
#pragma once

#include <cstddef>
#include <string>

namespace preview {

// Keeps well-formed UTF-8 (so plain ASCII as it stands) and drops control
// characters and every byte that is not part of a valid sequence; line breaks
// and tabs become spaces, runs of spaces one, and the ends are trimmed.
std::string CommentText(const unsigned char* bytes, std::size_t size);

}  // namespace preview
