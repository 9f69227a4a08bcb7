#include "Main.h"

#include "FormBuilder.h"
#include "SkinData.h"
#include "TemplateFrm.h"
#include "TemplateLibrary.h"
#include "WelcomeLayout.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <cstdio>
#include <exception>
#include <memory>

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(LauncherServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services))
{
    BuildForm(*this, layout::WelcomeWindow,
              {{"Button1Click", [this] { Button1Click(); }}, {"Button2Click", [this] { Button2Click(); }}});
    SkinData_ = new SkinData(this);
    CentreOnScreen(*this);
}

void TMainForm::Button1Click()
{
    services_.launchEditor("", "");
    close();
}

void TMainForm::Button2Click()
{
    hide();
    {
        // Owned by this window, destroyed on leaving this block whatever happens.
        std::unique_ptr<TSelectTemplateForm> chooser = std::make_unique<TSelectTemplateForm>(services_, this);
        try {
            TemplateList* templates = chooser->Templates;
            for (int n = 1; n <= launch::TemplateCount; ++n)
                templates->addItem(QString::fromStdString(launch::TemplateLabel(n)));
            {
                // Selecting from code is not a user's click: the preview is
                // loaded once, by the direct call below.
                const QSignalBlocker quiet(templates);
                templates->setCurrentRow(0);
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
    // Closing this window ends the program even while it is hidden behind the
    // chooser, a case Qt's last-window rule does not see.
    if (event->isAccepted())
        QCoreApplication::quit();
}
