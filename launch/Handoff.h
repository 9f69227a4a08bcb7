// What each choice hands the editor, and the one-way road through the launcher.
// Both front-ends (the Qt windows and the native Windows ones) go through these,
// so neither repeats a rule or can start the editor twice.
#pragma once

#include <string>
#include <vector>

namespace launch {

// One start of the editor: its parameter string and working directory.
struct EditorStart {
    std::string parameters;
    std::string workingDirectory;  // empty: the launcher's own current directory
};

// A new, empty page: no argument, the launcher's current directory.
EditorStart NewPageStart();

// A template's page, quoted as one argument, started in the program folder.
EditorStart TemplateStart(const std::string& programFolder, int number);

// The chooser's list: "Template #1" .. "Template #108", in that order.
std::vector<std::string> TemplateLabels();

// The entry selected (and previewed) before the chooser is shown.
inline constexpr int FirstTemplatePosition = 0;

// A zero-based list position to a template number; -1 (nothing selected)
// gives 0, which names no template and is passed on unchecked.
int TemplateNumber(int position);

// The launcher's states: Welcome, then either straight to Ending (new page,
// or the welcome window closed) or through Choosing to Ending. There is no way
// back, so whatever arrives after a choice (a second click already queued, a
// held key) finds the road closed. Each step returns true only for the call
// that takes it; the caller acts only then.
class LauncherRoad {
public:
    enum class Stage { Welcome, Choosing, Ending };

    bool chooseNewPage();   // Welcome -> Ending: start the editor on a new page
    bool chooseTemplate();  // Welcome -> Choosing: open the chooser
    bool loadTemplate();    // Choosing -> Ending: start the editor on a template
    void end();             // any -> Ending: a window closed, nothing started

    Stage stage() const { return stage_; }

private:
    bool step(Stage from, Stage to);
    Stage stage_ = Stage::Welcome;
};

}  // namespace launch
