// The template library: a fixed count of numbered templates next to the
// launcher, found by fixed path rules (the launcher never lists the folder).
//
// Template n (1..TemplateCount) has the preview Templates/n.jpg and the page
// Templates/n/n.htm inside the program folder; n is a list position plus one.
#pragma once

#include <string>

namespace launch {

inline constexpr int TemplateCount = 108;

// "Template #n".
std::string TemplateLabel(int number);

// Templates<sep>n.jpg, relative to the program folder.
std::string TemplatePreviewPath(int number);

// The preview's full path: programFolder + TemplatePreviewPath(n). Read from
// the program's own folder so that previews show whatever the working directory.
std::string TemplatePreviewFile(const std::string& programFolder, int number);

// programFolder + Templates<sep>n<sep>n.htm; with no folder given, ProgramFolder().
std::string TemplatePagePath(int number);
std::string TemplatePagePath(const std::string& programFolder, int number);

// The parameter string that opens a page in the editor: the path in double
// quotes. Quotes and the backslashes before them are escaped by the command-line
// rules, so that the editor receives exactly the path as one argument even from
// a folder whose name holds a quote (impossible on Windows, where the result is
// always the plain quoted path).
std::string QuotedParameter(const std::string& path);

}  // namespace launch
