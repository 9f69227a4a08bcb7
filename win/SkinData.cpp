/*
 * Paints the skin over Win32 controls from the skin table's colours, gradients and sizes.
 * Owner-drawn buttons and list entries are drawn on request through drawButton and drawListEntry.
 * Lists get a subclassed procedure that repaints the scroll bar and frame after Windows has
 * painted them. Buttons get a procedure that keeps a hover flag in a window property, which
 * drawButton reads. Both procedures keep the replaced procedure under the same property key, so
 * each control may take only one of skinList or trackHover.
 */
#include "SkinData.h"

#include "Subclass.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

COLORREF Colour(skin::Rgb rgb)
{
    // The table packs a colour as red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

COLORREF Mix(COLORREF a, COLORREF b, double t)
{
    // Moves each channel the fraction t from a toward b, rounded; channels 0 and 255 at t = 0.5
    // give 128.
    const auto channel = [t](int x, int y) { return static_cast<BYTE>(std::lround(x + (y - x) * t)); };
    return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
               channel(GetBValue(a), GetBValue(b)));
}

COLORREF ColourAt(const skin::Gradient& gradient, double at)
{
    const skin::Stop* stops = gradient.stops;
    // Positions at or before the first stop take its colour; the stops are read in order, so their
    // positions must rise.
    if (at <= stops[0].at)
        return Colour(stops[0].colour);
    for (std::size_t i = 1; i < gradient.count; ++i) {
        if (at <= stops[i].at) {
            const double span = stops[i].at - stops[i - 1].at;
            return Mix(Colour(stops[i - 1].colour), Colour(stops[i].colour),
                       span > 0 ? (at - stops[i - 1].at) / span : 1.0);
        }
    }
    // Positions past the last stop take its colour; a one-stop gradient is always that one colour.
    return Colour(stops[gradient.count - 1].colour);
}

// A gradient inside `area`, one line at a time: top to bottom, or left to right.
void FillGradient(HDC dc, const RECT& area, const skin::Gradient& gradient, bool downwards = true)
{
    const int length = downwards ? area.bottom - area.top : area.right - area.left;
    for (int i = 0; i < length; ++i) {
        // The last line lands exactly on 1.0: a length of 5 samples 0, 0.25, 0.5, 0.75 and 1. A
        // single line samples 0, and an empty area draws nothing.
        const HBRUSH brush = CreateSolidBrush(ColourAt(gradient, length > 1 ? double(i) / (length - 1) : 0.0));
        const RECT line = downwards ? RECT{area.left, area.top + i, area.right, area.top + i + 1}
                                    : RECT{area.left + i, area.top, area.left + i + 1, area.bottom};
        FillRect(dc, &line, brush);
        DeleteObject(brush);
    }
}

// A rounded box: 1-pixel border, a left-to-right gradient inside.
void RoundedBox(HDC dc, const RECT& box, COLORREF border, const skin::Gradient& face, int radius)
{
    // Round-rect regions leave out their right and bottom edge, hence the +1 to cover the whole
    // box.
    const HRGN outer = CreateRoundRectRgn(box.left, box.top, box.right + 1, box.bottom + 1, radius, radius);
    SelectClipRgn(dc, outer);
    const HBRUSH brush = CreateSolidBrush(border);
    FillRect(dc, &box, brush);
    DeleteObject(brush);
    // Filling the inner region over the border-coloured outer one leaves a 1-pixel border ring.
    const HRGN inner = CreateRoundRectRgn(box.left + 1, box.top + 1, box.right, box.bottom, radius - 2, radius - 2);
    SelectClipRgn(dc, inner);
    FillGradient(dc, RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, face, false);
    // Drops all clipping on the DC, including any the caller had set.
    SelectClipRgn(dc, nullptr);
    DeleteObject(inner);
    DeleteObject(outer);
}

