// The Qt front-end (app/), a thin layer over the Qt-free core:
//   TolvaneStartup.cpp  main: one QApplication, MainForm, the event loop
//   Main                TMainForm, the welcome window (this file)
//   TemplateFrm         TSelectTemplateForm, the chooser: a launch::ChooserView
//   FormBuilder         builds a window from its layout table (layout/) and
//                       places it on the screen (layout/Placement.h)
//   TemplateList, ShapeWidget, PreviewImage, BuiltInImage   controls and pictures
//   SkinData            the skin, from the skin table (layout/Skin.h)
//   GraphicalSession, SessionBus, WindowIcon   start-up with the desktop
// What a click or key does is launch::Launcher's; the windows map their events
// to it and draw. The editor is reached through launch::LauncherPlatform.
//
// The welcome window: the application's one main window for the whole run.
// It offers a new empty page (Button1) or a template (Button2) and closes
// after either, which ends the program.
#pragma once

#include "Launcher.h"

#include <QWidget>

class TMainForm : public QWidget {
    Q_OBJECT
public:
    TMainForm(launch::LauncherPlatform& platform, bool lowColourDisplay, QWidget* parent = nullptr);

    void Button1Click();
    void Button2Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shared with the chooser: after the first choice nothing starts again.
    launch::Launcher launcher_;
    // When the input that pressed a button arrived (Qt's signal does not say).
    launch::InputTime lastButtonInput_ = 0;
};
