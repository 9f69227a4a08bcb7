// Text at the Win32 boundary. The program's strings are UTF-8 on Windows as on
// Linux, so a path in any script survives whatever the ANSI code page is; the
// system's W functions take UTF-16, converted here and nowhere else.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace text {

inline std::wstring Wide(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

// Layout tables leave texts they do not set null.
inline std::wstring Wide(const char* utf8)
{
    return utf8 ? Wide(std::string_view(utf8)) : std::wstring();
}

inline std::string Utf8(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr,
                        nullptr);
    return utf8;
}

}  // namespace text
