// The launcher's entry: one application, one main window, one event loop.
// Every road ends by closing the welcome window, and the process ends with 0.
#include "GraphicalSession.h"
#include "LauncherPlatform.h"
#include "Main.h"
#include "ProcessSetup.h"
#include "SessionBus.h"
#include "WindowIcon.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>

int main(int, char**)
{
    launch::PrepareProcess();
    if (!HasGraphicalSession()) {
        std::fprintf(stderr, "TolvaneStartup: needs a graphical session, and no display was found\n");
        return 1;
    }
    ExpectGraphicalSession();

    // The command line is not ours to read, and Qt must not act on it either
    // (-stylesheet, -platform, -reverse ...): Qt gets the program name only.
    char programName[] = "TolvaneStartup";
    char* qtArguments[] = {programName, nullptr};
    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, qtArguments);
    GraphicalSessionReached();
    ConnectAccessibilityWithoutAutolaunch();
    QApplication::setApplicationName(QStringLiteral("Odrell's Tolvane"));
    QApplication::setDesktopFileName(QStringLiteral("tolvane"));

    // Read once: later changes of the display do not change how previews decode.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const bool lowColourDisplay = screen && screen->depth() <= 8;

    TMainForm MainForm(launch::SystemPlatform(), lowColourDisplay);
    // The chooser sets its own the same way; set on the application, the
    // icon would go to the display before the window's first frame.
    SetWindowIcon(MainForm);
    MainForm.show();
    application.exec();
    return 0;
}
