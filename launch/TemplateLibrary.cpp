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
