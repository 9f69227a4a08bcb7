// The template chooser: 108 numbered templates, a preview of the selected
// one, and "Load Template" to start the editor on its page. Shown modally by
// the welcome window, which fills it and destroys it afterwards.
#pragma once

#include "Form.h"
#include "Handoff.h"

class TSelectTemplateForm : public Form {
public:
    TSelectTemplateForm(const SkinData& skin, launch::LauncherRoad& road, bool lowColourDisplay);

    // The labels in order, the first entry selected (no click event).
    void fill();
    // Runs until the chooser closes, its owner disabled meanwhile.
    void exec();

    void TemplatesClick();
    void Button1Click();

protected:
    void closing() override;
    void escapePressed() override;

private:
    int selectedPosition() const;

    launch::LauncherRoad& road_;
    bool lowColourDisplay_;
    // Entries named with their picture's words once shown, as in the Qt build.
    AccessibleExtras entries_;
    bool closed_ = false;
};
