// The single way the editor is started.
#pragma once

#include <string>

namespace launch {

// Starts the editor that lies in the launcher's own folder with the parameter
// string (Windows command-line rules) in workingDirectory, or in the launcher's
// current directory when it is empty, and returns at once: the launcher never
// waits for the editor. A start that fails is reported on standard error, as
// the shell would report it; the caller goes on either way.
void LaunchEditor(const std::string& parameters, const std::string& workingDirectory);

// The same with the program folder given. An empty folder (the running
// program's path could not be read) starts nothing: the editor would otherwise
// be looked up relative to the working directory, where anyone may have put a
// file of that name. Returns whether a start was made.
bool LaunchEditorFrom(const std::string& programFolder, const std::string& parameters,
                      const std::string& workingDirectory);

}  // namespace launch
