#include "LaunchEditor.h"

#include "ProgramFolder.h"

#include <cstdio>

namespace launch {

void LaunchEditor(const std::string& parameters, const std::string& workingDirectory)
{
    const std::string editor = EditorPath();
    const std::string failure = StartProgram(editor, parameters, workingDirectory);
    if (!failure.empty())
        std::fprintf(stderr, "TolvaneStartup: cannot start %s: %s\n", editor.c_str(), failure.c_str());
}

}  // namespace launch
