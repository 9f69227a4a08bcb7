// The template chooser: 108 numbered templates, a preview of the selected
// one, and "Load Template" to start the editor on its page. Shown modally by
// the welcome window, which fills it and destroys it afterwards.
#pragma once

#include "LauncherServices.h"
#include "TemplateList.h"

#include <QDialog>

class QLabel;

class TSelectTemplateForm : public QDialog {
    Q_OBJECT
public:
    TSelectTemplateForm(const LauncherServices& services, QWidget* owner);

    void TemplatesClick();
    void Button1Click();

    TemplateList* Templates = nullptr;
    QLabel* Img = nullptr;

private:
    const LauncherServices& services_;
};
