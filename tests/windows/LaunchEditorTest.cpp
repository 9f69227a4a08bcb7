// The editor hand-off through the real Windows API: CreateProcessW starts the
// stand-in editor, which records its command line, arguments and directory.
// Paths are UTF-8 throughout; the folder names cover scripts that no ANSI
// code page holds together.
#include "Check.h"
#include "Support.h"
#include "Text.h"

#include "CommandLine.h"
#include "Handoff.h"
#include "LaunchEditor.h"
#include "ProgramFolder.h"
#include "StartProgram.h"
#include "TemplateLibrary.h"

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> SplitByShell(const std::string& parameters)
{
    // The first token is the program's name, which has rules of its own.
    const std::wstring line = L"editor.exe " + text::Wide(parameters);
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(line.c_str(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; argv && i < count; ++i)
        arguments.push_back(text::Utf8(argv[i]));
    LocalFree(argv);
    return arguments;
}

std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += "[" + item + "]";
    return text;
}

std::string WithoutFinalSeparator(const std::string& folder)
{
    return folder.size() > 3 && folder.back() == '\\' ? folder.substr(0, folder.size() - 1) : folder;
}

// The record without its first line, the raw command line.
std::string Facts(const std::string& record)
{
    const std::size_t end = record.find('\n');
    return end == std::string::npos ? std::string() : record.substr(end + 1);
}

}  // namespace

TEST(templatePathsUseBackslashes)
{
    const launch::EditorStart start = launch::TemplateStart("C:\\Apps\\Site\\", 7);
    CHECK_EQ(start.parameters, std::string("\"C:\\Apps\\Site\\Templates\\7\\7.htm\""));
    CHECK_EQ(start.workingDirectory, std::string("C:\\Apps\\Site\\"));
    CHECK_EQ(launch::TemplatePreviewFile("C:\\Apps\\Site\\", 108), std::string("C:\\Apps\\Site\\Templates\\108.jpg"));
}

// The core splits parameter strings itself where there is no shell; on
// Windows the shell's own split must give the same arguments.
TEST(coreSplitsParametersAsWindowsDoes)
{
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"empty", ""},
        {"blanks only", "  \t "},
        {"two words", "a b"},
        {"tab between", "a\tb"},
        {"quoted path with spaces", "\"C:\\Web Sites\\Templates\\7\\7.htm\""},
        {"quotes inside a word", "ab\"c d\"e"},
        {"escaped quote", "a\\\"b"},
        {"two backslashes before a quote", "\"a\\\\\" b"},
        {"three backslashes before a quote", "\"a\\\\\\\" b\""},
        {"backslashes without a quote", "a\\\\b\\ c"},
        {"quoted folder, trailing backslash", launch::QuotedParameter("C:\\Web Sites\\")},
        {"quoted page in an accented folder", launch::QuotedParameter("C:\\Caf\u00e9 Sites\\Templates\\1\\1.htm")},
        {"quoted page in a Devanagari folder with an emoji",
         launch::QuotedParameter("C:\\\u0939\u093f\u0928\u094d\u0926\u0940 \U0001F600\\Templates\\1\\1.htm")},
    };
    for (const auto& [tag, parameters] : rows) {
        ROW(tag);
        CHECK_EQ(Joined(launch::SplitParameters(parameters)), Joined(SplitByShell(parameters)));
    }
}

TEST(quotedParameterReachesTheEditorAsOnePath)
{
    for (const char* path : {"C:\\Apps\\Site\\Templates\\7\\7.htm", "C:\\Web Sites\\Templates\\108\\108.htm",
                             "C:\\Web Sites\\", "\\\\server\\share\\a b\\1.htm"}) {
        ROW(path);
        CHECK_EQ(Joined(SplitByShell(launch::QuotedParameter(path))), Joined({path}));
    }
}


