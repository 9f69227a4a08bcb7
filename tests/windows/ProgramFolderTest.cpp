// ProgramFolder() from GetModuleFileNameA: a probe program is copied into
// folders with awkward names and started from another working directory.
#include "Check.h"
#include "Support.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// Runs the probe at `program` with `directory` as working directory and
// returns what it wrote.
std::string RunProbe(const std::string& program, const std::string& directory, const std::string& output)
{
    std::string commandLine = "\"" + program + "\" \"" + output + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        directory.c_str(), &startup, &process))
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

TEST(folderWithAccentedLetters)
{
    if (GetACP() != 1252)
        check::Skip("needs the ANSI code page 1252, have " + std::to_string(GetACP()));
    CheckProbeIn({"Caf\xe9 \xc0 la carte", "\xdc" "bersicht"});
}

// 表示\ソフト\ソフト.exe in Shift-JIS: 表 and ソ have 0x5C, the backslash, as
// their second byte. Only the program's own name can put such a byte after the
// last real separator; cutting there would give a folder that does not exist.
TEST(folderWithDoubleByteTrailBackslash)
{
    if (GetACP() != 932)
        check::Skip("needs the ANSI code page 932, have " + std::to_string(GetACP()));
    CheckProbeIn({"\x95\x5c\x8e\xa6", "\x83\x5c\x83\x74\x83\x67"}, "\x83\x5c\x83\x74\x83\x67.exe");
}
