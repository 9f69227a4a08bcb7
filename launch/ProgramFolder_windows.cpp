#include "ProgramFolder.h"

#include "Text.h"

#include <windows.h>

#include <vector>

namespace launch {

std::string RunningProgramPath()
{
    // A truncated module path would point at the wrong folder and so start the
    // wrong program: when the answer fills the buffer, ask again with more room.
    // The wide call reports any folder name, whatever the ANSI code page holds.
    std::vector<wchar_t> buffer(MAX_PATH + 1);
    for (;;) {
        SetLastError(ERROR_SUCCESS);
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size() && GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return text::Utf8(std::wstring_view(buffer.data(), length));
        if (buffer.size() >= 32768 * 2)
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

std::string ProgramFolder()
{
    // UTF-8 has no double-byte rule: its continuation bytes never look like '\'.
    return FolderOfPath(RunningProgramPath(), FolderSeparators, CP_UTF8);
}

}  // namespace launch
