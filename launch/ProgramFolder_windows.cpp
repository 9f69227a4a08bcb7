#include "ProgramFolder.h"

#include <windows.h>

#include <vector>

namespace launch {

std::string RunningProgramPath()
{
    // A truncated module path would point at the wrong folder and so start the
    // wrong program: when the answer fills the buffer, ask again with more room.
    std::vector<char> buffer(MAX_PATH + 1);
    for (;;) {
        SetLastError(ERROR_SUCCESS);
        const DWORD length = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size() && GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return std::string(buffer.data(), length);
        if (buffer.size() >= 32768 * 2)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

std::string ProgramFolder()
{
    return FolderOfPath(RunningProgramPath(), FolderSeparators, GetACP());
}

}  // namespace launch
