// What the launcher's process needs before anything else runs.
#pragma once

namespace launch {

// Opens /dev/null on any of the standard descriptors 0, 1 and 2 that is
// closed, so that the next file or socket opened (the display connection, say)
// never takes one of those numbers and receives a stray message; and ignores
// SIGPIPE, so that writing to a standard error whose reader has gone cannot end
// the launcher. Nothing to do on Windows.
void PrepareProcess();

}  // namespace launch
