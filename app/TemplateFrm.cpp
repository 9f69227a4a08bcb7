#include "TemplateFrm.h"

#include "ChooserLayout.h"
#include "FormBuilder.h"
#include "PreviewDecoder.h"
#include "PreviewImage.h"
#include "TemplateLibrary.h"
#include "WindowIcon.h"

#include <QLabel>
#include <QPixmap>

TSelectTemplateForm::TSelectTemplateForm(const LauncherServices& services, launch::LauncherRoad& road,
                                         QWidget* owner)
    : QDialog(owner), services_(services), road_(road)
{
    BuildForm(*this, layout::ChooserWindow,
              {{"TemplatesClick", [this] { TemplatesClick(); }}, {"Button1Click", [this] { Button1Click(); }}});
    Templates = findChild<TemplateList*>(QStringLiteral("Templates"));
    Img = findChild<QLabel*>(QStringLiteral("Img"));
    SetWindowIcon(*this);
    CentreOnScreen(*this);
}

void TSelectTemplateForm::TemplatesClick()
{
    const int number = launch::TemplateNumber(Templates->selectedPosition());
    const std::string file = launch::TemplatePreviewFile(services_.programFolder(), number);
    preview::DecodeOptions options;
    options.visibleWidth = layout::PreviewControl.width;
    options.visibleHeight = layout::PreviewControl.height;
    options.lowColourDisplay = services_.lowColourDisplay;
    // Every failure keeps the picture shown before; nothing is reported.
    const std::optional<preview::Bitmap> bitmap = preview::DecodePreviewFile(file, options);
    if (!bitmap)
        return;
    const QImage image = ToQImage(*bitmap);
    if (image.isNull())
        return;
    Img->setPixmap(QPixmap::fromImage(image));
    // The picture's words go with the picture, so a preview that failed to
    // load changes neither. A screen reader reads only the focused object,
    // the entry, as the selection moves, and of it only the name: the entry
    // is named with the words, which begin with its visible label.
    const QString description =
        QString::fromStdString(launch::TemplatePreviewDescription(number, bitmap->comment));
    Img->setAccessibleDescription(description);
    if (QListWidgetItem* entry = Templates->item(Templates->selectedPosition()))
        entry->setData(Qt::AccessibleTextRole, description);
}

void TSelectTemplateForm::Button1Click()
{
    if (!road_.loadTemplate())
        return;
    setEnabled(false);
    const int number = launch::TemplateNumber(Templates->selectedPosition());
    const launch::EditorStart start = launch::TemplateStart(services_.programFolder(), number);
    services_.launchEditor(start.parameters, start.workingDirectory);
    close();
}

void TSelectTemplateForm::done(int result)
{
    // The close box, Escape and Load Template all end the modal run here.
    road_.end();
    QDialog::done(result);
}
