#include "ProgramFolder.h"

#include <unistd.h>

#include <vector>

namespace launch {

std::string RunningProgramPath()
{
    // readlink does not say when it truncated, so grow until the answer fits
    // with room to spare; POSIX paths have no 260-character limit.
    std::vector<char> buffer(512);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return {};
        if (static_cast<std::size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        if (buffer.size() >= (1u << 20))
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

std::string ProgramFolder()
{
    return FolderOfPath(RunningProgramPath(), FolderSeparators, 0);
}

}  // namespace launch
