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

std::string QuotedParameter(const std::string& path)
{
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : path) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only before a quote: double them there.
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');
    quoted += '"';
    return quoted;
}

}  // namespace launch
