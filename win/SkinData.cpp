#include "SkinData.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct Stop {
    double at;
    COLORREF colour;
};

COLORREF Mix(COLORREF a, COLORREF b, double t)
{
    const auto channel = [t](int x, int y) { return static_cast<BYTE>(std::lround(x + (y - x) * t)); };
    return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
               channel(GetBValue(a), GetBValue(b)));
}

COLORREF ColourAt(const std::vector<Stop>& stops, double at)
{
    if (at <= stops.front().at)
        return stops.front().colour;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (at <= stops[i].at) {
            const double span = stops[i].at - stops[i - 1].at;
            return Mix(stops[i - 1].colour, stops[i].colour, span > 0 ? (at - stops[i - 1].at) / span : 1.0);
        }
    }
    return stops.back().colour;
}

// A gradient inside `area`, one line at a time: top to bottom, or left to right.
void FillGradient(HDC dc, const RECT& area, const std::vector<Stop>& stops, bool downwards = true)
{
    const int length = downwards ? area.bottom - area.top : area.right - area.left;
    for (int i = 0; i < length; ++i) {
        const HBRUSH brush = CreateSolidBrush(ColourAt(stops, length > 1 ? double(i) / (length - 1) : 0.0));
        const RECT line = downwards ? RECT{area.left, area.top + i, area.right, area.top + i + 1}
                                    : RECT{area.left + i, area.top, area.left + i + 1, area.bottom};
        FillRect(dc, &line, brush);
        DeleteObject(brush);
    }
}

// A rounded box: 1-pixel border, a left-to-right gradient inside.
void RoundedBox(HDC dc, const RECT& box, COLORREF border, const std::vector<Stop>& face, int radius)
{
    const HRGN outer = CreateRoundRectRgn(box.left, box.top, box.right + 1, box.bottom + 1, radius, radius);
    SelectClipRgn(dc, outer);
    const HBRUSH brush = CreateSolidBrush(border);
    FillRect(dc, &box, brush);
    DeleteObject(brush);
    const HRGN inner = CreateRoundRectRgn(box.left + 1, box.top + 1, box.right, box.bottom, radius - 2, radius - 2);
    SelectClipRgn(dc, inner);
    FillGradient(dc, RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, face, false);
    SelectClipRgn(dc, nullptr);
    DeleteObject(inner);
    DeleteObject(outer);
}

