// The launcher's behaviour as one table: each case a user's steps through the
// welcome window and the chooser, and what must follow. The same table runs
// against the core (tests/launch/LauncherTest.cpp), the Qt windows
// (tests/widgets/BehaviourTest.cpp) and the Win32 windows
// (tests/windows/BehaviourTest.cpp), so a rule that drifts on one side fails
// there. Qt-free, header only.
#pragma once

#include "Handoff.h"
#include "TestJpegWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace behaviour {

enum class Action {
    ClickNewPage,          // welcome window: "Create A New, Empty Web Page"
    ClickTemplates,        // welcome window: "Load An Existing Web Site Template"
    // A double click on it: the second click lands on Template #9 of the list,
    // which has just opened under the pointer.
    DoubleClickTemplates,
    CloseWelcome,          // the welcome window's close box
    Down, Up, End, Home,   // keys in the chooser's list
    ClickEntry,            // a click on the entry of Template #entry
    ClickLoad,             // the chooser's "Load Template"
    DoubleClickLoad,       // a double click on it
    CloseChooser,          // the chooser's close box
    Escape,                // Escape in the chooser
};

struct Step {
    Action action;
    int entry = 0;  // ClickEntry: the template number clicked
};

// One editor start: the template whose page it was given, 0 for a new page.
struct Start {
    int templateNumber;
    bool operator==(const Start& other) const { return templateNumber == other.templateNumber; }
};

struct Case {
    const char* tag;
    std::vector<Step> steps;
    // Templates with a preview file; each shows its own colour (PreviewColour).
    std::vector<int> previews;
    // What the editor was started with, in order.
    std::vector<Start> starts;
    // When the chooser was last seen (before the step that closed it, or at the
    // end): the template selected and the template whose preview shows.
    // 0: the chooser never opened / no preview shows.
    int selected;
    int previewed;
};

// What the editor must have been given for `start`, the launcher lying in
// `programFolder` (which ends in `separator`).
inline launch::EditorStart ExpectedStart(const Start& start, const std::string& programFolder, char separator)
{
    if (start.templateNumber == 0)
        return {};
    const std::string number = std::to_string(start.templateNumber);
    return {'"' + programFolder + "Templates" + separator + number + separator + number + ".htm\"", programFolder};
}

// Every fixture picture is one flat colour, its own for each template.
inline testjpeg::Colour PreviewColour(int number)
{
    return {40 + (number * 53) % 180, 40 + (number * 97) % 180, 40 + (number * 151) % 180};
}

// Tolerance per channel for a flat colour through JPEG and back.
inline constexpr int ColourTolerance = 10;

// A colour (0xRRGGBB) to the template whose fixture shows it; 0 for none.
inline int TemplateShowing(std::uint32_t rgb, const std::vector<int>& previews)
{
    for (const int number : previews) {
        const testjpeg::Colour colour = PreviewColour(number);
        const auto near = [](int a, int b) { return a - b <= ColourTolerance && b - a <= ColourTolerance; };
        if (near(int(rgb >> 16 & 0xFF), colour.red) && near(int(rgb >> 8 & 0xFF), colour.green)
            && near(int(rgb & 0xFF), colour.blue))
            return number;
    }
    return 0;
}

// Writes Templates/<n>.jpg for each of `previews` into `programFolder`
// (which ends in its separator); false when one could not be written.
inline bool WritePreviews(const std::string& programFolder, char separator, const std::vector<int>& previews)
{
    for (const int number : previews) {
        testjpeg::WriteOptions flat;
        const testjpeg::Colour colour = PreviewColour(number);
        flat.colourAt = [colour](int, int) { return colour; };
        flat.quality = 95;
        const std::string file = programFolder + "Templates" + separator + std::to_string(number) + ".jpg";
        if (!testjpeg::WriteFile(file, testjpeg::WriteJpeg(200, 113, flat)))
            return false;
    }
    return true;
}

inline const std::vector<Case>& Cases()
{
    using A = Action;
    const std::vector<int> some = {1, 2, 3, 4, 5, 7, 9, 108};
    static const std::vector<Case> cases = {
        {"new page starts the editor with no argument", {{A::ClickNewPage}}, some, {{0}}, 0, 0},
        {"new page clicked twice starts once", {{A::ClickNewPage}, {A::ClickNewPage}}, some, {{0}}, 0, 0},
        {"welcome closed starts nothing", {{A::CloseWelcome}, {A::ClickNewPage}}, some, {}, 0, 0},
        {"chooser opens on the first template, previewed", {{A::ClickTemplates}}, some, {}, 1, 1},
        {"first preview missing leaves the area empty", {{A::ClickTemplates}}, {2, 3}, {}, 1, 0},
        {"down previews the next", {{A::ClickTemplates}, {A::Down}}, some, {}, 2, 2},
        {"down down up", {{A::ClickTemplates}, {A::Down}, {A::Down}, {A::Up}}, some, {}, 2, 2},
        {"end previews the last", {{A::ClickTemplates}, {A::End}}, some, {}, 108, 108},
        {"end home", {{A::ClickTemplates}, {A::End}, {A::Home}}, some, {}, 1, 1},
        {"up at the top stays", {{A::ClickTemplates}, {A::Up}}, some, {}, 1, 1},
        {"a click on an entry previews it", {{A::ClickTemplates}, {A::ClickEntry, 5}}, some, {}, 5, 5},
        {"a missing preview keeps the last picture",
         {{A::ClickTemplates}, {A::Down}, {A::Down}, {A::Down}, {A::Down}, {A::Down}}, some, {}, 6, 5},
        {"a picture comes back after a missing one",
         {{A::ClickTemplates}, {A::ClickEntry, 6}, {A::Down}}, some, {}, 7, 7},
        {"load template starts the editor on its page",
         {{A::ClickTemplates}, {A::ClickEntry, 7}, {A::ClickLoad}}, some, {{7}}, 7, 7},
        {"load template double-clicked starts once",
         {{A::ClickTemplates}, {A::Down}, {A::DoubleClickLoad}, {A::ClickLoad}}, some, {{2}}, 2, 2},
        {"load template on the last", {{A::ClickTemplates}, {A::End}, {A::ClickLoad}}, some, {{108}}, 108, 108},
        {"load template without a preview", {{A::ClickTemplates}, {A::Down}, {A::ClickLoad}}, {1}, {{2}}, 2, 1},
        {"chooser closed starts nothing, even a queued load",
         {{A::ClickTemplates}, {A::Down}, {A::CloseChooser}, {A::ClickLoad}}, some, {}, 2, 2},
        {"escape closes the chooser and starts nothing",
         {{A::ClickTemplates}, {A::Escape}, {A::ClickLoad}}, some, {}, 1, 1},
        {"the welcome window's buttons are dead once the chooser opened",
         {{A::ClickTemplates}, {A::ClickNewPage}, {A::ClickLoad}}, some, {{1}}, 1, 1},
        {"a double click that opens the chooser does not choose in it",
         {{A::DoubleClickTemplates}}, some, {}, 1, 1},
        {"after a double click the list takes the next click",
         {{A::DoubleClickTemplates}, {A::ClickEntry, 4}}, some, {}, 4, 4},
    };
    return cases;
}

}  // namespace behaviour
