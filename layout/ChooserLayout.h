// The template chooser, SelectTemplateForm.
#pragma once

#include "WelcomeLayout.h"

namespace layout {

inline constexpr Control ChooserControls[] = {
    {"Shape1", ControlKind::Shape, 0, 0, 677, 346, nullptr, {}, Colour::fromRgb(White), Colour::fromRgb(White)},
    {"Shape2", ControlKind::Shape, 447, 161, 202, 115, nullptr, {}, Colour::none(), Colour::fromRgb(AccentBlue)},
    {"Image1", ControlKind::Picture, 104, 8, 470, 120, nullptr, {}, {}, {}, -1, Cursor::Default, BannerPicture},
    {"Img", ControlKind::Picture, 448, 162, 200, 113},
    {"Label1", ControlKind::Label, 16, 142, 158, 16, "Select template to use:"},
    {"Label2", ControlKind::Label, 448, 142, 123, 16, "Template preview:"},
    {"Templates", ControlKind::ListBox, 16, 160, 401, 169, nullptr, {}, {}, {}, 0, Cursor::Default, nullptr,
     "TemplatesClick", 16},
    {"Button1", ControlKind::Button, 432, 288, 225, 41, "Load Template",
     {"Verdana", 16, false, Colour::windowText()}, {}, {}, 1, Cursor::HandPoint, nullptr, "Button1Click"},
};

inline constexpr Window ChooserWindow = {
    "SelectTemplateForm", "Select Web Site Template", 677, 346, Colour::buttonFace(),
    {"Verdana", 13, false, Colour::windowText()}, "Templates",
    ChooserControls, sizeof(ChooserControls) / sizeof(ChooserControls[0]),
};

}  // namespace layout