// The skin's arrow image, pointing up or down.
void Arrow(HDC dc, const RECT& button, bool up, COLORREF colour, double scale)
{
    // half is at least the unscaled half size, so the arrow never shrinks below it on displays
    // under 100%.
    const int half = std::max(skin::ArrowSize / 2, static_cast<int>(std::lround(skin::ArrowSize / 2 * scale)));
    const int centreX = (button.left + button.right) / 2;
    const int centreY = (button.top + button.bottom) / 2;
    // Tip and base are set half/2 either side of the centre, nudged one pixel toward the tip. With
    // half 4 and centre 10, an up arrow runs from 7 to 11: 8 wide, 4 tall.
    const int tip = up ? centreY - half / 2 - 1 : centreY + half / 2 + 1;
    const int base = up ? tip + half : tip - half;
    const POINT points[3] = {{centreX - half, base}, {centreX + half, base}, {centreX, tip}};
    const HBRUSH brush = CreateSolidBrush(colour);
    const HPEN pen = CreatePen(PS_SOLID, 1, colour);
    const HGDIOBJ oldBrush = SelectObject(dc, brush);
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    Polygon(dc, points, 3);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

// Built once at start-up from the table, shared by every painting routine here.
const COLORREF ControlBorder = Colour(skin::ControlBorder);
const COLORREF Accent = Colour(skin::Accent);

// Paints the list's vertical scroll bar as the Qt skin draws it.
void PaintScrollBar(HWND control)
{
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    if (!GetScrollBarInfo(control, OBJID_VSCROLL, &bar) || (bar.rgstate[0] & STATE_SYSTEM_INVISIBLE))
        return;
    RECT window;
    GetWindowRect(control, &window);
    RECT area = bar.rcScrollBar;
    // rcScrollBar is in screen coordinates; moving it by the window's origin puts it in the
    // coordinates of GetWindowDC.
    OffsetRect(&area, -window.left, -window.top);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return;
    // The bar's width against a 16-pixel bar gives the scale used for radii, insets and the arrow.
    const double scale = width / 16.0;
    const bool disabled = bar.rgstate[0] & STATE_SYSTEM_UNAVAILABLE;

    const HDC target = GetWindowDC(control);
    // Drawn off screen and copied at once: the bar never flickers.
    const HDC dc = CreateCompatibleDC(target);
    const HBITMAP canvas = CreateCompatibleBitmap(target, width, height);
    const HGDIOBJ old = SelectObject(dc, canvas);
    const RECT whole{0, 0, width, height};
    // Caps each arrow button at half the bar, so on a short bar the two buttons never overlap.
    const int button = std::min(bar.dxyLineButton, height / 2);

    FillGradient(dc, whole, skin::Groove, false);
    const HBRUSH trackBorder = CreateSolidBrush(Colour(disabled ? skin::DisabledGrooveBorder : skin::GrooveBorder));
    FrameRect(dc, &whole, trackBorder);
    DeleteObject(trackBorder);

    // A one-stop gradient, so a pressed arrow button has a flat face.
    const skin::Gradient pressedFace = {1, {{0, skin::ArrowButtonPressed}}};
    const int radius = std::max(4, static_cast<int>(std::lround(6 * scale)));
    const RECT upButton{0, 0, width, button};
    const RECT downButton{0, height - button, width, height};
    // rgstate: 1 the up arrow, 5 the down arrow.
    const bool upPressed = bar.rgstate[1] & STATE_SYSTEM_PRESSED;
    const bool downPressed = bar.rgstate[5] & STATE_SYSTEM_PRESSED;
    RoundedBox(dc, upButton, upPressed ? Accent : ControlBorder, upPressed ? pressedFace : skin::ArrowButton, radius);
    RoundedBox(dc, downButton, downPressed ? Accent : ControlBorder, downPressed ? pressedFace : skin::ArrowButton, radius);
    const COLORREF arrow = Colour(disabled ? skin::DisabledArrow : skin::Arrow);
    Arrow(dc, upButton, true, arrow, scale);
    Arrow(dc, downButton, false, arrow, scale);

    // A disabled bar, or one with no room for a thumb, shows no thumb. The thumb positions are
    // already relative to the bar, like the canvas.
    if (!disabled && bar.xyThumbBottom > bar.xyThumbTop) {
        const int inset = std::max(1, static_cast<int>(std::lround(scale)));
        const RECT thumb{inset, bar.xyThumbTop, width - inset, bar.xyThumbBottom};
        // rgstate[3] is the thumb.
        const bool dragging = bar.rgstate[3] & STATE_SYSTEM_PRESSED;
        RoundedBox(dc, thumb, dragging ? Accent : ControlBorder, dragging ? skin::HandlePressed : skin::Handle, radius);
        // The grip image: its ridges across the middle.
        const int middle = (thumb.top + thumb.bottom) / 2;
        const int gripWidth = std::max(skin::GripLength, static_cast<int>(std::lround(skin::GripLength * scale)));
        const int gripLeft = (width - gripWidth) / 2;
        // The grip is drawn only when the thumb is taller than the grip with some room to spare.
        if (thumb.bottom - thumb.top > skin::GripLength + 4) {
            for (int ridge = 0; ridge < skin::GripRidges; ++ridge) {
                // Each ridge is a dark line over a light line, GripPitch apart, starting half a
                // grip length above the middle.
                const int y = middle - skin::GripLength / 2 + skin::GripPitch * ridge;
                const RECT dark{gripLeft, y, gripLeft + gripWidth, y + 1};
                const RECT light{gripLeft, y + 1, gripLeft + gripWidth, y + 2};
                const HBRUSH darkBrush = CreateSolidBrush(Colour(skin::GripRidge));
                const HBRUSH lightBrush = CreateSolidBrush(Colour(skin::GripLight));
                FillRect(dc, &dark, darkBrush);
                FillRect(dc, &light, lightBrush);
                DeleteObject(darkBrush);
                DeleteObject(lightBrush);
            }
        }
    }

    // The finished canvas goes onto the window at the bar's place in one copy.
    BitBlt(target, area.left, area.top, width, height, dc, 0, 0, SRCCOPY);
    SelectObject(dc, old);
    DeleteObject(canvas);
    DeleteDC(dc);
    ReleaseDC(control, target);
}

// The list's frame as the Qt skin draws it: 1 px of the border colour and
// 1 px of white inside, or 2 px of the accent while the list has the focus.
// The list's 2-pixel client edge is the room for it.
void PaintFrame(HWND control)
{
    RECT frame;
    GetWindowRect(control, &frame);
    // Moves the window rectangle to the origin, the coordinates of the window DC.
    OffsetRect(&frame, -frame.left, -frame.top);
    const HDC dc = GetWindowDC(control);
    const bool focused = GetFocus() == control;
    const HBRUSH outer = CreateSolidBrush(focused ? Accent : ControlBorder);
    const HBRUSH inner = CreateSolidBrush(focused ? Accent : Colour(skin::White));
    FrameRect(dc, &frame, outer);
    // The second pixel in, inside the outer ring.
    InflateRect(&frame, -1, -1);
    FrameRect(dc, &frame, inner);
    DeleteObject(outer);
    DeleteObject(inner);
    ReleaseDC(control, dc);
}

// These names are keys of window properties on each skinned control.
const wchar_t* const OriginalProcedure = L"TolvaneSkinOriginalProcedure";
const wchar_t* const SkinnedScrollBar = L"TolvaneSkinScrollBar";
const wchar_t* const SkinnedFrame = L"TolvaneSkinFrame";

LRESULT CALLBACK SkinnedListProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Drops the skin's flags, then CallSubclassed puts the first procedure back as the control is
    // destroyed.
    if (message == WM_NCDESTROY) {
        RemovePropW(control, SkinnedScrollBar);
        RemovePropW(control, SkinnedFrame);
        return CallSubclassed(OriginalProcedure, control, message, wParam, lParam);
    }
    // The control does its own work first, so the skin paints over its result.
    const LRESULT result = CallSubclassed(OriginalProcedure, control, message, wParam, lParam);
    // Windows paints the bar itself whenever it changes, not only on
    // WM_NCPAINT: paint over it after every message that reached the control.
    if (!IsWindowVisible(control))
        return result;
    // Messages that only ask the control something, and change nothing on screen, skip the
    // repaint.
    if (GetPropW(control, SkinnedScrollBar) && message != WM_GETDLGCODE && message != WM_GETTEXT
        && message != WM_GETTEXTLENGTH && message != WM_GETOBJECT)
        PaintScrollBar(control);
    if (GetPropW(control, SkinnedFrame)
        && (message == WM_NCPAINT || message == WM_SETFOCUS || message == WM_KILLFOCUS)) {
        PaintFrame(control);
        // The selected entry's colours follow the focus.
        if (message != WM_NCPAINT)
            InvalidateRect(control, nullptr, FALSE);
    }
    return result;
}

