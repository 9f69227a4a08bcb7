// Opening a preview file without ever blocking: the chooser calls this on the
// GUI thread for whatever sits in the template folder, which may be a FIFO,
// a device or a directory that merely carries a .jpg name.
#pragma once

#include <cstdio>
#include <string>

namespace preview {

// Returns a stream for reading, or nullptr unless the path names a non-empty
// regular file. The caller closes the stream with std::fclose.
std::FILE* OpenPreviewFile(const std::string& path);

}  // namespace preview
