/*
 * Keeps a registry of test functions that TEST fills during static initialisation; main then runs
 * them in registration order. A failed check or a skip leaves its test by throwing Failed or
 * Skipped, which main counts. Row objects push and pop tags on a shared stack, so Fail can print
 * every enclosing row.
 */
#include "Check.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

namespace check {
namespace {

struct Test {
    const char* name;
    TestFunction function;
};

struct Failed {};
struct Skipped {};

// A function-local static, so Register calls made by other files' static initialisers find the
// vector already constructed.
std::vector<Test>& Tests()
{
    static std::vector<Test> tests;
    return tests;
}

std::vector<std::string> rows;

}  // namespace

bool Register(const char* name, TestFunction function)
{
    Tests().push_back({name, function});
    return true;
}

Row::Row(std::string tag)
{
    rows.push_back(std::move(tag));
}

Row::~Row()
{
    rows.pop_back();
}

void Fail(const char* file, int line, const std::string& what)
{
    std::printf("  %s:%d: %s\n", file, line, what.c_str());
    for (const std::string& row : rows)
        std::printf("    in row: %s\n", row.c_str());
    throw Failed{};
}

void Skip(const std::string& reason)
{
    std::printf("  skipped: %s\n", reason.c_str());
    throw Skipped{};
}

}  // namespace check

// Runs every test, or those named on the command line.
int main(int argc, char** argv)
{
    int passed = 0, failed = 0, skipped = 0;
    for (const check::Test& test : check::Tests()) {
        // With no arguments every test runs; otherwise a test runs only when its name exactly
        // matches one argument.
        bool wanted = argc < 2;
        for (int i = 1; i < argc; ++i)
            wanted = wanted || std::strcmp(argv[i], test.name) == 0;
        if (!wanted)
            continue;
        std::printf("%s\n", test.name);
        std::fflush(stdout);
        try {
            test.function();
            std::printf("  ok\n");
            ++passed;
        } catch (const check::Failed&) {
            ++failed;
        } catch (const check::Skipped&) {
            ++skipped;
        } catch (const std::exception& error) {
            std::printf("  threw: %s\n", error.what());
            ++failed;
        }
        // Any row tags left on the stack are dropped so they never show up under the next test.
        check::rows.clear();
        std::fflush(stdout);
    }
    std::printf("%d passed, %d failed, %d skipped\n", passed, failed, skipped);
    if (failed > 0)
        return 1;
    // 77 only when nothing passed and at least one test was skipped.
    return passed == 0 && skipped > 0 ? 77 : 0;
}
