// The welcome window, MainForm.
#pragma once

#include "Layout.h"

namespace layout {

inline constexpr std::uint32_t AccentBlue = 0x004080;
inline constexpr std::uint32_t Maroon = 0x800000;
inline constexpr std::uint32_t White = 0xFFFFFF;
inline constexpr const char* BannerPicture = ":/banner.png";

inline constexpr Control WelcomeControls[] = {
    {"Shape1", ControlKind::Shape, 0, 0, 470, 331, nullptr, {}, Colour::fromRgb(White), Colour::fromRgb(White)},
    {"Image1", ControlKind::Picture, 0, 0, 470, 120, nullptr, {}, {}, {}, -1, Cursor::Default, BannerPicture},
    {"Label1", ControlKind::Label, 8, 128, 80, 18, "Welcome",
     {"Verdana", 16, true, Colour::fromRgb(AccentBlue)}},
    {"Label2", ControlKind::Label, 8, 152, 350, 16, "Please select how you would like to proceed further:",
     {"Verdana", 13, false, Colour::fromRgb(AccentBlue)}},
    {"Button1", ControlKind::Button, 8, 184, 449, 57, "Create A New, Empty Web Page",
     {"Verdana", 16, false, Colour::fromRgb(Maroon)}, {}, {}, 0, Cursor::HandPoint, nullptr, "Button1Click"},
    {"Button2", ControlKind::Button, 8, 256, 449, 57, "Load An Existing Web Site Template",
     {"Verdana", 16, false, Colour::fromRgb(Maroon)}, {}, {}, 1, Cursor::HandPoint, nullptr, "Button2Click"},
};

inline constexpr Window WelcomeWindow = {
    "MainForm", "Odrell's Tolvane", 470, 331, Colour::buttonFace(),
    {"Verdana", 11, false, Colour::windowText()}, "Button1",
    WelcomeControls, sizeof(WelcomeControls) / sizeof(WelcomeControls[0]),
};

}  // namespace layout
