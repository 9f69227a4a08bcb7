/*
 * Joins the program folder and the editor's file name, hands the path to StartProgram, and prints
 * any refusal or failure to standard error.
 */
#include "LaunchEditor.h"

#include "ProgramFolder.h"
#include "StartProgram.h"

#include <cstdio>

namespace launch {

bool LaunchEditorFrom(const std::string& programFolder, const std::string& parameters,
                      const std::string& workingDirectory)
{
    if (programFolder.empty()) {
        std::fprintf(stderr, "TolvaneStartup: cannot find its own folder, so the editor is not started\n");
        return false;
    }
    // The folder already ends in its separator, so concatenation gives the full path.
    const std::string editor = programFolder + EditorFileName;
    // An empty result means success; anything else is printed as the reason.
    const std::string failure = StartProgram(editor, parameters, workingDirectory);
    if (!failure.empty()) {
        std::fprintf(stderr, "TolvaneStartup: cannot start %s: %s\n", editor.c_str(), failure.c_str());
        return false;
    }
    return true;
}

void LaunchEditor(const std::string& parameters, const std::string& workingDirectory)
{
    // The result is dropped.
    LaunchEditorFrom(ProgramFolder(), parameters, workingDirectory);
}

}  // namespace launch
