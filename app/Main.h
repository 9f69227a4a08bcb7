// The welcome window: the application's one main window for the whole run.
// It offers a new empty page (Button1) or a template (Button2) and closes
// after either, which ends the program.
#pragma once

#include "Handoff.h"
#include "LauncherServices.h"

#include <QWidget>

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
    // Shared with the chooser: after the first choice nothing starts again.
    launch::LauncherRoad road_;
};
