/*
 * Converts between one parameter string and an argument list. SplitParameters scans once, tracking
 * a quoted flag and counting each run of backslashes, and QuotedParameter builds a string that
 * SplitParameters turns back into exactly the given path.
 */
#include "CommandLine.h"

namespace launch {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::vector<std::string> SplitParameters(std::string_view parameters)
{
    std::vector<std::string> arguments;
    std::size_t i = 0;
    const std::size_t size = parameters.size();
    for (;;) {
        // An empty or all-blank string ends here with no argument.
        while (i < size && IsBlank(parameters[i]))
            ++i;
        if (i >= size)
            break;

        std::string argument;
        bool quoted = false;
        // An argument ends at an unquoted blank or at the string's end, even with a quote still
        // open.
        while (i < size && (quoted || !IsBlank(parameters[i]))) {
            const char c = parameters[i];
            // The whole run is counted first, since a following quote changes its meaning: three
            // backslashes then a quote give one backslash and a literal quote.
            if (c == '\\') {
                std::size_t backslashes = 0;
                while (i < size && parameters[i] == '\\') {
                    ++backslashes;
                    ++i;
                }
                if (i < size && parameters[i] == '"') {
                    argument.append(backslashes / 2, '\\');
                    if (backslashes % 2 == 1) {
                        argument += '"';
                        ++i;
                    }
                } else {
                    argument.append(backslashes, '\\');
                }
            } else if (c == '"') {
                // Input "a""b" gives a"b.
                if (quoted && i + 1 < size && parameters[i + 1] == '"') {
                    argument += '"';
                    i += 2;
                } else {
                    quoted = !quoted;
                    ++i;
                }
            } else {
                argument += c;
                ++i;
            }
        }
        // Pushed even when empty: a lone pair of quotes gives one empty argument.
        arguments.push_back(std::move(argument));
    }
    return arguments;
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
