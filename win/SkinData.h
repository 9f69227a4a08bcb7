// The application-wide skin, "Tolvane Blue", with the same settings as the Qt
// build's SkinData: every window of the application, buttons, scroll bars
// and the list drawn in the skin's style, a control tagged 99 left native.
// The colours are those of assets/skin/*.qss (a test keeps them in step).
#pragma once

#include "Layout.h"

#include <windows.h>

#include <set>

class SkinData {
public:
    enum class FormType { SingleForm, MainForm };
    enum class ControlKind { Button, ScrollBar, Edit };

    bool Active = true;
    FormType SkinFormtype = FormType::MainForm;
    std::set<ControlKind> SkinControls = {ControlKind::Button, ControlKind::ScrollBar, ControlKind::Edit};
    int DisableTag = 99;

    // Whether this window's button is owner-drawn by the skin. `mainWindow`:
    // the window that carries the skin (a single-form skin reaches only that one).
    bool drawsButton(const layout::Control& control, bool mainWindow) const;

    // Whether this window's list draws its frame and entries in the skin's
    // style (owner-drawn entries, a frame that shows the focus).
    bool drawsList(const layout::Control& control, bool mainWindow) const;
    void drawListEntry(const DRAWITEMSTRUCT& item, HFONT font, double scale) const;

    // Whether this window's list draws its scroll bar in the skin's style.
    bool drawsScrollBar(const layout::Control& control, bool mainWindow) const;
    // Takes over the painting of a list's vertical scroll bar and of its
    // frame, as asked; Windows still runs them (clicks, dragging, keyboard),
    // the skin only paints them.
    void skinList(HWND control, bool scrollBar, bool frame) const;

    // Follows the mouse over an owner-drawn button, which shows it lit.
    void trackHover(HWND button) const;

    // Draws an owner-drawn button: face, border and text in the control's font
    // and colour. `scale` is the window's dpi / 96.
    void drawButton(const DRAWITEMSTRUCT& item, const wchar_t* text, HFONT font, COLORREF textColour,
                    double scale) const;
};
