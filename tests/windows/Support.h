// Files and folders for the Windows tests. Paths are UTF-8, as the launcher's
// own are, and go through the wide API, so a folder is made, read and removed
// whatever script its name is in.
#pragma once

#include <string>
#include <vector>

namespace support {

// A fresh folder under the system's temporary folder, its name ending in
// `suffix`; removed with everything in it on destruction.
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

bool MakeFolder(const std::string& path);
bool WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes);
bool CopyInto(const std::string& from, const std::string& to);
// The file's content, or empty when it does not exist.
std::string ReadText(const std::string& path);
// Waits (bounded) until the file holds a line starting with `prefix`.
std::string WaitForLine(const std::string& path, const std::string& prefix);

std::string CurrentDirectory();
bool ChangeDirectory(const std::string& path);
bool SetEnvironment(const char* name, const std::string& value);  // an empty value removes it

}  // namespace support