// The 7-pixel arrow of assets/skin/arrow.svg, pointing up or down.
void Arrow(HDC dc, const RECT& button, bool up, COLORREF colour, double scale)
{
    const int half = std::max(3, static_cast<int>(std::lround(3 * scale)));
    const int centreX = (button.left + button.right) / 2;
    const int centreY = (button.top + button.bottom) / 2;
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

// Borders keep 3:1 or more against white, as in the Qt skin.
const COLORREF ControlBorder = RGB(0x6B, 0x7F, 0x9A);
const COLORREF Accent = RGB(0x00, 0x40, 0x80);

// Paints the list's vertical scroll bar as assets/skin/scrollbar.qss draws it.
void PaintScrollBar(HWND control)
{
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    if (!GetScrollBarInfo(control, OBJID_VSCROLL, &bar) || (bar.rgstate[0] & STATE_SYSTEM_INVISIBLE))
        return;
    RECT window;
    GetWindowRect(control, &window);
    RECT area = bar.rcScrollBar;
    OffsetRect(&area, -window.left, -window.top);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return;
    const double scale = width / 16.0;
    const bool disabled = bar.rgstate[0] & STATE_SYSTEM_UNAVAILABLE;

    const HDC target = GetWindowDC(control);
    // Drawn off screen and copied at once: the bar never flickers.
    const HDC dc = CreateCompatibleDC(target);
    const HBITMAP canvas = CreateCompatibleBitmap(target, width, height);
    const HGDIOBJ old = SelectObject(dc, canvas);
    const RECT whole{0, 0, width, height};
    const int button = std::min(bar.dxyLineButton, height / 2);

    FillGradient(dc, whole, {{0, RGB(0xE6, 0xEC, 0xF3)}, {0.5, RGB(0xF3, 0xF6, 0xFA)}, {1, RGB(0xE6, 0xEC, 0xF3)}},
                 false);
    const HBRUSH trackBorder = CreateSolidBrush(disabled ? RGB(0xE1, 0xE6, 0xEC) : RGB(0xD2, 0xDA, 0xE4));
    FrameRect(dc, &whole, trackBorder);
    DeleteObject(trackBorder);

    const std::vector<Stop> buttonFace = {{0, RGB(0xFF, 0xFF, 0xFF)}, {0.5, RGB(0xED, 0xF2, 0xF8)},
                                          {1, RGB(0xD8, 0xE2, 0xEE)}};
    const std::vector<Stop> pressedFace = {{0, RGB(0xC4, 0xD4, 0xE8)}, {1, RGB(0xC4, 0xD4, 0xE8)}};
    const int radius = std::max(4, static_cast<int>(std::lround(6 * scale)));
    const RECT upButton{0, 0, width, button};
    const RECT downButton{0, height - button, width, height};
    // rgstate: 1 the up arrow, 5 the down arrow.
    const bool upPressed = bar.rgstate[1] & STATE_SYSTEM_PRESSED;
    const bool downPressed = bar.rgstate[5] & STATE_SYSTEM_PRESSED;
    RoundedBox(dc, upButton, upPressed ? Accent : ControlBorder, upPressed ? pressedFace : buttonFace, radius);
    RoundedBox(dc, downButton, downPressed ? Accent : ControlBorder, downPressed ? pressedFace : buttonFace, radius);
    const COLORREF arrow = disabled ? RGB(0xA3, 0xB1, 0xC2) : Accent;
    Arrow(dc, upButton, true, arrow, scale);
    Arrow(dc, downButton, false, arrow, scale);

    if (!disabled && bar.xyThumbBottom > bar.xyThumbTop) {
        const int inset = std::max(1, static_cast<int>(std::lround(scale)));
        const RECT thumb{inset, bar.xyThumbTop, width - inset, bar.xyThumbBottom};
        const bool dragging = bar.rgstate[3] & STATE_SYSTEM_PRESSED;
        RoundedBox(dc, thumb, dragging ? Accent : ControlBorder,
                   dragging ? std::vector<Stop>{{0, RGB(0xC7, 0xD6, 0xE9)}, {1, RGB(0xA9, 0xBF, 0xDB)}}
                            : std::vector<Stop>{{0, RGB(0xFF, 0xFF, 0xFF)}, {0.5, RGB(0xE2, 0xEA, 0xF3)},
                                                {1, RGB(0xC9, 0xD6, 0xE6)}},
                   radius);
        // The grip: three ridges across the middle, as assets/skin/grip.svg.
        const int middle = (thumb.top + thumb.bottom) / 2;
        const int gripWidth = std::max(8, static_cast<int>(std::lround(8 * scale)));
        const int gripLeft = (width - gripWidth) / 2;
        if (thumb.bottom - thumb.top > 12) {
            for (int ridge = 0; ridge < 3; ++ridge) {
                const int y = middle - 4 + 3 * ridge;
                const RECT dark{gripLeft, y, gripLeft + gripWidth, y + 1};
                const RECT light{gripLeft, y + 1, gripLeft + gripWidth, y + 2};
                const HBRUSH darkBrush = CreateSolidBrush(RGB(0x5D, 0x78, 0x96));
                const HBRUSH lightBrush = CreateSolidBrush(RGB(0xFF, 0xFF, 0xFF));
                FillRect(dc, &dark, darkBrush);
                FillRect(dc, &light, lightBrush);
                DeleteObject(darkBrush);
                DeleteObject(lightBrush);
            }
        }
    }

    BitBlt(target, area.left, area.top, width, height, dc, 0, 0, SRCCOPY);
    SelectObject(dc, old);
    DeleteObject(canvas);
    DeleteDC(dc);
    ReleaseDC(control, target);
}

// The list's frame as assets/skin/edit.qss draws it: 1 px #6B7F9A and 1 px
// of white inside, or 2 px of the accent while the list has the focus. The
// list's 2-pixel client edge is the room for it.
void PaintFrame(HWND control)
{
    RECT frame;
    GetWindowRect(control, &frame);
    OffsetRect(&frame, -frame.left, -frame.top);
    const HDC dc = GetWindowDC(control);
    const bool focused = GetFocus() == control;
    const HBRUSH outer = CreateSolidBrush(focused ? Accent : ControlBorder);
    const HBRUSH inner = CreateSolidBrush(focused ? Accent : RGB(0xFF, 0xFF, 0xFF));
    FrameRect(dc, &frame, outer);
    InflateRect(&frame, -1, -1);
    FrameRect(dc, &frame, inner);
    DeleteObject(outer);
    DeleteObject(inner);
    ReleaseDC(control, dc);
}

const wchar_t* const OriginalProcedure = L"TolvaneSkinOriginalProcedure";
const wchar_t* const SkinnedScrollBar = L"TolvaneSkinScrollBar";
const wchar_t* const SkinnedFrame = L"TolvaneSkinFrame";

LRESULT CALLBACK SkinnedListProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto original = reinterpret_cast<WNDPROC>(GetPropW(control, OriginalProcedure));
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        RemovePropW(control, OriginalProcedure);
        RemovePropW(control, SkinnedScrollBar);
        RemovePropW(control, SkinnedFrame);
        return CallWindowProcW(original, control, message, wParam, lParam);
    }
    const LRESULT result = CallWindowProcW(original, control, message, wParam, lParam);
    // Windows paints the bar itself whenever it changes, not only on
    // WM_NCPAINT: paint over it after every message that reached the control.
    if (!IsWindowVisible(control))
        return result;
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
    const auto original = reinterpret_cast<WNDPROC>(GetPropW(button, OriginalProcedure));
    switch (message) {
    case WM_MOUSEMOVE:
        if (!GetPropW(button, HoverProperty)) {
            SetPropW(button, HoverProperty, reinterpret_cast<HANDLE>(1));
            TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, button, 0};
            TrackMouseEvent(&leave);
            InvalidateRect(button, nullptr, FALSE);
        }
        break;
    case WM_MOUSELEAVE:
        RemovePropW(button, HoverProperty);
        InvalidateRect(button, nullptr, FALSE);
        break;
    case WM_NCDESTROY:
        SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        RemovePropW(button, OriginalProcedure);
        RemovePropW(button, HoverProperty);
        break;
    default:
        break;
    }
    return CallWindowProcW(original, button, message, wParam, lParam);
}

}  // namespace

