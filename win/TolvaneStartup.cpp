// The launcher's entry on Windows: one main window, one message loop. Every
// road ends by closing the welcome window, and the process ends with 0.
#include "LauncherPlatform.h"
#include "Main.h"
#include "SkinData.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // The command line is not read. Read once: later changes of the display
    // do not change how previews decode.
    const HDC screen = GetDC(nullptr);
    const bool lowColourDisplay = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES) <= 8;
    ReleaseDC(nullptr, screen);

    SkinData skin;
    TMainForm MainForm(skin, launch::SystemPlatform(), lowColourDisplay);
    MainForm.create(nullptr, true);
    MainForm.show();
    RunMessages([] { return false; });
    return 0;
}
