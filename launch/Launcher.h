// The Qt-free core of the launcher (launch/), shared by both front-ends:
//   Launcher            the rules of both windows (this file)
//   LauncherPlatform    the seam: program folder, editor start, preview read;
//                       ChooserView: what the rules ask of the chooser window
//   Handoff             what each choice hands the editor; the one-way road
//   TemplateLibrary     template numbers, labels and path rules
//   ProgramFolder       the launcher's own folder (one file per platform)
//   LaunchEditor, StartProgram, CommandLine, ProcessSetup   starting the editor
// Preview decoding lives in preview/, window layouts in layout/.
//
// The launcher's behaviour, once for both front-ends: what each choice starts,
// how the chooser is filled, which preview shows and what stays when one fails,
// and which input after a choice is ignored. The windows (app/ for Qt, win/
// for Win32) only map their events to these calls and draw.
//
// Welcome window:  Button1Click -> newPage()      Button2Click -> openChooser(), fillChooser()
// Chooser:         TemplatesClick -> showSelectedPreview()   Button1Click -> loadTemplate()
// Any window closing without a choice -> windowClosed().
#pragma once

#include "Handoff.h"
#include "LauncherPlatform.h"

#include <cstdint>
#include <optional>

namespace launch {

// The time of an input event on the platform's input clock, in milliseconds.
// 32 bits wide, as Windows' message time, and compared with wrap-around.
using InputTime = std::uint32_t;

enum class PointerEvent { Press, DoubleClick, Move, Release };

class Launcher {
public:
    Launcher(LauncherPlatform& platform, bool lowColourDisplay);

    // "Create A New, Empty Web Page": starts the editor with no argument, once.
    // True when it did, and the welcome window is to close.
    bool newPage();

    // "Load An Existing Web Site Template", chosen by the input at `chosenAt`:
    // true, once, when the chooser is to open.
    bool openChooser(InputTime chosenAt);

    // Before the chooser shows: the labels in order, the first entry selected
    // and its preview in place.
    void fillChooser(ChooserView& chooser);

    // The selection changed: decode and show its preview. Any failure keeps
    // the picture shown before, and its words; nothing is reported.
    void showSelectedPreview(ChooserView& chooser);

    // "Load Template": starts the editor on the selected template's page, once.
    // True when it did, and the chooser is to close.
    bool loadTemplate(const ChooserView& chooser);

    // A window closed (close box, Escape, Alt+F4) or the chooser ended: from
    // now on nothing starts.
    void windowClosed();

    // Whether the chooser's list takes a pointer event. The second click of a
    // double click that opened the chooser lands on the list, which has just
    // appeared under the pointer: a press within the double-click interval of
    // the choosing input is not the user's choice, and neither is anything of
    // that press (moves with the button held, its release).
    bool acceptsPointer(PointerEvent event, InputTime time, unsigned doubleClickInterval);

    LauncherRoad::Stage stage() const { return road_.stage(); }

private:
    LauncherPlatform& platform_;
    bool lowColourDisplay_;
    LauncherRoad road_;
    std::optional<InputTime> chosenAt_;
    bool ignoringPress_ = false;
};

}  // namespace launch
