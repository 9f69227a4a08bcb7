// What the windows need from outside: the program folder, the editor start and
// the display depth read at start-up. Tests replace the first two.
#pragma once

#include <functional>
#include <string>

struct LauncherServices {
    std::function<std::string()> programFolder;
    std::function<void(const std::string& parameters, const std::string& workingDirectory)> launchEditor;
    bool lowColourDisplay = false;

    // The real program folder and editor start.
    static LauncherServices system();
};
