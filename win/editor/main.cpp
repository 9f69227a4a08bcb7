// Windows stand-in for the editor: shows what it was started with, which is
// all the launcher hands over: the command line as Windows gives it, each
// argument as CommandLineToArgvW splits it, and the working directory. When
// TOLVANE_EDITOR_RECORD names a file, the same facts are appended there in
// UTF-8 for tests to read, and the stand-in ends without showing a window.
#include <windows.h>
#include <shellapi.h>

#include "Text.h"

#include <string>
#include <vector>

namespace {

std::wstring CurrentDirectory()
{
    std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
    folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
    return folder;
}

struct Start {
    std::wstring commandLine;
    std::vector<std::wstring> arguments;  // after the program's own name
    std::wstring directory;
};

Start ReadStart()
{
    Start start;
    start.commandLine = GetCommandLineW();
    int count = 0;
    if (LPWSTR* argv = CommandLineToArgvW(start.commandLine.c_str(), &count)) {
        for (int i = 1; i < count; ++i)
            start.arguments.emplace_back(argv[i]);
        LocalFree(argv);
    }
    start.directory = CurrentDirectory();
    return start;
}

bool Record(const std::wstring& file, const Start& start)
{
    std::string text = "command-line " + text::Utf8(start.commandLine) + "\n";
    text += "arguments " + std::to_string(start.arguments.size()) + "\n";
    for (const std::wstring& argument : start.arguments)
        text += "argument " + text::Utf8(argument) + "\n";
    text += "directory " + text::Utf8(start.directory) + "\n";
    const HANDLE handle = CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const BOOL ok = WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(handle);
    return ok && written == text.size();
}

std::wstring RecordFile()
{
    const DWORD size = GetEnvironmentVariableW(L"TOLVANE_EDITOR_RECORD", nullptr, 0);
    if (size == 0)
        return {};
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(L"TOLVANE_EDITOR_RECORD", value.data(), size));
    return value;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    const Start start = ReadStart();
    const std::wstring record = RecordFile();
    if (!record.empty())
        return Record(record, start) ? 0 : 1;

    std::wstring text = start.arguments.empty() ? L"Starting on a new, empty page."
                                                : L"Opening page: " + start.arguments.front();
    for (std::size_t i = 1; i < start.arguments.size(); ++i)
        text += L" " + start.arguments[i];
    text += L"\n\nWorking directory: " + start.directory;
    text += L"\n\nCommand line: " + start.commandLine;
    MessageBoxW(nullptr, text.c_str(), L"Tolvane Editor", MB_OK | MB_ICONINFORMATION);
    return 0;
}
