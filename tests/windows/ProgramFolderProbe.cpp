// Writes ProgramFolder() and EditorPath(), one a line, to the file named by
// its one argument: ProgramFolderTest copies it into folders with awkward names.
#include "ProgramFolder.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out)
        return 1;
    std::fprintf(out, "%s\n%s\n", launch::ProgramFolder().c_str(), launch::EditorPath().c_str());
    return std::fclose(out) == 0 ? 0 : 1;
}