const wchar_t* const HoverProperty = L"TolvaneSkinHover";

LRESULT CALLBACK HoverProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEMOVE:
        // Only the first move after entering sets the flag. TrackMouseEvent then asks for one
        // WM_MOUSELEAVE, and the button is repainted lit.
        if (!GetPropW(button, HoverProperty)) {
            SetPropW(button, HoverProperty, reinterpret_cast<HANDLE>(1));
            TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, button, 0};
            TrackMouseEvent(&leave);
            InvalidateRect(button, nullptr, FALSE);
        }
        break;
    case WM_MOUSELEAVE:
        // Clearing the flag lets the next move arm the leave tracking again.
        RemovePropW(button, HoverProperty);
        InvalidateRect(button, nullptr, FALSE);
        break;
    case WM_NCDESTROY:
        RemovePropW(button, HoverProperty);
        break;
    default:
        break;
    }
    return CallSubclassed(OriginalProcedure, button, message, wParam, lParam);
}

}  // namespace

void SkinData::trackHover(HWND button) const
{
    Subclass(button, OriginalProcedure, HoverProcedure);
}

void SkinData::drawListEntry(const DRAWITEMSTRUCT& item, HFONT font, double scale) const
{
    // An itemID of -1 comes for an empty list; nothing is drawn.
    if (item.itemID == static_cast<UINT>(-1))
        return;
    // No dotted focus rectangle: the frame shows the focus.
    if (item.itemAction == ODA_FOCUS)
        return;
    const bool selected = item.itemState & ODS_SELECTED;
    const bool focused = GetFocus() == item.hwndItem;
    // The unselected colours are the system window colours.
    COLORREF background = GetSysColor(COLOR_WINDOW);
    COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    if (selected) {
        // The accent with white text while the list has the focus (10.3:1),
        // a pale accent with the window's text without (16:1).
        background = focused ? Accent : Colour(skin::UnfocusedSelection);
        text = focused ? Colour(skin::White) : GetSysColor(COLOR_WINDOWTEXT);
    }
    const HBRUSH brush = CreateSolidBrush(background);
    FillRect(item.hDC, &item.rcItem, brush);
    DeleteObject(brush);

    // The length excludes the terminator, hence the +1 in the buffer; the label is then cut to the
    // count LB_GETTEXT returns.
    const LRESULT length = SendMessageW(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0);
    if (length <= 0)
        return;
    std::wstring label(static_cast<std::size_t>(length) + 1, L'\0');
    label.resize(static_cast<std::size_t>(SendMessageW(item.hwndItem, LB_GETTEXT, item.itemID,
                                                       reinterpret_cast<LPARAM>(label.data()))));
    RECT area = item.rcItem;
    // A small scaled indent, never under 1 pixel.
    area.left += std::max(1, static_cast<int>(std::lround(2 * scale)));
    const HGDIOBJ oldFont = SelectObject(item.hDC, font);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, text);
    DrawTextW(item.hDC, label.c_str(), -1, &area, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(item.hDC, oldFont);
}

