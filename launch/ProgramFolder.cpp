#include "ProgramFolder.h"

namespace launch {

bool IsLeadByte(unsigned char byte, unsigned codePage)
{
    switch (codePage) {
    case 932:  // Shift-JIS
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:  // GBK
    case 949:  // Unified Hangul Code
    case 950:  // Big5
        return byte >= 0x81 && byte <= 0xFE;
    default:
        return false;
    }
}

std::string FolderOfPath(std::string_view path, std::string_view separators, unsigned codePage)
{
    // Walk forward, character by character, so that trail bytes are skipped
    // together with their lead byte; a backward scan cannot tell them apart.
    std::size_t cut = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto byte = static_cast<unsigned char>(path[i]);
        if (IsLeadByte(byte, codePage) && i + 1 < path.size()) {
            ++i;
            continue;
        }
        if (separators.find(path[i]) != std::string_view::npos)
            cut = i + 1;
    }
    return std::string(path.substr(0, cut));
}

std::string EditorPath()
{
    const std::string folder = ProgramFolder();
    return folder.empty() ? std::string() : folder + EditorFileName;
}

}  // namespace launch
