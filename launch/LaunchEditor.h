// The single way the editor is started.
#pragma once

#include <string>

namespace launch {

// Starts EditorPath() with the parameter string (Windows command-line rules)
// in workingDirectory, or in the launcher's own current directory when it is
// empty, and returns at once: the launcher never waits for the editor. A start
// that fails is reported on standard error, as the shell would report it; the
// caller goes on either way.
void LaunchEditor(const std::string& parameters, const std::string& workingDirectory);

// The same start for an explicit program; returns an empty string on success,
// else the reason. Kept apart so that tests can start a program of their own.
std::string StartProgram(const std::string& program, const std::string& parameters,
                         const std::string& workingDirectory);

}  // namespace launch
