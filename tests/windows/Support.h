// Files and folders for the Windows tests. Paths are ANSI code-page bytes, as
// the launcher's own are; removal goes through the wide API so that a folder
// is removed whatever bytes its name holds.
#pragma once

#include <string>
#include <vector>

namespace support {

// A fresh folder under the system's temporary folder, its name ending in
// `suffix` (ANSI bytes); removed with everything in it on destruction.
class TempFolder {
public:
    explicit TempFolder(const std::string& suffix = "");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }  // ends in a backslash

private:
    std::string path_;
};

std::wstring Wide(const std::string& ansi);
std::string Utf8FromAnsi(const std::string& ansi);

bool MakeFolder(const std::string& path);
bool WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);
bool CopyInto(const std::string& from, const std::string& to);
// The file's content, or empty when it does not exist.
std::string ReadText(const std::string& path);
// Waits (bounded) until the file holds a line starting with `prefix`.
std::string WaitForLine(const std::string& path, const std::string& prefix);

std::string RunningExe();
std::string CurrentDirectory();

}  // namespace support
