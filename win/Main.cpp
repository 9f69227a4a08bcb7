#include "Main.h"

#include "LaunchEditor.h"
#include "TemplateFrm.h"
#include "WelcomeLayout.h"

#include <memory>
#include <new>

TMainForm::TMainForm(const SkinData& skin, bool lowColourDisplay)
    : Form(layout::WelcomeWindow,
           {{"Button1Click", [this] { Button1Click(); }}, {"Button2Click", [this] { Button2Click(); }}}, skin),
      skin_(skin),
      lowColourDisplay_(lowColourDisplay)
{
}

void TMainForm::Button1Click()
{
    if (!road_.chooseNewPage())
        return;
    EnableWindow(handle(), FALSE);
    const launch::EditorStart start = launch::NewPageStart();
    launch::LaunchEditor(start.parameters, start.workingDirectory);
    close();
}

void TMainForm::Button2Click()
{
    if (!road_.chooseTemplate())
        return;
    ShowWindow(handle(), SW_HIDE);
    try {
        // Owned by this window, destroyed on leaving this block whatever happens.
        auto chooser = std::make_unique<TSelectTemplateForm>(skin_, road_, lowColourDisplay_);
        chooser->create(handle(), true);
        chooser_ = chooser.get();
        chooser->fill();
        chooser->TemplatesClick();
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
    road_.end();
    if (chooser_) {
        // Closed while the chooser runs: the chooser ends, and Button2Click
        // then closes this window.
        chooser_->close();
        return;
    }
    DestroyWindow(handle());
    PostQuitMessage(0);
}
