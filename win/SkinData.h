// The application-wide skin, "Tolvane Blue", drawn from the skin table
// (layout/Skin.h) that the Qt build's style sheets are written from: its
// settings, its reach and its colours are that table's.
#pragma once

#include "Layout.h"
#include "Skin.h"

#include <windows.h>

class SkinData : public skin::Settings {
public:
    // Whether the skin draws this control of a window. `mainWindow`: the
    // window that carries the skin (a single-form skin reaches only that one).
    bool drawsButton(const layout::Control& control, bool mainWindow) const
    {
        return reaches(ControlKind::Button, control.tag, mainWindow);
    }
    // The list's frame and entries.
    bool drawsList(const layout::Control& control, bool mainWindow) const
    {
        return reaches(ControlKind::Edit, control.tag, mainWindow);
    }
    // The list's vertical scroll bar.
    bool drawsScrollBar(const layout::Control& control, bool mainWindow) const
    {
        return reaches(ControlKind::ScrollBar, control.tag, mainWindow);
    }

    void drawListEntry(const DRAWITEMSTRUCT& item, HFONT font, double scale) const;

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
