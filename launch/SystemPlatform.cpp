/*
 * Backs the LauncherPlatform interface with the real system: the program folder comes from
 * ProgramFolder(), and editor starts go to LaunchEditor.
 */
#include "LauncherPlatform.h"

#include "LaunchEditor.h"
#include "ProgramFolder.h"

namespace launch {
namespace {

class System : public LauncherPlatform {
public:
    std::string programFolder() override { return ProgramFolder(); }
    void startEditor(const EditorStart& start) override { LaunchEditor(start.parameters, start.workingDirectory); }
};

}  // namespace

LauncherPlatform& SystemPlatform()
{
    // Built on the first call, then shared by every caller.
    static System system;
    return system;
}

}  // namespace launch
