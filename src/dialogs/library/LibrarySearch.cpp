/*
 * Turns keywords, a category and the ticked picture types into an XPath query, runs it on the
 * loaded catalogue and offers the file names found to a callback. With keywords, the strict query
 * runs first, its matches are checked word by word, and the looser query steps in only when the
 * strict one selects no record. Without keywords a seeded random sample is offered instead.
 * Nothing is remembered between searches; the category list is the one thing kept, built at its
 * first use.
 */
#include "dialogs/library/LibrarySearch.h"

#include "document/CourseSettings.h"

#include "platform/xml/XPathLiteral.h"
#include "shell/CharacterTests.h"

#include <algorithm>
#include <random>

namespace kv {
namespace {
CString LibraryRemoveChars(CString text, const char16_t* chars) {
    for (const char16_t* c = chars; *c != 0; ++c) {
        const char16_t one[2] = {*c, 0};
        text.Replace(one, u"");
    }
    return text;
}

bool LibraryIsSeparator(char16_t c) {
    static const char16_t kSeparators[] = u" ,.-{}()[];:<>?/\n\r";
    // The end is moved back by one to leave out the terminating null of the array, which would
    // otherwise count as a separator.
    return std::find(std::begin(kSeparators), std::end(kSeparators) - 1, c) != std::end(kSeparators) - 1;
}

void LibraryAddWord(const CString& piece, std::vector<CString>& words) {
    // A piece that fails is dropped whole, not trimmed: "mp3" adds nothing, not "mp".
    if (piece.GetLength() >= 2 && HasNoDigits(piece) && IsAllLetters(piece) &&
        std::find(words.begin(), words.end(), piece) == words.end()) {
        words.push_back(piece);
    }
}

CString LibraryChildText(const XmlNode& node, const char16_t* name) {
    // A record without this child gives an empty text, which adds no words.
    const XmlNode child = node.GetFirstChild(name);
    return child ? child.GetText() : CString();
}
} // namespace

const std::vector<CString>& LibraryCategoryNames() {
    static const std::vector<CString> names = [] {
        std::vector<CString> all = BuiltInGraphicsCategories();
        all.push_back(u"All");
        return all;
    }();
    return names;
}

const CString& LibraryAllCategories() {
    // Relies on "All" being pushed last, after the built-in categories.
    return LibraryCategoryNames().back();
}

// Blanks and hyphens inside the keyword go as well: " Hot-Air balloon" becomes "hotairballoon".
CString NormalizeInsertKeyword(const CString& keyword) {
    CString k = keyword;
    k.Trim();
    k.MakeLower();
    return LibraryRemoveChars(k, u"' ,.;:_-");
}

CString NormalizeReplaceKeyword(const CString& keyword) {
    CString k = keyword;
    k.MakeLower();
    return LibraryRemoveChars(k, u"'");
}

CString BuildSearchXPath(const std::vector<CString>& keywords, const CString& category,
                         const LibraryTypes& types, bool allKeywords) {
    CString q = u"//image[";
    if (!keywords.empty()) {
        q += u"((";
        for (size_t i = 0; i < keywords.size(); ++i) {
            if (i > 0) {
                q += allKeywords ? u" and " : u" or ";
            }
            // The brackets make this a whole-keyword match: "[cat]" is not found in "[catalogue]".
            q += u"contains(keywords, " + XPathLiteral(u"[" + keywords[i] + u"]") + u")";
        }
        q += u"))";
    }
    const bool hasCategory = !category.IsEmpty() && category != LibraryAllCategories();
    if (hasCategory) {
        if (!keywords.empty()) {
            q += u" and ";
        }
        q += u"contains(category, " + XPathLiteral(category) + u")";
    }
    // The type clause starts with 0, which is false, so that each ticked type can simply be added
    // with " or ". With no type ticked the query selects nothing.
    q += (!keywords.empty() || hasCategory) ? u" and (0" : u"(0";
    if (types.monoPhotos) {
        q += u" or contains(type, 'Stock Photo - b&w')";
    }
    if (types.clipArt) {
        q += u" or contains(type, 'Vector')";
    }
    if (types.colourPhotos) {
        q += u" or contains(type, 'Stock Photo - color')";
    }
    if (types.photoObjects) {
        q += u" or contains(type, 'Photo Object')";
    }
    q += u")]";
    return q;
}

void AddWordsFromText(const CString& text, std::vector<CString>& words) {
    CString lower = text;
    lower.MakeLower();
    CString piece;
    for (int i = 0; i < lower.GetLength(); ++i) {
        const char16_t c = lower[i];
        if (LibraryIsSeparator(c)) {
            LibraryAddWord(piece, words);
            piece.Empty();
        } else {
            piece += c;
        }
    }
    // The last word has no separator after it, so it is added here.
    LibraryAddWord(piece, words);
}

CRect LibraryThumbnailRect(int width, int height) {
    const int size = kLibraryThumbnailSize;
    if (width <= 0 || height <= 0) {
        return CRect();
    }
    // A picture of 200 by 400 is drawn 200 * 100 / 400 = 50 wide, from x = 50 - 25 = 25 to 75, at
    // full height. The product is formed in long long so that large sizes do not overflow.
    if (width <= height) {
        const int drawn = static_cast<int>(static_cast<long long>(width) * size / height);
        const int x = size / 2 - drawn / 2;
        return CRect(x, 0, x + drawn, size);
    }
    const int drawn = static_cast<int>(static_cast<long long>(height) * size / width);
    const int y = size / 2 - drawn / 2;
    return CRect(0, y, size, y + drawn);
}

BOOL SearchLibraryCatalogue(const XmlDocument& catalogue, const std::vector<CString>& keywords,
                            const CString& category, const LibraryTypes& types, unsigned seed,
                            const std::function<bool(const CString& file)>& add) {
    if (!catalogue.IsLoaded()) {
        return FALSE;
    }
    XmlNodeList matches = catalogue.SelectNodes(BuildSearchXPath(keywords, category, types, true));
    BOOL anyForm = FALSE;
    // What counts is the query's own result: strict matches that all fail the word check further
    // down do not start the looser query.
    if (matches.empty() && !keywords.empty()) {
        matches = catalogue.SelectNodes(BuildSearchXPath(keywords, category, types, false));
        anyForm = TRUE;
    }
    int listed = 0;
    auto offer = [&](const XmlNode& node) {
        const XmlNode file = node.GetFirstChild(u"file");
        // A record without a file child is passed over, and a file that add refuses does not count
        // towards the limit.
        if (file && add(file.GetText())) {
            ++listed;
        }
    };
    if (keywords.empty()) {
        const int count = static_cast<int>(matches.size());
        // n is never above count, so the loop can find enough different indexes; with no matches
        // it is 0 and the remainder by count is not reached.
        const int n = std::min(count, kLibraryMaxResults);
        // The same seed over the same matches gives the same sample in the same order.
        std::mt19937 random(seed);
        std::vector<int> drawn;
        std::vector<bool> taken(static_cast<size_t>(count), false);
        while (static_cast<int>(drawn.size()) < n) {
            const int index = static_cast<int>(random() % static_cast<unsigned>(count));
            if (!taken[static_cast<size_t>(index)]) {
                taken[static_cast<size_t>(index)] = true;
                drawn.push_back(index);
            }
        }
        for (int index : drawn) {
            offer(matches[static_cast<size_t>(index)]);
        }
        return anyForm;
    }
    for (const XmlNode& node : matches) {
        // The strict form also asks that each keyword be a word of the record's name or keywords.
        // Brackets are separators there, so "[cat][dog]" gives the words "cat" and "dog". Matches
        // of the looser query are offered unchecked.
        if (!anyForm) {
            std::vector<CString> words;
            AddWordsFromText(LibraryChildText(node, u"name"), words);
            AddWordsFromText(LibraryChildText(node, u"keywords"), words);
            const bool all = std::all_of(keywords.begin(), keywords.end(), [&words](const CString& k) {
                return std::find(words.begin(), words.end(), k) != words.end();
            });
            if (!all) {
                continue;
            }
        }
        offer(node);
        if (listed >= kLibraryMaxResults) {
            break;
        }
    }
    return anyForm;
}
} // namespace kv
