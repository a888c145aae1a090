// The search of the graphics-library dialogs: keyword preparation, the catalogue query in its
// all-keyword and any-keyword forms, the word check of a match, the random sample shown without
// keywords, and where a picture's thumbnail lies in its 100 by 100 square.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"
#include "platform/xml/XmlDocument.h"

#include <functional>
#include <vector>

namespace kv {
constexpr int kLibraryThumbnailSize = 100;
constexpr int kLibraryMaxResults = 500;

// The category list in its stored order, "All" (no filter) last.
const std::vector<CString>& LibraryCategoryNames();
const CString& LibraryAllCategories();

// The picture types a search admits.
struct LibraryTypes {
    BOOL colourPhotos = TRUE;
    BOOL monoPhotos = TRUE;
    BOOL photoObjects = TRUE;
    BOOL clipArt = FALSE;
};

// Adding a picture: trimmed, lower case, without apostrophes, blanks, commas, full stops,
// semicolons, colons, underscores and hyphens.
CString NormalizeInsertKeyword(const CString& keyword);
// Replacing a picture: lower case, without apostrophes.
CString NormalizeReplaceKeyword(const CString& keyword);

// "//image[...]": every keyword (all form) or any of them, as "[keyword]" in the keywords, the
// category (none for "All") and the ticked types. Keywords and category enter as literals.
CString BuildSearchXPath(const std::vector<CString>& keywords, const CString& category,
                         const LibraryTypes& types, bool allKeywords);

// Appends the lower-case words of text (cut at blanks and punctuation) that are letters only, at
// least two long and not yet listed.
void AddWordsFromText(const CString& text, std::vector<CString>& words);

// The thumbnail's place in its square: aspect kept, centred on the longer side's axis.
CRect LibraryThumbnailRect(int width, int height);

// Runs a search over the catalogue. add is offered each candidate's file name in listing order
// and answers whether it was listed; listing stops after kLibraryMaxResults. Without keywords the
// candidates are a random sample (seed) of the matches; with them, the matches in document
// order that carry every keyword among their words, or, when the all-keyword query matches
// nothing, every match of the any-keyword query. Returns TRUE when the any-keyword form ran.
BOOL SearchLibraryCatalogue(const XmlDocument& catalogue, const std::vector<CString>& keywords,
                            const CString& category, const LibraryTypes& types, unsigned seed,
                            const std::function<bool(const CString& file)>& add);
} // namespace kv
