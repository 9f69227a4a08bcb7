// The welcome window: the application's one main window for the whole run.
// It offers a new empty page (Button1) or a template (Button2) and closes
// after either, which ends the program.
#pragma once

#include "LauncherServices.h"

#include <QWidget>

class SkinData;

class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(LauncherServices services, QWidget* parent = nullptr);

    void Button1Click();
    void Button2Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    LauncherServices services_;
    SkinData* SkinData_ = nullptr;
};

// The single instance, set while it exists.
extern TMainForm* MainForm;
