#include "Main.h"

#include "TemplateFrm.h"
#include "WelcomeLayout.h"

#include <memory>
#include <new>

TMainForm::TMainForm(const SkinData& skin, launch::LauncherPlatform& platform, bool lowColourDisplay)
    : Form(layout::WelcomeWindow,
           {{"Button1Click", [this] { Button1Click(); }}, {"Button2Click", [this] { Button2Click(); }}}, skin),
      skin_(skin),
      launcher_(platform, lowColourDisplay)
{
}

void TMainForm::Button1Click()
{
    if (!launcher_.newPage())
        return;
    EnableWindow(handle(), FALSE);
    close();
}

void TMainForm::Button2Click()
{
    // A click arrives inside the button's WM_LBUTTONUP, a key inside its
    // WM_KEYUP: the message time is that input's.
    if (!launcher_.openChooser(static_cast<launch::InputTime>(GetMessageTime())))
        return;
    ShowWindow(handle(), SW_HIDE);
    try {
        // Owned by this window, destroyed on leaving this block whatever happens.
        auto chooser = std::make_unique<TSelectTemplateForm>(skin_, launcher_);
        chooser->create(handle(), true);
        chooser_ = chooser.get();
        launcher_.fillChooser(*chooser);
        chooser->exec();
        chooser_ = nullptr;
    } catch (const std::exception&) {
        // Only exhausted memory or window resources get here. The welcome
        // window is already hidden, so the program ends rather than run unseen.
        chooser_ = nullptr;
    }
    close();
}

void TMainForm::closing()
{
    launcher_.windowClosed();
    if (chooser_) {
        // Closed while the chooser runs: the chooser ends, and Button2Click
        // then closes this window.
        chooser_->close();
        return;
    }
    DestroyWindow(handle());
    PostQuitMessage(0);
}
