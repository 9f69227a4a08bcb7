// The launcher's own folder and the editor that lies in it.
//
// ProgramFolder() comes from the running program's real path (never argv[0]),
// cut after its last separator. It is worked out at each call: nothing is cached.
#pragma once

#include <string>
#include <string_view>

namespace launch {

#ifdef _WIN32
inline constexpr char PathSeparator = '\\';
inline constexpr std::string_view FolderSeparators = "\\:";
#else
inline constexpr char PathSeparator = '/';
inline constexpr std::string_view FolderSeparators = "/";
#endif

inline constexpr const char* EditorFileName = "tolvane.exe";

// The folder part of a module path, separator included: everything up to and
// including the last byte found in `separators`. In a double-byte ANSI code
// page (932, 936, 949, 950) a byte that is the second byte of a double-byte
// character never counts as a separator: 0x5C ('\') is a valid trail byte in
// Shift-JIS. codePage 0 or any other value means single-byte text (UTF-8 is
// safe too: its continuation bytes never look like ASCII).
std::string FolderOfPath(std::string_view path, std::string_view separators, unsigned codePage);

// True when `byte` starts a two-byte character in the given ANSI code page.
bool IsLeadByte(unsigned char byte, unsigned codePage);

// The running program's full path as the system reports it; empty on failure.
std::string RunningProgramPath();

// The running program's folder, ending in its separator; empty when the
// program's path cannot be read (no /proc, say) or has no folder part.
std::string ProgramFolder();

// ProgramFolder() + EditorFileName; empty when the folder is.
std::string EditorPath();

}  // namespace launch
