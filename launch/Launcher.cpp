/*
 * Applies the launcher's rules over LauncherRoad: each choice asks the road for its step first and
 * acts through the platform only when the step succeeds. Previews are decoded through the platform
 * for the selected template, and pointer filtering measures from the time stored by openChooser.
 */
#include "Launcher.h"

#include "ChooserLayout.h"
#include "TemplateLibrary.h"

namespace launch {

Launcher::Launcher(LauncherPlatform& platform, bool lowColourDisplay)
    : platform_(platform), lowColourDisplay_(lowColourDisplay)
{
}

bool Launcher::newPage()
{
    if (!road_.chooseNewPage())
        return false;
    platform_.startEditor(NewPageStart());
    return true;
}

bool Launcher::openChooser(InputTime chosenAt)
{
    if (!road_.chooseTemplate())
        return false;
    // Stored only when the road moved, so acceptsPointer measures from the input that opened the
    // chooser.
    chosenAt_ = chosenAt;
    return true;
}

void Launcher::fillChooser(ChooserView& chooser)
{
    chooser.setEntries(TemplateLabels(), FirstTemplatePosition);
    showSelectedPreview(chooser);
}

void Launcher::showSelectedPreview(ChooserView& chooser)
{
    const int position = chooser.selectedPosition();
    const int number = TemplateNumber(position);
    // Sized to the preview control's layout, not to the picture's own size.
    preview::DecodeOptions options;
    options.visibleWidth = layout::PreviewControl.width;
    options.visibleHeight = layout::PreviewControl.height;
    options.lowColourDisplay = lowColourDisplay_;
    const std::optional<preview::Bitmap> picture =
        platform_.readPreview(TemplatePreviewFile(platform_.programFolder(), number), options);
    // A failed read leaves the chooser untouched; showPicture's result is not checked.
    if (!picture)
        return;
    chooser.showPicture(*picture, position, TemplatePreviewDescription(number, picture->comment));
}

bool Launcher::loadTemplate(const ChooserView& chooser)
{
    if (!road_.loadTemplate())
        return false;
    const int number = TemplateNumber(chooser.selectedPosition());
    platform_.startEditor(TemplateStart(platform_.programFolder(), number));
    return true;
}

void Launcher::windowClosed()
{
    road_.end();
}

bool Launcher::acceptsPointer(PointerEvent event, InputTime time, unsigned doubleClickInterval)
{
    switch (event) {
    case PointerEvent::Press:
    case PointerEvent::DoubleClick:
        // Unsigned difference: right across the clock's wrap-around.
        ignoringPress_ = chosenAt_ && static_cast<InputTime>(time - *chosenAt_) <= doubleClickInterval;
        return !ignoringPress_;
    case PointerEvent::Move:
        return !ignoringPress_;
    // The press's decision is cleared here, so the next press is judged afresh.
    case PointerEvent::Release: {
        const bool accepted = !ignoringPress_;
        ignoringPress_ = false;
        return accepted;
    }
    }
    // Reached only for a value outside the four enumerators, which is accepted.
    return true;
}

}  // namespace launch
