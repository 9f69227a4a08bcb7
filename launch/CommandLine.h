// The Windows shell hands the editor one parameter string; the editor's C
// runtime splits it into arguments. Where there is no shell, this does the same
// split so that the editor receives the same arguments on every platform.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace launch {

// Splits a parameter string by the Microsoft C runtime rules: blanks separate
// arguments; double quotes group and are removed; "" inside quotes is one
// quote; 2n backslashes before a quote give n backslashes, 2n+1 give n and a
// literal quote; other backslashes are literal. An empty string gives no argument.
std::vector<std::string> SplitParameters(std::string_view parameters);

// The parameter string that passes one path as one argument: the path in double
// quotes. Quotes and the backslashes before them are escaped by the rules above,
// so the editor receives exactly the path even from a folder whose name holds a
// quote (impossible on Windows, where the result is always the plain quoted path).
std::string QuotedParameter(const std::string& path);

}  // namespace launch
