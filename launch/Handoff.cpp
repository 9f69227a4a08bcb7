/*
 * Builds the EditorStart for each choice and moves LauncherRoad, whose steps succeed only from
 * their expected stage.
 */
#include "Handoff.h"

#include "CommandLine.h"
#include "TemplateLibrary.h"

namespace launch {

EditorStart NewPageStart()
{
    return {};
}

EditorStart TemplateStart(const std::string& programFolder, int number)
{
    return {QuotedParameter(TemplatePagePath(programFolder, number)), programFolder};
}

std::vector<std::string> TemplateLabels()
{
    std::vector<std::string> labels;
    labels.reserve(TemplateCount);
    for (int number = 1; number <= TemplateCount; ++number)
        labels.push_back(TemplateLabel(number));
    return labels;
}

// Position 0 gives template 1.
int TemplateNumber(int position)
{
    return position + 1;
}

// A repeated call finds the stage already moved and returns false.
bool LauncherRoad::step(Stage from, Stage to)
{
    if (stage_ != from)
        return false;
    stage_ = to;
    return true;
}

bool LauncherRoad::chooseNewPage()
{
    return step(Stage::Welcome, Stage::Ending);
}

bool LauncherRoad::chooseTemplate()
{
    return step(Stage::Welcome, Stage::Choosing);
}

bool LauncherRoad::loadTemplate()
{
    return step(Stage::Choosing, Stage::Ending);
}

// Unconditional, even from Ending.
void LauncherRoad::end()
{
    stage_ = Stage::Ending;
}

}  // namespace launch
