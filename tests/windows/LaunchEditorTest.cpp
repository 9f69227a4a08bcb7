// The editor hand-off through the real Windows shell: ShellExecuteA starts the
// stand-in editor, which records its command line, arguments and directory.
#include "Check.h"
#include "Support.h"

#include "CommandLine.h"
#include "Handoff.h"
#include "LaunchEditor.h"
#include "ProgramFolder.h"
#include "TemplateLibrary.h"

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> SplitByShell(const std::string& parameters)
{
    // The first token is the program's name, which has rules of its own.
    const std::wstring line = L"editor.exe " + support::Wide(parameters);
    int count = 0;
    LPWSTR* argv = CommandLineToArgvW(line.c_str(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; argv && i < count; ++i) {
        const int size = WideCharToMultiByte(CP_ACP, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_ACP, 0, argv[i], -1, argument.data(), size, nullptr, nullptr);
        argument.resize(argument.size() - 1);
        arguments.push_back(argument);
    }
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

// The record without its first line (the raw command line, checked apart).
std::string Facts(const std::string& record)
{
    const std::size_t end = record.find('\n');
    return end == std::string::npos ? std::string() : record.substr(end + 1);
}

std::string CommandLineOf(const std::string& record)
{
    const std::string prefix = "command-line ";
    const std::size_t end = record.find('\n');
    return record.rfind(prefix, 0) == 0 ? record.substr(prefix.size(), end - prefix.size()) : std::string();
}

}  // namespace

TEST(templatePathsUseBackslashes)
{
    const launch::EditorStart start = launch::TemplateStart("C:\\Apps\\Site\\", 7);
    CHECK_EQ(start.parameters, std::string("\"C:\\Apps\\Site\\Templates\\7\\7.htm\""));
    CHECK_EQ(start.parameters.size(), std::size_t(32));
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
        {"quoted page in an accented folder", launch::QuotedParameter("C:\\Caf\xe9 Sites\\Templates\\1\\1.htm")},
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

TEST(shellStartsTheEditorWithEachChoicesArguments)
{
    struct Row {
        const char* tag;
        std::string folderSuffix;
        int templateNumber;  // 0: a new page
    };
    const std::vector<Row> rows = {
        {"new page keeps the launcher's directory", " Web Sites", 0},
        {"template from a folder with spaces", " Web Sites", 7},
        {"template 108 from an accented folder", " Caf\xe9 \xc0 la carte", 108},
    };
    for (const Row& row : rows) {
        ROW(row.tag);
        support::TempFolder root(row.folderSuffix);
        CHECK(!root.path().empty());
        const std::string program = root.path() + "program\\";
        const std::string elsewhere = root.path() + "elsewhere";
        CHECK(support::MakeFolder(program) && support::MakeFolder(elsewhere));
        CHECK(support::CopyInto(TOLVANE_EDITOR_EXE, program + launch::EditorFileName));
        const std::string record = root.path() + "record";
        CHECK(SetEnvironmentVariableA("TOLVANE_EDITOR_RECORD", record.c_str()));
        const std::string before = support::CurrentDirectory();
        CHECK(SetCurrentDirectoryA(elsewhere.c_str()));

        const launch::EditorStart start = row.templateNumber == 0
                                              ? launch::NewPageStart()
                                              : launch::TemplateStart(program, row.templateNumber);
        const bool started = launch::LaunchEditorFrom(program, start.parameters, start.workingDirectory);
        const std::string recorded = support::WaitForLine(record, "directory ");
        SetCurrentDirectoryA(before.c_str());
        SetEnvironmentVariableA("TOLVANE_EDITOR_RECORD", nullptr);
        CHECK(started);

        std::string expected;
        if (row.templateNumber == 0) {
            expected = "arguments 0\ndirectory " + support::Utf8FromAnsi(elsewhere) + "\n";
        } else {
            const std::string page = program + "Templates\\" + std::to_string(row.templateNumber) + "\\"
                                     + std::to_string(row.templateNumber) + ".htm";
            expected = "arguments 1\nargument " + support::Utf8FromAnsi(page) + "\ndirectory "
                       + support::Utf8FromAnsi(WithoutFinalSeparator(program)) + "\n";
            // The shell hands the parameter string on as it is.
            const std::string line = CommandLineOf(recorded);
            const std::string tail = support::Utf8FromAnsi(start.parameters);
            CHECK(line.size() > tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0);
        }
        CHECK_EQ(Facts(recorded), expected);
    }
}
