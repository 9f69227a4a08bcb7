// The welcome window, MainForm.
#pragma once

#include "Look.h"

namespace layout {

// Serves as both Label2's caption and the window's accessible description, so the screen and the
// screen reader use the same words.
inline constexpr const char* WelcomePrompt = "Please select how you would like to proceed further:";

// Rows run back to front: the white backdrop, then the banner over the top 120 pixels. Only the
// two buttons take tab stops, in reading order, and each calls its own handler.
inline constexpr Control WelcomeControls[] = {
    Shape("Shape1", {0, 0, 470, 331}).filled(White).outlined(White),
    Picture("Image1", {0, 0, 470, 120}).showing(BannerPicture).spokenAs(BannerName),
    Label("Label1", {8, 128, 80, 18}, "Welcome").withFont(Verdana(16, AccentBlue, true)),
    Label("Label2", {8, 152, 350, 16}, WelcomePrompt).withFont(Verdana(13, AccentBlue)),
    Button("Button1", {8, 184, 449, 57}, "Create A New, Empty Web Page")
        .withFont(Verdana(16, Maroon)).tabStop(0).handCursor().onClickCalls("Button1Click"),
    Button("Button2", {8, 256, 449, 57}, "Load An Existing Web Site Template")
        .withFont(Verdana(16, Maroon)).tabStop(1).handCursor().onClickCalls("Button2Click"),
};

// Button1 takes the first focus, the same control as tab stop 0.
inline constexpr Window WelcomeWindow = {
    "MainForm", "Odrell's Tolvane", 470, 331, Colour::buttonFace(),
    Verdana(11, Colour::windowText()), "Button1",
    WelcomeControls, sizeof(WelcomeControls) / sizeof(WelcomeControls[0]),
    WelcomePrompt,  // the buttons alone do not say what they choose between
};

}  // namespace layout
