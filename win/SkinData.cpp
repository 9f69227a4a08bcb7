#include "SkinData.h"

#include <algorithm>
#include <cmath>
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

// A vertical gradient, one row at a time, inside `area`.
void FillGradient(HDC dc, const RECT& area, const std::vector<Stop>& stops)
{
    const int height = area.bottom - area.top;
    for (int row = 0; row < height; ++row) {
        const HBRUSH brush = CreateSolidBrush(ColourAt(stops, height > 1 ? double(row) / (height - 1) : 0.0));
        const RECT line{area.left, area.top + row, area.right, area.top + row + 1};
        FillRect(dc, &line, brush);
        DeleteObject(brush);
    }
}

}  // namespace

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

    std::vector<Stop> face = {{0, RGB(0xFF, 0xFF, 0xFF)}, {0.45, RGB(0xF1, 0xF5, 0xFA)},
                              {0.5, RGB(0xE7, 0xEE, 0xF6)}, {1, RGB(0xD8, 0xE2, 0xEE)}};
    COLORREF border = RGB(0x8A, 0x9B, 0xB2);
    if (disabled) {
        face = {{0, RGB(0xF8, 0xF9, 0xFB)}, {1, RGB(0xEC, 0xEF, 0xF3)}};
        border = RGB(0xC5, 0xCD, 0xD7);
    } else if (pressed) {
        face = {{0, RGB(0xBA, 0xCB, 0xE0)}, {0.12, RGB(0xC9, 0xD7, 0xE8)}, {1, RGB(0xE4, 0xEB, 0xF4)}};
        border = RGB(0x00, 0x40, 0x80);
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
