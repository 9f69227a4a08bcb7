#include "ProcessSetup.h"

namespace launch {

// A GUI program on Windows has no inherited standard handles to guard and no SIGPIPE.
void PrepareProcess() {}

}  // namespace launch
