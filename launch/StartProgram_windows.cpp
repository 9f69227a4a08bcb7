#include "StartProgram.h"

#include "Text.h"

#include <windows.h>

#include <string>

namespace launch {

namespace {

std::string Reason(DWORD error)
{
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::wstring reason = length ? std::wstring(message, length) : std::wstring();
    LocalFree(message);
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L'.'))
        reason.pop_back();
    return reason.empty() ? "error " + std::to_string(error) : text::Utf8(reason);
}

}  // namespace

std::string StartProgram(const std::string& program, const std::string& parameters,
                         const std::string& workingDirectory)
{
    const std::wstring file = text::Wide(program);
    // Only a file is started. CreateProcessW runs nothing but a program, where
    // the shell's "open" would show a folder of that name; such a name gets the
    // same words as a missing program.
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Reason(ERROR_FILE_NOT_FOUND);

    // The command line the shell's "open" builds: the program quoted, then the
    // parameter string as it is, which the program's runtime splits.
    std::wstring commandLine = L"\"" + file + L"\"";
    if (!parameters.empty())
        commandLine += L" " + text::Wide(parameters);
    const std::wstring directory = text::Wide(workingDirectory);
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(file.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        directory.empty() ? nullptr : directory.c_str(), &startup, &process))
        return Reason(GetLastError());
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return {};
}

}  // namespace launch
