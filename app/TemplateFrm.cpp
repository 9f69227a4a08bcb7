#include "TemplateFrm.h"

#include "ChooserLayout.h"
#include "FormBuilder.h"
#include "PreviewDecoder.h"
#include "PreviewImage.h"
#include "TemplateLibrary.h"

#include <QLabel>
#include <QPixmap>

TSelectTemplateForm::TSelectTemplateForm(const LauncherServices& services, QWidget* owner)
    : QDialog(owner), services_(services)
{
    BuildForm(*this, layout::ChooserWindow,
              {{"TemplatesClick", [this] { TemplatesClick(); }}, {"Button1Click", [this] { Button1Click(); }}});
    Templates = findChild<TemplateList*>(QStringLiteral("Templates"));
    Img = findChild<QLabel*>(QStringLiteral("Img"));
    CentreOnScreen(*this);
}

void TSelectTemplateForm::TemplatesClick()
{
    const int number = Templates->selectedPosition() + 1;
    const std::string file = launch::TemplatePreviewFile(services_.programFolder(), number);
    preview::DecodeOptions options;
    options.lowColourDisplay = services_.lowColourDisplay;
    // Every failure keeps the picture shown before; nothing is reported.
    const std::optional<preview::Bitmap> bitmap = preview::DecodePreviewFile(file, options);
    if (!bitmap)
        return;
    const QImage image = ToQImage(*bitmap);
    if (!image.isNull())
        Img->setPixmap(QPixmap::fromImage(image));
}

void TSelectTemplateForm::Button1Click()
{
    const int number = Templates->selectedPosition() + 1;
    const std::string folder = services_.programFolder();
    services_.launchEditor(launch::QuotedParameter(launch::TemplatePagePath(folder, number)), folder);
    close();
}
