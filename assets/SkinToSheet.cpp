// Build-time tool: writes a Qt style sheet of the skin from its template,
// putting the skin's colour or gradient stops (layout/Skin.h) in place of
// each @Name@. A colour written into the template itself is refused, so
// that every colour of the Qt skin is one the Win32 skin paints with.
//   skin-to-sheet <template.qss.in> <output.qss>
#include "Skin.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

std::string Hex(skin::Rgb colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour));
    return text;
}

// "stop: 0 #FFFFFF, stop: 0.45 #F1F5FA, ...", as qlineargradient takes them.
std::string Stops(const skin::Gradient& gradient)
{
    std::string stops;
    for (std::size_t i = 0; i < gradient.count; ++i) {
        char at[32];
        std::snprintf(at, sizeof at, "%g", gradient.stops[i].at);
        stops += (i ? ", stop: " : "stop: ") + std::string(at) + " " + Hex(gradient.stops[i].colour);
    }
    return stops;
}

bool ValueOf(const std::string& name, std::string& value)
{
    for (const skin::NamedColour& colour : skin::Colours) {
        if (name == colour.name) {
            value = Hex(colour.colour);
            return true;
        }
    }
    for (const skin::NamedGradient& gradient : skin::Gradients) {
        if (name == gradient.name) {
            value = Stops(gradient.gradient);
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: skin-to-sheet <template.qss.in> <output.qss>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "skin-to-sheet: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (std::size_t hash = text.find('#'); hash != std::string::npos; hash = text.find('#', hash + 1)) {
        if (hash + 1 < text.size() && std::isxdigit(static_cast<unsigned char>(text[hash + 1]))) {
            std::fprintf(stderr, "skin-to-sheet: %s: %s is not the skin's; name it as @Name@ from layout/Skin.h\n",
                         argv[1], text.substr(hash, 7).c_str());
            return 1;
        }
    }

    std::ostringstream out;
    std::size_t from = 0;
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', from)) {
        const std::size_t end = text.find('@', at + 1);
        const std::string name = end == std::string::npos ? std::string() : text.substr(at + 1, end - at - 1);
        std::string value;
        if (!ValueOf(name, value)) {
            std::fprintf(stderr, "skin-to-sheet: %s: the skin has no value @%s@\n", argv[1], name.c_str());
            return 1;
        }
        out << text.substr(from, at - from) << value;
        from = end + 1;
    }
    out << text.substr(from);

    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    if (!(file << out.str()) || !file.flush()) {
        std::fprintf(stderr, "skin-to-sheet: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
