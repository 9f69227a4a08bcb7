// The template chooser: 108 numbered templates, a preview of the selected
// one, and "Load Template" to start the editor on its page. Shown modally by
// the welcome window, which has the core fill it and destroys it afterwards.
// The chooser's rules are the core's (launch::Launcher); this window is the
// view they act on.
#pragma once

#include "Launcher.h"
#include "LauncherPlatform.h"
#include "TemplateList.h"

#include <QDialog>

class QLabel;

class TSelectTemplateForm : public QDialog, public launch::ChooserView {
    Q_OBJECT
public:
    TSelectTemplateForm(launch::Launcher& launcher, QWidget* owner);

    void TemplatesClick();
    void Button1Click();

    TemplateList* Templates = nullptr;
    QLabel* Img = nullptr;

    void done(int result) override;

    // launch::ChooserView
    void setEntries(const std::vector<std::string>& labels, int selected) override;
    int selectedPosition() const override;
    bool showPicture(const preview::Bitmap& picture, int position, const std::string& description) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    launch::Launcher& launcher_;
};
