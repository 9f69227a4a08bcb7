/*
 * Builds each template's label, screen-reader description and file paths from its number alone,
 * joining the fixed Templates folder name with PathSeparator. The program folder is prefixed as
 * given, with no separator added, so it must already end in one.
 */
#include "TemplateLibrary.h"

#include "ProgramFolder.h"

namespace launch {

namespace {
const std::string TemplatesFolder = "Templates";
}  // namespace

std::string TemplateLabel(int number)
{
    return "Template #" + std::to_string(number);
}

std::string TemplatePreviewDescription(int number, const std::string& comment)
{
    const std::string label = TemplateLabel(number);
    if (comment.empty())
        return label;
    // The comment may already start with the label: "Template #7: a portfolio".
    const bool led = comment.compare(0, label.size(), label) == 0
        && (comment.size() == label.size() || comment[label.size()] < '0' || comment[label.size()] > '9');
    // The digit check keeps a longer number from passing as the label: for template 1, "Template
    // #12: shop" has a digit right after "Template #1", so the result is "Template #1: Template
    // #12: shop".
    return led ? comment : label + ": " + comment;
}

std::string TemplatePreviewPath(int number)
{
    return TemplatesFolder + PathSeparator + std::to_string(number) + ".jpg";
}

std::string TemplatePreviewFile(const std::string& programFolder, int number)
{
    if (programFolder.empty())
        return {};
    return programFolder + TemplatePreviewPath(number);
}

std::string TemplatePagePath(const std::string& programFolder, int number)
{
    const std::string n = std::to_string(number);
    return programFolder + TemplatesFolder + PathSeparator + n + PathSeparator + n + ".htm";
}

std::string TemplatePagePath(int number)
{
    return TemplatePagePath(ProgramFolder(), number);
}

}  // namespace launch
