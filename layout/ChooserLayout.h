// The template chooser, SelectTemplateForm.
#pragma once

#include "Look.h"

namespace layout {

// Shape2 sits one pixel outside Img on every side, so its AccentBlue outline frames the preview.
// Only the list (0) and the button (1) take tab stops, and each caption label names its control
// for a screen reader.
inline constexpr Control ChooserControls[] = {
    Shape("Shape1", {0, 0, 677, 346}).filled(White).outlined(White),
    Shape("Shape2", {447, 161, 202, 115}).outlined(AccentBlue),
    Picture("Image1", {104, 8, 470, 120}).showing(BannerPicture).spokenAs(BannerName),
    Picture("Img", {448, 162, 200, 113}),
    Label("Label1", {16, 142, 158, 16}, "Select template to use:").labelling("Templates"),
    Label("Label2", {448, 142, 123, 16}, "Template preview:").labelling("Img"),
    ListBox("Templates", {16, 160, 401, 169}).tabStop(0).rowsOf(16).onClickCalls("TemplatesClick"),
    Button("Button1", {432, 288, 225, 41}, "Load Template")
        .withFont(Verdana(16, Colour::windowText())).tabStop(1).handCursor().onClickCalls("Button1Click"),
};

// The Templates list takes the first focus. The control count is worked out from the array, so
// adding a row needs no other edit.
inline constexpr Window ChooserWindow = {
    "SelectTemplateForm", "Select Web Site Template", 677, 346, Colour::buttonFace(),
    Verdana(13, Colour::windowText()), "Templates",
    ChooserControls, sizeof(ChooserControls) / sizeof(ChooserControls[0]),
};

// The preview's visible area: the Img control's size. Pictures are cut there.
inline constexpr const Control& PreviewControl = *ChooserWindow.find("Img");
// find runs in a constant expression, so renaming Img breaks the build at the dereference above,
// and changing its kind fails here.
static_assert(PreviewControl.kind == ControlKind::Picture, "the chooser's preview is a picture");

}  // namespace layout