namespace {

// The stand-in editor in `program` (a folder), started with `start` from the
// working directory `elsewhere`, either as the launcher starts it or through
// the shell's "open"; returns its record.
std::string RecordedStart(const std::string& program, const std::string& elsewhere, const launch::EditorStart& start,
                          const std::string& record, bool throughShell)
{
    CHECK(support::SetEnvironment("TOLVANE_EDITOR_RECORD", record));
    const std::string before = support::CurrentDirectory();
    CHECK(support::ChangeDirectory(elsewhere));
    bool started = false;
    if (throughShell) {
        const std::wstring editor = text::Wide(program + launch::EditorFileName);
        const auto code = reinterpret_cast<INT_PTR>(
            ShellExecuteW(nullptr, L"open", editor.c_str(), text::Wide(start.parameters).c_str(),
                          text::Wide(start.workingDirectory).c_str(), SW_SHOWNORMAL));
        started = code > 32;
    } else {
        started = launch::LaunchEditorFrom(program, start.parameters, start.workingDirectory);
    }
    const std::string recorded = started ? support::WaitForLine(record, "directory ") : std::string();
    support::ChangeDirectory(before);
    support::SetEnvironment("TOLVANE_EDITOR_RECORD", "");
    CHECK(started);
    return recorded;
}

// A program folder under `root` made of the given names, with the stand-in
// editor in it.
std::string MakeProgramFolder(const std::string& root, const std::vector<std::string>& names)
{
    std::string program = root;
    for (const std::string& name : names) {
        program += name + "\\";
        CHECK(support::MakeFolder(program));
    }
    CHECK(support::CopyInto(TOLVANE_EDITOR_EXE, program + launch::EditorFileName));
    return program;
}

}  // namespace

// What the editor gets is what the shell's "open" gave it before: the same
// command line, arguments and working directory, for any folder name.
TEST(startsTheEditorWithEachChoicesArguments)
{
    struct Row {
        const char* tag;
        std::vector<std::string> folderNames;
        int templateNumber;  // 0: a new page
    };
    const std::vector<Row> rows = {
        {"new page keeps the launcher's directory", {"Web Sites"}, 0},
        {"template from a folder with spaces", {"Web Sites"}, 7},
        {"template 108 from an accented folder", {"Caf\u00e9 \u00c0 la carte"}, 108},
        // Outside code page 1252, wine's default here.
        {"Cyrillic folder", {"\u041f\u0440\u0438\u0432\u0435\u0442 \u043c\u0438\u0440"}, 1},
        // Outside every ANSI code page.
        {"Devanagari folder with an emoji", {"\u0939\u093f\u0928\u094d\u0926\u0940 \U0001F600"}, 12},
        {"new page from a Devanagari folder", {"\u0939\u093f\u0928\u094d\u0926\u0940 \U0001F600"}, 0},
    };
    for (const Row& row : rows) {
        ROW(row.tag);
        support::TempFolder root;
        CHECK(!root.path().empty());
        const std::string program = MakeProgramFolder(root.path(), row.folderNames);
        const std::string elsewhere = root.path() + "elsewhere";
        CHECK(support::MakeFolder(elsewhere));

        const launch::EditorStart start = row.templateNumber == 0
                                              ? launch::NewPageStart()
                                              : launch::TemplateStart(program, row.templateNumber);
        const std::string recorded = RecordedStart(program, elsewhere, start, root.path() + "record", false);
        std::string expected;
        if (row.templateNumber == 0) {
            expected = "arguments 0\ndirectory " + elsewhere + "\n";
        } else {
            const std::string number = std::to_string(row.templateNumber);
            expected = "arguments 1\nargument " + program + "Templates\\" + number + "\\" + number + ".htm\n"
                       + "directory " + WithoutFinalSeparator(program) + "\n";
        }
        CHECK_EQ(Facts(recorded), expected);
        CHECK_EQ(recorded, RecordedStart(program, elsewhere, start, root.path() + "shell-record", true));
    }
}

// A folder named like the editor is not started, and reads as a missing one:
// the shell's "open" would have shown it in a file manager.
TEST(startsOnlyAFile)
{
    support::TempFolder root;
    CHECK(!root.path().empty());
    const std::string missing = launch::StartProgram(root.path() + launch::EditorFileName, "", root.path());
    CHECK(!missing.empty());
    CHECK(support::MakeFolder(root.path() + launch::EditorFileName));
    const launch::EditorStart start = launch::TemplateStart(root.path(), 1);
    CHECK_EQ(launch::StartProgram(root.path() + launch::EditorFileName, start.parameters, start.workingDirectory),
             missing);
    CHECK(!launch::LaunchEditorFrom(root.path(), start.parameters, start.workingDirectory));
}
