// The template chooser: 108 numbered templates, a preview of the selected
// one, and "Load Template" to start the editor on its page. Shown modally by
// the welcome window, which has the core fill it and destroys it afterwards.
// The chooser's rules are the core's (launch::Launcher); this window is the
// view they act on.
#pragma once

#include "Form.h"
#include "Launcher.h"
#include "LauncherPlatform.h"

class TSelectTemplateForm : public Form, public launch::ChooserView {
public:
    TSelectTemplateForm(const SkinData& skin, launch::Launcher& launcher);

    // Runs until the chooser closes, its owner disabled meanwhile.
    void exec();

    void TemplatesClick();
    void Button1Click();

    // launch::ChooserView
    void setEntries(const std::vector<std::string>& labels, int selected) override;
    int selectedPosition() const override;
    bool showPicture(const preview::Bitmap& picture, int position, const std::string& description) override;

protected:
    void closing() override;
    void escapePressed() override;
    bool refusesInput(const MSG& message) override;

private:
    launch::Launcher& launcher_;
    // Entries named with their picture's words once shown, as in the Qt build.
    AccessibleExtras entries_;
    bool closed_ = false;
};
