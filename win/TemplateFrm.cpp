/*
 * Runs the template chooser as a modal window over its owner. Clicks on the list and the load
 * button go to the shared Launcher, which calls back through setEntries, selectedPosition and
 * showPicture. exec disables the owner and pumps messages until closing() sets closed_.
 * refusesInput lets the launcher drop pointer messages on the list before they are dispatched.
 */
#include "TemplateFrm.h"

#include "ChooserLayout.h"
#include "Text.h"

#include <string>

// Binds the event names in the layout table to this form's handlers.
TSelectTemplateForm::TSelectTemplateForm(const SkinData& skin, launch::Launcher& launcher)
    : Form(layout::ChooserWindow,
           {{"TemplatesClick", [this] { TemplatesClick(); }}, {"Button1Click", [this] { Button1Click(); }}}, skin),
      launcher_(launcher)
{
}

void TSelectTemplateForm::setEntries(const std::vector<std::string>& labels, int selected)
{
    const HWND templates = control("Templates");
    for (const std::string& label : labels)
        SendMessageW(templates, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text::Wide(label).c_str()));
    // Selecting from code sends no LBN_SELCHANGE.
    SendMessageW(templates, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void TSelectTemplateForm::exec()
{
    // The owner is the window passed to create; with none, nothing is disabled.
    const HWND owner = GetWindow(handle(), GW_OWNER);
    if (owner)
        EnableWindow(owner, FALSE);
    show();
    // Returns only once closing() has run; the window is hidden then, not destroyed.
    RunMessages([this] { return closed_; });
    if (owner)
        EnableWindow(owner, TRUE);
}

int TSelectTemplateForm::selectedPosition() const
{
    const LRESULT position = SendMessageW(control("Templates"), LB_GETCURSEL, 0, 0);
    // -1 means no entry is selected.
    return position == LB_ERR ? -1 : static_cast<int>(position);
}

void TSelectTemplateForm::TemplatesClick()
{
    launcher_.showSelectedPreview(*this);
}

bool TSelectTemplateForm::showPicture(const preview::Bitmap& bitmap, int position, const std::string& words)
{
    Picture picture = Picture::FromBitmap(bitmap);
    // On failure, the preview and the accessible names stay as they were.
    if (picture.empty())
        return false;
    setPicture(layout::PreviewControl.name, std::move(picture));
    // A screen reader reads the focused entry as the selection moves: the
    // entry is named with the words, which begin with its visible label.
    const std::wstring description = text::Wide(words);
    setAccessibleExtras(layout::PreviewControl.name, {description, 0, {}});
    // Accessible child ids count from 1, since 0 names the list itself, so entry n is child n + 1.
    entries_.entryNames[position + 1] = description;
    setAccessibleExtras("Templates", entries_);
    // Tells screen readers that this one entry's name changed.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control("Templates"), OBJID_CLIENT, position + 1);
    return true;
}

void TSelectTemplateForm::Button1Click()
{
    if (!launcher_.loadTemplate(*this))
        return;
    // Disabled at once so no further input reaches the chooser while it closes.
    EnableWindow(handle(), FALSE);
    close();
}

bool TSelectTemplateForm::refusesInput(const MSG& message)
{
    // Only pointer messages on the template list are filtered; all others pass.
    if (message.hwnd != control("Templates"))
        return false;
    launch::PointerEvent event;
    switch (message.message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        event = launch::PointerEvent::Press;
        break;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
        event = launch::PointerEvent::DoubleClick;
        break;
    case WM_MOUSEMOVE:
        event = launch::PointerEvent::Move;
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        event = launch::PointerEvent::Release;
        break;
    default:
        return false;
    }
    // The message's own time lets the launcher judge double clicks against the system interval; a
    // refusal drops the message.
    return !launcher_.acceptsPointer(event, static_cast<launch::InputTime>(message.time), GetDoubleClickTime());
}

void TSelectTemplateForm::closing()
{
    // The close box, Escape and Load Template all end the modal run here.
    launcher_.windowClosed();
    closed_ = true;
    // Hiding instead of destroying leaves the window to its owner object.
    ShowWindow(handle(), SW_HIDE);
}

void TSelectTemplateForm::escapePressed()
{
    // Goes through close(), so Escape ends the run through closing() like the close box.
    close();
}
