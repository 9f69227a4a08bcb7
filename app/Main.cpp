#include "Main.h"

#include "FormBuilder.h"
#include "SkinData.h"
#include "TemplateFrm.h"
#include "WelcomeLayout.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <cstdio>
#include <exception>
#include <memory>

TMainForm::TMainForm(LauncherServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services))
{
    BuildForm(*this, layout::WelcomeWindow,
              {{"Button1Click", [this] { Button1Click(); }}, {"Button2Click", [this] { Button2Click(); }}});
    new SkinData(this);
    CentreOnScreen(*this);
}

void TMainForm::Button1Click()
{
    if (!road_.chooseNewPage())
        return;
    setEnabled(false);
    const launch::EditorStart start = launch::NewPageStart();
    services_.launchEditor(start.parameters, start.workingDirectory);
    close();
}

void TMainForm::Button2Click()
{
    if (!road_.chooseTemplate())
        return;
    hide();
    {
        // Owned by this window, destroyed on leaving this block whatever happens.
        std::unique_ptr<TSelectTemplateForm> chooser =
            std::make_unique<TSelectTemplateForm>(services_, road_, this);
        try {
            TemplateList* templates = chooser->Templates;
            for (const std::string& label : launch::TemplateLabels())
                templates->addItem(QString::fromStdString(label));
            {
                // Selecting from code is not a user's click: the preview is
                // loaded once, by the direct call below.
                const QSignalBlocker quiet(templates);
                templates->setCurrentRow(launch::FirstTemplatePosition);
            }
            chooser->TemplatesClick();
            chooser->exec();
        } catch (const std::exception& failure) {
            // Only exhausted memory can get here. The welcome window is already
            // hidden, so end the program rather than leave it running unseen.
            std::fprintf(stderr, "TolvaneStartup: %s\n", failure.what());
        }
    }
    close();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    road_.end();
    // Closing this window ends the program even while it is hidden behind the
    // chooser, a case Qt's last-window rule does not see.
    QCoreApplication::quit();
}
