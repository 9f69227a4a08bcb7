/*
 * Extracts every reference that a template page, style sheet or drawing makes and judges each
 * against the folder rule. FindReferences scans raw text. It walks tags by hand, pulls the listed
 * attributes out of each with a regex and splits srcset into candidates, then adds every url(...)
 * and quoted @import anywhere in the text. ReferenceProblem takes one reference at a time and
 * returns the first reason it fails, or nothing.
 */
#include "TemplateReferences.h"

#include <cctype>
#include <filesystem>
#include <regex>

namespace library {
namespace {

// Replaces only these six entities, in the order listed. Other entities stay as written.
std::string decodeEntities(std::string value) {
    const std::pair<const char*, const char*> entities[] = {
        {"&amp;", "&"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}};
    for (const auto& [entity, plain] : entities) {
        for (auto at = value.find(entity); at != std::string::npos; at = value.find(entity, at + 1))
            value.replace(at, std::string(entity).size(), plain);
    }
    return value;
}

// An all-blank value gives an empty string, which ReferenceProblem reports as an empty reference.
std::string trim(const std::string& value) {
    const auto first = value.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return value.substr(first, value.find_last_not_of(" \t\r\n") - first + 1);
}

// The address must be longer than the suffix, so a bare "@example.com" with no name part does not
// match.
bool endsWithExampleDomain(const std::string& address) {
    for (const char* domain : {"@example.com", "@example.org", "@example.net"}) {
        const std::string d(domain);
        if (address.size() > d.size() && address.compare(address.size() - d.size(), d.size(), d) == 0) return true;
    }
    return false;
}

bool startsWith(const std::string& value, const char* prefix) {
    return value.rfind(prefix, 0) == 0;
}

}  // namespace

std::vector<Reference> FindReferences(const std::string& text) {
    std::vector<Reference> found;
    // Captures the attribute name and a value in double quotes, in single quotes, or unquoted up
    // to whitespace or '>'. The leading \s and the '=' that must follow keep data-src from
    // matching as data.
    static const std::regex oneAttribute(
        R"re(\s((?:xlink:)?href|src|srcset|poster|data|action|formaction)\s*=\s*("([^"]*)"|'([^']*)'|([^\s>]+)))re",
        std::regex::icase);
    // Tags are found by hand: std::regex recurses once per character matched,
    // and a drawing's path data makes one tag tens of kilobytes long.
    for (std::size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
        // Only '<' followed by a letter opens a tag, so comments, doctypes and closing tags are
        // skipped.
        if (open + 1 >= text.size() || !std::isalpha(static_cast<unsigned char>(text[open + 1])))
            continue;
        const std::size_t close = text.find('>', open);
        // With no '>' left in the text no later tag can close either, so the scan ends.
        if (close == std::string::npos)
            break;
        const std::string tagText = text.substr(open, close - open + 1);
        // Resuming after '>' keeps a '<' inside this tag's values from starting a new tag.
        open = close;
        // An anchor is "<a" followed by a space, tab or newline, so longer names such as abbr do
        // not count.
        const bool anchor = tagText.size() > 2 && (tagText[1] == 'a' || tagText[1] == 'A') &&
                            (tagText[2] == ' ' || tagText[2] == '\t' || tagText[2] == '\n');
        for (auto a = std::sregex_iterator(tagText.begin(), tagText.end(), oneAttribute); a != std::sregex_iterator(); ++a) {
            std::string name = (*a)[1].str();
            for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Group 3, 4 or 5 holds the value depending on its quoting, and entities are decoded
            // before it is judged.
            const std::string value = decodeEntities((*a)[3].matched ? (*a)[3].str()
                                                      : (*a)[4].matched ? (*a)[4].str() : (*a)[5].str());
            if (name == "srcset") {
                // "a.png 1x, b.png 2x": every candidate is a fetch.
                static const std::regex candidate(R"(([^\s,]+)(?:\s+[^,]*)?)");
                for (auto c = std::sregex_iterator(value.begin(), value.end(), candidate); c != std::sregex_iterator(); ++c)
                    found.push_back({(*c)[1].str(), false});
            } else {
                // Only an href on an anchor is a link. The same href on a link tag or in SVG
                // counts as a fetch.
                found.push_back({trim(value), anchor && name == "href"});
            }
        }
    }
    // An unquoted url( ) value runs to the first ')' and is then trimmed.
    static const std::regex cssUrl(R"re(url\(\s*(?:"([^"]*)"|'([^']*)'|([^)]*))\s*\))re", std::regex::icase);
    for (auto u = std::sregex_iterator(text.begin(), text.end(), cssUrl); u != std::sregex_iterator(); ++u)
        found.push_back({trim(decodeEntities((*u)[1].matched ? (*u)[1].str() : (*u)[2].matched ? (*u)[2].str() : (*u)[3].str())), false});
    // Only quoted @import strings match here. @import url(...) is already caught by the url
    // pattern above.
    static const std::regex cssImport(R"re(@import\s+(?:"([^"]*)"|'([^']*)'))re", std::regex::icase);
    for (auto i = std::sregex_iterator(text.begin(), text.end(), cssImport); i != std::sregex_iterator(); ++i)
        found.push_back({(*i)[1].matched ? (*i)[1].str() : (*i)[2].str(), false});
    return found;
}

std::string ReferenceProblem(const Reference& reference, const std::string& folder, const std::string& fromDir) {
    const std::string& value = reference.value;
    if (value.empty()) return "empty reference";
    // Any fragment passes without checking that the id exists.
    if (value[0] == '#') return {};
    std::string lower = value;
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Schemes are compared in lower case. mailto and tel pass only on anchor links.
    if (startsWith(lower, "mailto:")) {
        if (!reference.link) return "mailto: outside a link";
        return endsWithExampleDomain(lower.substr(7)) ? std::string() : "mail address outside the example domains";
    }
    if (startsWith(lower, "tel:")) return reference.link ? std::string() : "tel: outside a link";
    // Tested before the scheme pattern, since "//host" has no scheme for it to find.
    if (startsWith(value, "//")) return "protocol-relative address fetches from another host";
    if (value[0] == '/' || value[0] == '\\') return "absolute path leaves the template folder";
    static const std::regex scheme(R"(^[A-Za-z][A-Za-z0-9+.-]*:)");
    // Any other scheme is refused, such as http:, data: or file:. A drive prefix like C: also
    // matches here.
    if (std::regex_search(value, scheme)) return "external or inline address (" + value.substr(0, value.find(':') + 1) + ")";

    // Query and fragment are cut first, so images/ok.svg?v=1 is checked as images/ok.svg.
    std::string path = value.substr(0, value.find_first_of("?#"));
    namespace fs = std::filesystem;
    const fs::path base = fs::weakly_canonical(fs::path(folder));
    const fs::path target = fs::weakly_canonical(fs::path(fromDir) / fs::u8path(path));
    const auto relative = target.lexically_relative(base);
    // weakly_canonical resolves ".." and links for the parts that exist, so a path is judged where
    // it lands. An empty relative path, which comes from a different root, or one starting with
    // ".." lies outside.
    if (relative.empty() || *relative.begin() == "..") return "leaves the template folder";
    if (!fs::is_regular_file(target)) return "names a file that does not exist";
    return {};
}

}  // namespace library
