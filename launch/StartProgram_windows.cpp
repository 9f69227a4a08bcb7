#include "StartProgram.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

namespace launch {

std::string StartProgram(const std::string& program, const std::string& parameters,
                         const std::string& workingDirectory)
{
    // The shell splits nothing here: the editor's runtime splits the parameter
    // string, and the shell reports its own failures to the user.
    const HINSTANCE result = ShellExecuteA(nullptr, "open", program.c_str(), parameters.c_str(),
                                           workingDirectory.c_str(), SW_SHOWNORMAL);
    const INT_PTR code = reinterpret_cast<INT_PTR>(result);
    if (code > 32)
        return {};
    return "shell error " + std::to_string(code);
}

}  // namespace launch
