// The skin, "Tolvane Blue": its settings, which controls of which windows
// it reaches, and its colours and images. Both front-ends draw from here: the
// Qt build writes its style sheets from these values at build time (see
// assets/skin/*.qss.in), the Win32 build paints with them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>

namespace skin {

struct Settings {
    enum class FormType { SingleForm, MainForm };
    // Edit: the frames of edit-like controls, list boxes among them.
    enum class ControlKind { Button, ScrollBar, Edit };

    bool Active = true;
    // MainForm: every window of the application; SingleForm: only the window carrying the skin.
    FormType SkinFormtype = FormType::MainForm;
    std::set<ControlKind> SkinControls = {ControlKind::Button, ControlKind::ScrollBar, ControlKind::Edit};
    int DisableTag = 99;  // a control of this tag is left native

    // Whether the skin draws a control of that kind and tag. `skinWindow`:
    // the control's window is the one that carries the skin.
    bool reaches(ControlKind kind, int tag, bool skinWindow) const
    {
        return Active && (SkinFormtype == FormType::MainForm || skinWindow) && SkinControls.count(kind) > 0
               && tag != DisableTag;
    }
};

// 0xRRGGBB.
using Rgb = std::uint32_t;

struct Stop {
    double at;  // 0 at the start, 1 at the end
    Rgb colour;
};

// A linear gradient; its direction is the drawing's own.
struct Gradient {
    std::size_t count;
    Stop stops[4];
};

// Borders keep 3:1 or more against the white window (#6B7F9A: 4.1:1) so controls' edges can be seen.
inline constexpr Rgb ControlBorder = 0x6B7F9A;
inline constexpr Rgb HoverBorder = 0x4F79AC;
// Focus, pressed borders and the selected entry: 10.3:1 under white text.
inline constexpr Rgb Accent = 0x004080;
inline constexpr Rgb DisabledBorder = 0xC5CDD7;
inline constexpr Rgb White = 0xFFFFFF;

inline constexpr Gradient ButtonFace = {4, {{0, 0xFFFFFF}, {0.45, 0xF1F5FA}, {0.5, 0xE7EEF6}, {1, 0xD8E2EE}}};
inline constexpr Gradient ButtonHoverFace = {4, {{0, 0xFFFFFF}, {0.45, 0xEAF3FD}, {0.5, 0xDDEBFA}, {1, 0xC9DDF3}}};
inline constexpr Gradient ButtonPressedFace = {3, {{0, 0xBACBE0}, {0.12, 0xC9D7E8}, {1, 0xE4EBF4}}};
inline constexpr Gradient ButtonDisabledFace = {2, {{0, 0xF8F9FB}, {1, 0xECEFF3}}};

// The selected list entry without the focus: a pale accent under the window's text (16:1 on black).
inline constexpr Rgb UnfocusedSelection = 0xD6E2F0;

// Scroll bars, 16 pixels thick with an arrow button at each end.
inline constexpr Rgb GrooveBorder = 0xD2DAE4;
inline constexpr Rgb DisabledGrooveBorder = 0xE1E6EC;
inline constexpr Gradient Groove = {3, {{0, 0xE6ECF3}, {0.5, 0xF3F6FA}, {1, 0xE6ECF3}}};
inline constexpr Gradient Handle = {3, {{0, 0xFFFFFF}, {0.5, 0xE2EAF3}, {1, 0xC9D6E6}}};
inline constexpr Gradient HandleHover = {3, {{0, 0xFFFFFF}, {0.5, 0xDCEAF9}, {1, 0xC2D8F1}}};
inline constexpr Gradient HandlePressed = {2, {{0, 0xC7D6E9}, {1, 0xA9BFDB}}};
inline constexpr Rgb DisabledHandle = 0xEEF1F5;
inline constexpr Gradient ArrowButton = {3, {{0, 0xFFFFFF}, {0.5, 0xEDF2F8}, {1, 0xD8E2EE}}};
inline constexpr Rgb ArrowButtonPressed = 0xC4D4E8;

// The images, rendered from assets/skin/arrow.svg and grip.svg: a 7-pixel
// arrow, and three ridges, each a dark line over a light one, 3 pixels apart
// across the handle's middle 8 pixels.
inline constexpr Rgb Arrow = Accent;
inline constexpr Rgb DisabledArrow = 0xA3B1C2;
inline constexpr int ArrowSize = 7;
inline constexpr Rgb GripRidge = 0x5D7896;
inline constexpr Rgb GripLight = White;
inline constexpr int GripLength = 8;
inline constexpr int GripRidges = 3;
inline constexpr int GripPitch = 3;

// What the style sheets' @Name@ placeholders stand for.
struct NamedColour {
    const char* name;
    Rgb colour;
};
struct NamedGradient {
    const char* name;
    Gradient gradient;
};
inline constexpr NamedColour Colours[] = {
    {"ControlBorder", ControlBorder},
    {"HoverBorder", HoverBorder},
    {"Accent", Accent},
    {"DisabledBorder", DisabledBorder},
    {"White", White},
    {"UnfocusedSelection", UnfocusedSelection},
    {"GrooveBorder", GrooveBorder},
    {"DisabledGrooveBorder", DisabledGrooveBorder},
    {"DisabledHandle", DisabledHandle},
    {"ArrowButtonPressed", ArrowButtonPressed},
};
inline constexpr NamedGradient Gradients[] = {
    {"ButtonFace", ButtonFace},
    {"ButtonHoverFace", ButtonHoverFace},
    {"ButtonPressedFace", ButtonPressedFace},
    {"ButtonDisabledFace", ButtonDisabledFace},
    {"Groove", Groove},
    {"Handle", Handle},
    {"HandleHover", HandleHover},
    {"HandlePressed", HandlePressed},
    {"ArrowButton", ArrowButton},
};

}  // namespace skin
