#include "PreviewFile.h"

#include "Text.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace preview {

std::FILE* OpenPreviewFile(const std::string& path)
{
    // Without FILE_FLAG_BACKUP_SEMANTICS a directory does not open at all.
    HANDLE handle = ::CreateFileW(text::Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;

    // Names such as CON.jpg or a pipe open a device whose reads would block.
    LARGE_INTEGER size {};
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileSizeEx(handle, &size)
        || size.QuadPart <= 0) {
        ::CloseHandle(handle);
        return nullptr;
    }

    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd == -1) {
        ::CloseHandle(handle);
        return nullptr;
    }
    std::FILE* file = ::_fdopen(fd, "rb");
    if (!file)
        ::_close(fd);  // also closes the handle
    return file;
}

}  // namespace preview