void SkinData::trackHover(HWND button) const
{
    const LONG_PTR original = GetWindowLongPtrW(button, GWLP_WNDPROC);
    SetPropW(button, OriginalProcedure, reinterpret_cast<HANDLE>(original));
    SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HoverProcedure));
}

bool SkinData::drawsList(const layout::Control& control, bool mainWindow) const
{
    const bool reached = SkinFormtype == FormType::MainForm || mainWindow;
    return Active && reached && SkinControls.count(ControlKind::Edit) > 0 && control.tag != DisableTag;
}

void SkinData::drawListEntry(const DRAWITEMSTRUCT& item, HFONT font, double scale) const
{
    if (item.itemID == static_cast<UINT>(-1))
        return;
    // No dotted focus rectangle: the frame shows the focus.
    if (item.itemAction == ODA_FOCUS)
        return;
    const bool selected = item.itemState & ODS_SELECTED;
    const bool focused = GetFocus() == item.hwndItem;
    COLORREF background = GetSysColor(COLOR_WINDOW);
    COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    if (selected) {
        // The accent with white text while the list has the focus (10.3:1),
        // a pale accent with the window's text without (16:1).
        background = focused ? Accent : RGB(0xD6, 0xE2, 0xF0);
        text = focused ? RGB(0xFF, 0xFF, 0xFF) : GetSysColor(COLOR_WINDOWTEXT);
    }
    const HBRUSH brush = CreateSolidBrush(background);
    FillRect(item.hDC, &item.rcItem, brush);
    DeleteObject(brush);

    const LRESULT length = SendMessageW(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0);
    if (length <= 0)
        return;
    std::wstring label(static_cast<std::size_t>(length) + 1, L'\0');
    label.resize(static_cast<std::size_t>(SendMessageW(item.hwndItem, LB_GETTEXT, item.itemID,
                                                       reinterpret_cast<LPARAM>(label.data()))));
    RECT area = item.rcItem;
    area.left += std::max(1, static_cast<int>(std::lround(2 * scale)));
    const HGDIOBJ oldFont = SelectObject(item.hDC, font);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, text);
    DrawTextW(item.hDC, label.c_str(), -1, &area, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(item.hDC, oldFont);
}

bool SkinData::drawsScrollBar(const layout::Control& control, bool mainWindow) const
{
    const bool reached = SkinFormtype == FormType::MainForm || mainWindow;
    return Active && reached && SkinControls.count(ControlKind::ScrollBar) > 0 && control.tag != DisableTag;
}

