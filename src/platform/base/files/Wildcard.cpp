/*
 * Matches names with a scan that goes back only to the last star, after the special pattern
 * endings ".*" and "." are turned into plain patterns.
 */
#include "platform/base/files/Wildcard.h"

#include <algorithm>

namespace kv {
namespace {
// On a mismatch the last star takes one more character and matching resumes behind it. For "ab1b"
// and "a*b" the star first takes nothing, then "b", then "b1", after which the final "b" fits.
bool Glob(std::u16string_view name, std::u16string_view pattern) {
    size_t n = 0, p = 0;
    size_t starP = std::u16string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || ToLower(pattern[p]) == ToLower(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::u16string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') {
        ++p;
    }
    return p == pattern.size();
}

size_t Dots(std::u16string_view s) {
    return static_cast<size_t>(std::count(s.begin(), s.end(), u'.'));
}
} // namespace

bool HasWildcards(const CString& text) {
    return text.FindOneOf(u"*?") >= 0;
}

bool MatchesWildcard(const CString& name, const CString& pattern) {
    std::u16string_view n = name.str();
    std::u16string_view p = pattern.str();
    // The second try drops the ending: "*.*" becomes "*", which lets "readme" match.
    if (p.size() >= 2 && p.substr(p.size() - 2) == u".*") {
        return Glob(n, p) || Glob(n, p.substr(0, p.size() - 2));
    }
    // "*." becomes "*" with no dots allowed in the name; a pattern of dots alone is matched
    // literally.
    if (!p.empty() && p.back() == u'.' && p.find_first_not_of(u'.') != std::u16string_view::npos) {
        while (!p.empty() && p.back() == u'.') {
            p.remove_suffix(1);
        }
        return Dots(n) <= Dots(p) && Glob(n, p);
    }
    return Glob(n, p);
}
} // namespace kv
