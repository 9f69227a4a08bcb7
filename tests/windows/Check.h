// A small test runner for the Windows build, where Qt Test does not exist.
// A test is a function; a table of cases is a loop over rows, each row named
// by a ROW so that a failure says which one. The first failed check ends its test.
#pragma once

#include <sstream>
#include <string>

namespace check {

using TestFunction = void (*)();

bool Register(const char* name, TestFunction function);
[[noreturn]] void Fail(const char* file, int line, const std::string& what);
// Ends the current test as skipped; the program exits 77 when nothing failed.
[[noreturn]] void Skip(const std::string& reason);

// Names the table row being checked until the end of its scope.
class Row {
public:
    explicit Row(std::string tag);
    ~Row();
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;
};

template <typename A, typename B>
std::string Mismatch(const char* left, const char* right, const A& a, const B& b)
{
    std::ostringstream text;
    text << left << " == " << right << "\n    actual:   " << a << "\n    expected: " << b;
    return text.str();
}

}  // namespace check

#define TEST(name)                                                             \
    static void name();                                                        \
    static const bool name##Registered = check::Register(#name, name);         \
    static void name()

#define CHECK(condition)                                                       \
    do {                                                                       \
        if (!(condition))                                                      \
            check::Fail(__FILE__, __LINE__, #condition);                       \
    } while (false)

#define CHECK_EQ(actual, expected)                                             \
    do {                                                                       \
        const auto& checkActual = (actual);                                    \
        const auto& checkExpected = (expected);                                \
        if (!(checkActual == checkExpected))                                   \
            check::Fail(__FILE__, __LINE__,                                    \
                        check::Mismatch(#actual, #expected, checkActual, checkExpected)); \
    } while (false)

#define ROW(tag) const check::Row checkRow(tag)
