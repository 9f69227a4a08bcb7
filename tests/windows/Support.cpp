/*
 * Implements the test helpers on the wide Win32 API: each UTF-8 path is made wide with text::Wide
 * before a call, and names read back are turned into UTF-8 with text::Utf8. TempFolder creates a
 * folder with an unused numbered name under the temporary path and, on destruction, removes it
 * through RemoveTree, which deletes depth first. ReadText reads while sharing the file for
 * writing, and WaitForLine polls it until another process has written the wanted line.
 */
#include "Support.h"

#include "Text.h"

#include <windows.h>

namespace support {
namespace {

// Deletes the files, recursing into subfolders, then removes the folder once it is empty; failures
// are not reported.
void RemoveTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            // Skips the self and parent entries, which would otherwise recurse without end.
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + L"\\" + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else {
                // Clears attributes such as read-only, which would make DeleteFileW fail.
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &entry));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

}  // namespace

TempFolder::TempFolder(const std::string& suffix)
{
    wchar_t base[MAX_PATH + 1];
    // The returned path ends in a backslash, and `length` excludes the terminating null.
    const DWORD length = GetTempPathW(MAX_PATH + 1, base);
    const std::string root = text::Utf8(std::wstring_view(base, length));
    // Names run tolvane-<pid>-<attempt><suffix>, e.g. tolvane-4120-0, then tolvane-4120-1;
    // CreateDirectoryW fails on an existing name, so the loop tries the next one. After 1000
    // failures path_ stays empty, which the tests check.
    for (unsigned attempt = 0; path_.empty() && attempt < 1000; ++attempt) {
        const std::string candidate = root + "tolvane-" + std::to_string(GetCurrentProcessId()) + "-"
                                      + std::to_string(attempt) + suffix;
        if (CreateDirectoryW(text::Wide(candidate).c_str(), nullptr))
            path_ = candidate + "\\";
    }
}

TempFolder::~TempFolder()
{
    // Drops the trailing backslash, since RemoveTree adds its own separator.
    if (!path_.empty())
        RemoveTree(text::Wide(path_.substr(0, path_.size() - 1)));
}

bool MakeFolder(const std::string& path)
{
    return CreateDirectoryW(text::Wide(path).c_str(), nullptr) != 0;
}

bool WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    // CREATE_ALWAYS replaces any existing file; no sharing is allowed while writing.
    const HANDLE file = CreateFileW(text::Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    // A short write counts as failure; an empty vector writes nothing and succeeds, leaving an
    // empty file.
    return ok && written == bytes.size();
}

bool CopyInto(const std::string& from, const std::string& to)
{
    // FALSE lets the copy overwrite an existing target.
    return CopyFileW(text::Wide(from).c_str(), text::Wide(to).c_str(), FALSE) != 0;
}

std::string ReadText(const std::string& path)
{
    // Sharing write access lets this read a file that another process still has open for writing.
    const HANDLE file = CreateFileW(text::Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    // ReadFile reports end of file as success with 0 bytes, which ends the loop.
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    CloseHandle(file);
    return text;
}

std::string WaitForLine(const std::string& path, const std::string& prefix)
{
    // The editor is started and not waited for; under Wine a start takes a
    // second or two. The bound only keeps a lost start from hanging.
    for (int i = 0; i < 600; ++i) {
        const std::string text = ReadText(path);
        // Matches the prefix at the start of the text or at the start of any later line.
        if (text.rfind(prefix, 0) == 0 || text.find("\n" + prefix) != std::string::npos)
            return text;
        Sleep(50);
    }
    // After 600 polls of 50 ms, about 30 seconds, returns whatever is there, with or without the
    // line.
    return ReadText(path);
}

std::string CurrentDirectory()
{
    // The first call returns the size including the null; the second returns the length without
    // it, so the resize drops the null.
    std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
    folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
    return text::Utf8(folder);
}

bool ChangeDirectory(const std::string& path)
{
    return SetCurrentDirectoryW(text::Wide(path).c_str()) != 0;
}

bool SetEnvironment(const char* name, const std::string& value)
{
    // An empty value passes null, which deletes the variable.
    return SetEnvironmentVariableW(text::Wide(name).c_str(), value.empty() ? nullptr : text::Wide(value).c_str())
           != 0;
}

}  // namespace support
