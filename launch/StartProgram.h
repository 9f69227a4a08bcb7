// Starting one program without waiting for it: posix_spawn on POSIX (never a
// shell), CreateProcessW on Windows. One header, one file per platform.
#pragma once

#include <string>

namespace launch {

// Starts `program` with the parameter string (Windows command-line rules) in
// workingDirectory, or in the caller's current directory when it is empty, and
// returns at once. Returns an empty string on success, else the reason; a
// `program` that is not a regular file is reported as missing.
std::string StartProgram(const std::string& program, const std::string& parameters,
                         const std::string& workingDirectory);

}  // namespace launch