void SkinData::skinList(HWND control, bool scrollBar, bool frame) const
{
    // The flags are set before subclassing, so the first messages the new procedure sees already
    // find them.
    if (scrollBar)
        SetPropW(control, SkinnedScrollBar, reinterpret_cast<HANDLE>(1));
    if (frame)
        SetPropW(control, SkinnedFrame, reinterpret_cast<HANDLE>(1));
    Subclass(control, OriginalProcedure, SkinnedListProcedure);
}

void SkinData::drawButton(const DRAWITEMSTRUCT& item, const wchar_t* text, HFONT font, COLORREF textColour,
                          double scale) const
{
    const bool pressed = item.itemState & ODS_SELECTED;
    const bool focused = item.itemState & ODS_FOCUS;
    const bool disabled = item.itemState & ODS_DISABLED;
    const bool hovered = GetPropW(item.hwndItem, HoverProperty) != nullptr;

    // Face and border by priority: disabled, then pressed, then hovered, then the plain face.
    const skin::Gradient* face = &skin::ButtonFace;
    COLORREF border = ControlBorder;
    if (disabled) {
        face = &skin::ButtonDisabledFace;
        border = Colour(skin::DisabledBorder);
    } else if (pressed) {
        face = &skin::ButtonPressedFace;
        border = Accent;
    } else if (hovered) {
        face = &skin::ButtonHoverFace;
        border = Colour(skin::HoverBorder);
    }
    // Keyboard focus takes the accent border in any enabled state.
    if (focused && !disabled)
        border = Accent;
    // The border grows to 2 px for keyboard focus, as in the Qt skin.
    const int borderWidth = std::max(1, static_cast<int>(std::lround((focused && !disabled ? 2 : 1) * scale)));
    // Round-rect regions take the corner ellipse's width, so the radius is doubled: 6 at scale 1,
    // 12 at scale 2.
    const int radius = std::max(2, static_cast<int>(std::lround(3 * scale))) * 2;

    HDC dc = item.hDC;
    const RECT area = item.rcItem;
    // Corners outside the rounded face show the white under the button.
    const HBRUSH white = CreateSolidBrush(Colour(skin::White));
    FillRect(dc, &area, white);
    DeleteObject(white);

    const HRGN rounded = CreateRoundRectRgn(area.left, area.top, area.right + 1, area.bottom + 1, radius, radius);
    SelectClipRgn(dc, rounded);
    const HBRUSH borderBrush = CreateSolidBrush(border);
    FillRect(dc, &area, borderBrush);
    DeleteObject(borderBrush);
    // The inner corners shrink by twice the border width, never below 2, so the border ring keeps
    // an even thickness.
    const HRGN inner = CreateRoundRectRgn(area.left + borderWidth, area.top + borderWidth,
                                          area.right - borderWidth + 1, area.bottom - borderWidth + 1,
                                          std::max(2, radius - 2 * borderWidth), std::max(2, radius - 2 * borderWidth));
    SelectClipRgn(dc, inner);
    const RECT faceArea{area.left + borderWidth, area.top + borderWidth, area.right - borderWidth,
                        area.bottom - borderWidth};
    FillGradient(dc, faceArea, *face);
    SelectClipRgn(dc, nullptr);
    DeleteObject(inner);
    DeleteObject(rounded);

    RECT textArea = area;
    // A pressed button's text drops by one scaled pixel.
    if (pressed)
        OffsetRect(&textArea, 0, static_cast<int>(std::lround(scale)));
    const HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    // Disabled text takes the system grey instead of the control's colour.
    SetTextColor(dc, disabled ? GetSysColor(COLOR_GRAYTEXT) : textColour);
    DrawTextW(dc, text, -1, &textArea, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}
