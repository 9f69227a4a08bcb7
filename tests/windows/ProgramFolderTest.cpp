// ProgramFolder() from GetModuleFileNameW: a probe program is copied into
// folders with awkward names and started from another working directory. The
// answer is UTF-8 whatever the ANSI code page.
#include "Check.h"
#include "Support.h"
#include "Text.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// Runs the probe at `program` with `directory` as working directory and
// returns what it wrote.
std::string RunProbe(const std::string& program, const std::string& directory, const std::string& output)
{
    std::wstring commandLine = text::Wide("\"" + program + "\" \"" + output + "\"");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(text::Wide(program).c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        text::Wide(directory).c_str(), &startup, &process))
        return "cannot start: error " + std::to_string(GetLastError());
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return support::ReadText(output);
}

void CheckProbeIn(const std::vector<std::string>& folderNames, const std::string& programName = "TolvaneStartup.exe")
{
    support::TempFolder root;
    CHECK(!root.path().empty());
    std::string folder = root.path();
    for (const std::string& name : folderNames) {
        folder += name + "\\";
        CHECK(support::MakeFolder(folder));
    }
    const std::string program = folder + programName;
    CHECK(support::CopyInto(TOLVANE_PROBE_EXE, program));
    CHECK_EQ(RunProbe(program, root.path(), root.path() + "out.txt"), folder + "\n" + folder + "tolvane.exe\n");
}

}  // namespace

TEST(folderOfTheRunningProgram)
{
    const std::vector<std::pair<const char*, std::vector<std::string>>> rows = {
        {"plain", {"Site"}},
        {"spaces", {"Web Sites", "My Site"}},
        {"dots and brackets", {"a.b (c) [d]"}},
    };
    for (const auto& [tag, names] : rows) {
        ROW(tag);
        CheckProbeIn(names);
    }
}

// Names the A calls turned into question marks: Cyrillic is outside code
// page 1252 (wine's default here), Devanagari and emoji outside every one.
// (A folder past 260 characters is the end-to-end long-folder case: no
// process can be created from there, but a launcher started from it runs.)
TEST(folderOutsideTheCodePage)
{
    const std::vector<std::pair<const char*, std::vector<std::string>>> rows = {
        {"accented", {"Caf\u00e9 \u00c0 la carte", "\u00dcbersicht"}},
        {"Cyrillic", {"\u041f\u0440\u0438\u0432\u0435\u0442 \u043c\u0438\u0440"}},
        {"Devanagari and an emoji", {"\u0939\u093f\u0928\u094d\u0926\u0940 \U0001F600"}},
    };
    for (const auto& [tag, names] : rows) {
        ROW(tag);
        CheckProbeIn(names);
    }
}

// 表示\ソフト\ソフト.exe: in Shift-JIS 表 and ソ have 0x5C, the backslash, as
// their second byte, which the A calls' bytes had to be read around. The wide
// path has no such byte; the folder stays whole under code page 932.
TEST(folderWithDoubleByteTrailBackslash)
{
    if (GetACP() != 932)
        check::Skip("needs the ANSI code page 932, have " + std::to_string(GetACP()));
    CheckProbeIn({"\u8868\u793a", "\u30bd\u30d5\u30c8"}, "\u30bd\u30d5\u30c8.exe");
}
