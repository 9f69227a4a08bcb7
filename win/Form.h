// A Win32 window built from its layout table, as app/FormBuilder does for Qt:
// labels, pictures, buttons and the list become child windows named after
// their controls; shapes are painted by the window itself. Positions, sizes
// and fonts are the table's 96-dpi values scaled to the window's dpi, and
// follow the window to a monitor of another dpi.
#pragma once

#include "Accessible.h"
#include "FormRules.h"
#include "Layout.h"
#include "Picture.h"

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class SkinData;

using layout::FormHandlers;

class Form {
public:
    // Throws std::logic_error when the table names a handler `handlers` lacks
    // or a label for a control it does not have.
    Form(const layout::Window& table, FormHandlers handlers, const SkinData& skin);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Creates the window and its controls, owned by `owner` (nullptr: none);
    // a window with a taskbar entry shows there even while its owner is hidden.
    // Throws std::runtime_error when Windows refuses a window.
    void create(HWND owner, bool taskbarEntry);

    HWND handle() const { return window_; }
    HWND control(const char* name) const;

    // Shows the window on its screen's work area (layout/Placement.h) with
    // the table's first focus.
    void show();
    // Asks the window to close, as its close box does.
    void close();

    // The picture shown by a picture control; the old one is released.
    void setPicture(const char* name, Picture picture);
    // What a screen reader reads of a control beyond its name.
    void setAccessibleExtras(const char* name, AccessibleExtras extras);

    // Window messages go through here; the base handles layout and drawing.
    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // The close box, Alt+F4, or close(): the form decides what closing means.
    virtual void closing() = 0;
    // Escape (the dialog manager's IDCANCEL); nothing by default.
    virtual void escapePressed() {}
    // True for an input message to one of this window's controls that the
    // form drops before it is dispatched; none by default.
    virtual bool refusesInput(const MSG&) { return false; }

private:
    friend void DeliverMessage(const MSG& message);

    struct Child {
        const layout::Control* control = nullptr;
        HWND window = nullptr;  // nullptr for shapes
        HFONT font = nullptr;
        int id = 0;
        std::function<void()> onClick;
        Picture picture;
    };

    void createControls();
    void placeControls();
    SIZE frameSize() const;  // the window's size around the scaled client area
    void paintShapes(HDC dc, int offsetX, int offsetY) const;
    void drawItem(const DRAWITEMSTRUCT& item);
    int scaled(int designPixels) const;
    HFONT makeFont(const layout::Font& font) const;
    const Child* childOf(HWND window) const;
    COLORREF colourOf(const layout::Colour& colour) const;

    const layout::Window& table_;
    FormHandlers handlers_;
    const SkinData& skin_;
    HWND window_ = nullptr;
    HFONT windowFont_ = nullptr;
    HBRUSH backgroundBrush_ = nullptr;
    HWND lastFocus_ = nullptr;
    UINT dpi_ = 96;
    std::vector<Child> children_;
};

// Runs the thread's message loop until `done` returns true or WM_QUIT
// arrives, each message through DeliverMessage. Returns false on WM_QUIT,
// which stays queued.
bool RunMessages(const std::function<bool()>& done);

// One message as the loop hands it on: its form may refuse it first
// (Form::refusesInput), then keyboard navigation (Tab, Enter, Escape) goes
// through its window's dialog manager, the rest to its window.
void DeliverMessage(const MSG& message);
