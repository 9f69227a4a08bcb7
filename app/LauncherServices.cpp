/*
 * Fills LauncherServices with the real program-folder lookup and editor start, leaving
 * lowColourDisplay false.
 */
#include "LauncherServices.h"

#include "LaunchEditor.h"
#include "ProgramFolder.h"

LauncherServices LauncherServices::system()
{
    LauncherServices services;
    services.programFolder = &launch::ProgramFolder;
    services.launchEditor = &launch::LaunchEditor;
    return services;
}
