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

// What a screen reader says about template n's preview: the picture's own
// comment when it has one, always led by the label so the number is never
// lost; "Template #n" alone when the picture carries no comment.
std::string TemplatePreviewDescription(int number, const std::string& comment);

// Templates<sep>n.jpg, relative to the program folder.
std::string TemplatePreviewPath(int number);

// The preview's full path: programFolder + TemplatePreviewPath(n). Read from
// the program's own folder so that previews show whatever the working directory.
// Empty when the folder is unknown: a relative path would read the working
// directory's Templates instead.
std::string TemplatePreviewFile(const std::string& programFolder, int number);

// programFolder + Templates<sep>n<sep>n.htm; with no folder given, ProgramFolder().
std::string TemplatePagePath(int number);
std::string TemplatePagePath(const std::string& programFolder, int number);

}  // namespace launch
