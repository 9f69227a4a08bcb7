// The native Win32 front-end (win/), the shipped program, over the same
// Qt-free core and layout tables as the Qt one:
//   TolvaneStartup.cpp  WinMain: MainForm and the message loop
//   Main                TMainForm, the welcome window (this file)
//   TemplateFrm         TSelectTemplateForm, the chooser: a launch::ChooserView
//   Form                a window built from its layout table, RunMessages
//   Picture, SkinData, Accessible   pictures, the skin's drawing, MSAA names
//   Text.h              UTF-8 <-> UTF-16 at the Win32 boundary
//   installer.nsi, TolvaneStartup.rc.in, .manifest   packaging and resources
// What a click or key does is launch::Launcher's; the windows map their
// messages to it and draw.
//
// The welcome window: the application's one main window for the whole run.
// It offers a new empty page (Button1) or a template (Button2) and closes
// after either, which ends the program.
#pragma once

#include "Form.h"
#include "Launcher.h"

class TSelectTemplateForm;

class TMainForm : public Form {
public:
    TMainForm(const SkinData& skin, launch::LauncherPlatform& platform, bool lowColourDisplay);

    void Button1Click();
    void Button2Click();

protected:
    void closing() override;

private:
    const SkinData& skin_;
    // Shared with the chooser: after the first choice nothing starts again.
    launch::Launcher launcher_;
    TSelectTemplateForm* chooser_ = nullptr;  // while Button2Click shows it
};
