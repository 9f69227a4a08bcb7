// The welcome window: the application's one main window for the whole run.
// It offers a new empty page (Button1) or a template (Button2) and closes
// after either, which ends the program.
#pragma once

#include "Form.h"
#include "Handoff.h"

class TSelectTemplateForm;

class TMainForm : public Form {
public:
    TMainForm(const SkinData& skin, bool lowColourDisplay);

    void Button1Click();
    void Button2Click();

protected:
    void closing() override;

private:
    const SkinData& skin_;
    bool lowColourDisplay_;
    // Shared with the chooser: after the first choice nothing starts again.
    launch::LauncherRoad road_;
    TSelectTemplateForm* chooser_ = nullptr;  // while Button2Click shows it
};
