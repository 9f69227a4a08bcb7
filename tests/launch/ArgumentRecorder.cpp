// Stands in for the editor in hand-off tests: records, byte for byte, what it
// was started with into the file named by TOLVANE_EDITOR_RECORD.
// Format: one NUL-terminated field each: argument count, the arguments, the
// working directory, the count of descriptors above 2, "session leader" or
// "no session", then the SigBlk and SigIgn lines of /proc/self/status (the
// blocked and ignored signals it was started with, as hex masks).
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const char* record = std::getenv("TOLVANE_EDITOR_RECORD");
    if (!record)
        return 2;
    std::string out = std::to_string(argc - 1) + '\0';
    for (int i = 1; i < argc; ++i)
        out += std::string(argv[i]) + '\0';

    std::vector<char> directory(1 << 16);
    out += std::string(getcwd(directory.data(), directory.size()) ? directory.data() : "?") + '\0';

    int extraDescriptors = 0;
    if (DIR* fds = opendir("/proc/self/fd")) {
        const int own = dirfd(fds);
        while (const dirent* entry = readdir(fds)) {
            const int fd = std::atoi(entry->d_name);
            if (entry->d_name[0] != '.' && fd > 2 && fd != own)
                ++extraDescriptors;
        }
        closedir(fds);
    }
    out += std::to_string(extraDescriptors) + '\0';
    out += std::string(getsid(0) == getpid() ? "session leader" : "no session") + '\0';
    std::string blocked = "?", ignored = "?";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigBlk:", 0) == 0)
            blocked = line.substr(line.find_first_not_of(" \t", 7));
        else if (line.rfind("SigIgn:", 0) == 0)
            ignored = line.substr(line.find_first_not_of(" \t", 7));
    }
    out += blocked + '\0' + ignored + '\0';

    // Written whole under a temporary name, then renamed: the test never reads half a record.
    const std::string partial = std::string(record) + ".partial";
    FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file)
        return 3;
    std::fwrite(out.data(), 1, out.size(), file);
    std::fclose(file);
    return std::rename(partial.c_str(), record) == 0 ? 0 : 4;
}
