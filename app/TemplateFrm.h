// The template chooser: 108 numbered templates, a preview of the selected
// one, and "Load Template" to start the editor on its page. Shown modally by
// the welcome window, which fills it and destroys it afterwards.
#pragma once

#include "Handoff.h"
#include "LauncherServices.h"
#include "TemplateList.h"

#include <QDialog>

class QLabel;

class TSelectTemplateForm : public QDialog {
    Q_OBJECT
public:
    TSelectTemplateForm(const LauncherServices& services, launch::LauncherRoad& road, QWidget* owner);

    void TemplatesClick();
    void Button1Click();

    TemplateList* Templates = nullptr;
    QLabel* Img = nullptr;

    void done(int result) override;

private:
    const LauncherServices& services_;
    launch::LauncherRoad& road_;
};
