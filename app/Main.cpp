#include "Main.h"

#include "FormBuilder.h"
#include "SkinData.h"
#include "TemplateFrm.h"
#include "WelcomeLayout.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <cstdio>
#include <exception>
#include <memory>

TMainForm::TMainForm(launch::LauncherPlatform& platform, bool lowColourDisplay, QWidget* parent)
    : QWidget(parent), launcher_(platform, lowColourDisplay)
{
    BuildForm(*this, layout::WelcomeWindow,
              {{"Button1Click", [this] { Button1Click(); }}, {"Button2Click", [this] { Button2Click(); }}});
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(this);
    new SkinData(this);
    PlaceOnScreen(*this);
}

void TMainForm::Button1Click()
{
    if (!launcher_.newPage())
        return;
    setEnabled(false);
    close();
}

void TMainForm::Button2Click()
{
    if (!launcher_.openChooser(lastButtonInput_))
        return;
    hide();
    {
        // Owned by this window, destroyed on leaving this block whatever happens.
        auto chooser = std::make_unique<TSelectTemplateForm>(launcher_, this);
        try {
            launcher_.fillChooser(*chooser);
            chooser->exec();
        } catch (const std::exception& failure) {
            // Only exhausted memory can get here. The welcome window is already
            // hidden, so end the program rather than leave it running unseen.
            std::fprintf(stderr, "TolvaneStartup: %s\n", failure.what());
        }
    }
    close();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        lastButtonInput_ = static_cast<launch::InputTime>(static_cast<QInputEvent*>(event)->timestamp());
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    launcher_.windowClosed();
    // Closing this window ends the program even while it is hidden behind the
    // chooser, a case Qt's last-window rule does not see.
    QCoreApplication::quit();
}