void SkinData::skinList(HWND control, bool scrollBar, bool frame) const
{
    if (scrollBar)
        SetPropW(control, SkinnedScrollBar, reinterpret_cast<HANDLE>(1));
    if (frame)
        SetPropW(control, SkinnedFrame, reinterpret_cast<HANDLE>(1));
    const LONG_PTR original = GetWindowLongPtrW(control, GWLP_WNDPROC);
    SetPropW(control, OriginalProcedure, reinterpret_cast<HANDLE>(original));
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SkinnedListProcedure));
}

bool SkinData::drawsButton(const layout::Control& control, bool mainWindow) const
{
    const bool reached = SkinFormtype == FormType::MainForm || mainWindow;
    return Active && reached && SkinControls.count(ControlKind::Button) > 0 && control.tag != DisableTag;
}

void SkinData::drawButton(const DRAWITEMSTRUCT& item, const wchar_t* text, HFONT font, COLORREF textColour,
                          double scale) const
{
    const bool pressed = item.itemState & ODS_SELECTED;
    const bool focused = item.itemState & ODS_FOCUS;
    const bool disabled = item.itemState & ODS_DISABLED;
    const bool hovered = GetPropW(item.hwndItem, HoverProperty) != nullptr;

    std::vector<Stop> face = {{0, RGB(0xFF, 0xFF, 0xFF)}, {0.45, RGB(0xF1, 0xF5, 0xFA)},
                              {0.5, RGB(0xE7, 0xEE, 0xF6)}, {1, RGB(0xD8, 0xE2, 0xEE)}};
    COLORREF border = ControlBorder;
    if (disabled) {
        face = {{0, RGB(0xF8, 0xF9, 0xFB)}, {1, RGB(0xEC, 0xEF, 0xF3)}};
        border = RGB(0xC5, 0xCD, 0xD7);
    } else if (pressed) {
        face = {{0, RGB(0xBA, 0xCB, 0xE0)}, {0.12, RGB(0xC9, 0xD7, 0xE8)}, {1, RGB(0xE4, 0xEB, 0xF4)}};
        border = RGB(0x00, 0x40, 0x80);
    } else if (hovered) {
        face = {{0, RGB(0xFF, 0xFF, 0xFF)}, {0.45, RGB(0xEA, 0xF3, 0xFD)}, {0.5, RGB(0xDD, 0xEB, 0xFA)},
                {1, RGB(0xC9, 0xDD, 0xF3)}};
        border = RGB(0x4F, 0x79, 0xAC);
    }
    if (focused && !disabled)
        border = RGB(0x00, 0x40, 0x80);
    // The border grows to 2 px for keyboard focus, as in the Qt skin.
    const int borderWidth = std::max(1, static_cast<int>(std::lround((focused && !disabled ? 2 : 1) * scale)));
    const int radius = std::max(2, static_cast<int>(std::lround(3 * scale))) * 2;

    HDC dc = item.hDC;
    const RECT area = item.rcItem;
    // Corners outside the rounded face show the white under the button.
    const HBRUSH white = CreateSolidBrush(RGB(0xFF, 0xFF, 0xFF));
    FillRect(dc, &area, white);
    DeleteObject(white);

    const HRGN rounded = CreateRoundRectRgn(area.left, area.top, area.right + 1, area.bottom + 1, radius, radius);
    SelectClipRgn(dc, rounded);
    const HBRUSH borderBrush = CreateSolidBrush(border);
    FillRect(dc, &area, borderBrush);
    DeleteObject(borderBrush);
    const HRGN inner = CreateRoundRectRgn(area.left + borderWidth, area.top + borderWidth,
                                          area.right - borderWidth + 1, area.bottom - borderWidth + 1,
                                          std::max(2, radius - 2 * borderWidth), std::max(2, radius - 2 * borderWidth));
    SelectClipRgn(dc, inner);
    const RECT faceArea{area.left + borderWidth, area.top + borderWidth, area.right - borderWidth,
                        area.bottom - borderWidth};
    FillGradient(dc, faceArea, face);
    SelectClipRgn(dc, nullptr);
    DeleteObject(inner);
    DeleteObject(rounded);

    RECT textArea = area;
    if (pressed)
        OffsetRect(&textArea, 0, static_cast<int>(std::lround(scale)));
    const HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, disabled ? GetSysColor(COLOR_GRAYTEXT) : textColour);
    DrawTextW(dc, text, -1, &textArea, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}
