#include "TemplateFrm.h"

#include "ChooserLayout.h"
#include "Text.h"
#include "LaunchEditor.h"
#include "PreviewDecoder.h"
#include "ProgramFolder.h"
#include "TemplateLibrary.h"

#include <string>


TSelectTemplateForm::TSelectTemplateForm(const SkinData& skin, launch::LauncherRoad& road, bool lowColourDisplay)
    : Form(layout::ChooserWindow,
           {{"TemplatesClick", [this] { TemplatesClick(); }}, {"Button1Click", [this] { Button1Click(); }}}, skin),
      road_(road),
      lowColourDisplay_(lowColourDisplay)
{
}

void TSelectTemplateForm::fill()
{
    const HWND templates = control("Templates");
    for (const std::string& label : launch::TemplateLabels())
        SendMessageA(templates, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label.c_str()));
    // Selecting from code sends no LBN_SELCHANGE: the preview is loaded by
    // the caller's direct TemplatesClick.
    SendMessageW(templates, LB_SETCURSEL, launch::FirstTemplatePosition, 0);
}

void TSelectTemplateForm::exec()
{
    const HWND owner = GetWindow(handle(), GW_OWNER);
    if (owner)
        EnableWindow(owner, FALSE);
    show();
    RunMessages([this] { return closed_; });
    if (owner)
        EnableWindow(owner, TRUE);
}

int TSelectTemplateForm::selectedPosition() const
{
    const LRESULT position = SendMessageW(control("Templates"), LB_GETCURSEL, 0, 0);
    return position == LB_ERR ? -1 : static_cast<int>(position);
}

void TSelectTemplateForm::TemplatesClick()
{
    const int number = launch::TemplateNumber(selectedPosition());
    const std::string file = launch::TemplatePreviewFile(launch::ProgramFolder(), number);
    preview::DecodeOptions options;
    options.visibleWidth = layout::PreviewControl.width;
    options.visibleHeight = layout::PreviewControl.height;
    options.lowColourDisplay = lowColourDisplay_;
    // Every failure keeps the picture shown before; nothing is reported.
    const std::optional<preview::Bitmap> bitmap = preview::DecodePreviewFile(file, options);
    if (!bitmap)
        return;
    Picture picture = Picture::FromBitmap(*bitmap);
    if (picture.empty())
        return;
    setPicture(layout::PreviewControl.name, std::move(picture));
    // The picture's words go with the picture, so a preview that failed to
    // load changes neither. A screen reader reads the focused entry as the
    // selection moves: the entry is named with the words, which begin with
    // its visible label.
    const std::string words = launch::TemplatePreviewDescription(number, bitmap->comment);
    const std::wstring description = text::Wide(words);
    setAccessibleExtras(layout::PreviewControl.name, {description, 0, {}});
    entries_.entryNames[selectedPosition() + 1] = description;
    setAccessibleExtras("Templates", entries_);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control("Templates"), OBJID_CLIENT, selectedPosition() + 1);
}

void TSelectTemplateForm::Button1Click()
{
    if (!road_.loadTemplate())
        return;
    EnableWindow(handle(), FALSE);
    const int number = launch::TemplateNumber(selectedPosition());
    const launch::EditorStart start = launch::TemplateStart(launch::ProgramFolder(), number);
    launch::LaunchEditor(start.parameters, start.workingDirectory);
    close();
}

void TSelectTemplateForm::closing()
{
    // The close box, Escape and Load Template all end the modal run here.
    road_.end();
    closed_ = true;
    ShowWindow(handle(), SW_HIDE);
}

void TSelectTemplateForm::escapePressed()
{
    close();
}
