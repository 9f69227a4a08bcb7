// What a template file refers to, and whether that reference is allowed.
//
// The rule every page, style sheet and picture of a template follows: it works
// opened straight from the file system and fetches nothing from outside its own
// folder. So a reference is one of
//   - "#fragment"                              (a place in the same file)
//   - "mailto:...@example.com|org|net", "tel:" (only as a link: opens another program)
//   - a relative path, without "..", that names an existing file in the folder.
// Everything else fails: any other scheme (http:, https:, data:, file:,
// javascript:, ...), protocol-relative "//host" and absolute "/path".
#pragma once

#include <string>
#include <vector>

namespace library {

struct Reference {
    std::string value;  // as written, entities decoded
    bool link = false;  // an <a href>: following it is the reader's choice, not a fetch
};

// href, xlink:href, src, srcset, poster, data, action and formaction attributes,
// plus url(...) and @import anywhere in the text (style sheets, style attributes).
std::vector<Reference> FindReferences(const std::string& text);

// Empty when allowed; otherwise why not. folder is the template's folder and
// fromDir the folder of the file that holds the reference (inside folder).
std::string ReferenceProblem(const Reference& reference, const std::string& folder, const std::string& fromDir);

}  // namespace library
