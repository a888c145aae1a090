/*
 * Picks a picture file from an XML catalogue to suit a text, avoiding pictures already used. Load
 * has to succeed first; FindImage then cuts the text into keywords, queries the catalogue for
 * pairs of neighbouring words and then for single ones, and falls back to a random choice when no
 * query yields a fresh picture. The picture settled on goes through TakeImage, which enters it in
 * the used list, so later searches pass it over. The type switches narrow the queries but not the
 * last fallback, which draws from the catalogue or from a small pool filled by Load.
 */
#include "dialogs/library/GraphicsLibrary.h"

#include "dialogs/library/LibraryRandom.h"
#include "dialogs/library/SearchWords.h"
#include "platform/base/system/MessageBox.h"
#include "platform/xml/XPathLiteral.h"

#include <vector>

namespace kv {
namespace {
constexpr int kPoolCatalogueLimit = 1000; // catalogues this large get no fallback pool
constexpr int kPoolSize = 300;
// Limits the starting words tried for each window size, so one call of SearchKeywords runs at most
// 2 x 20 = 40 queries however long the text is.
constexpr int kQueriesPerWindowSize = 20;
constexpr int kCategoryTries = 10;
constexpr int kTypeTries = 5;

CString FileOf(const XmlNode& record) {
    return record.GetFirstChild(u"file").GetText();
}

std::vector<CString> ToVector(const CStringList& list) {
    std::vector<CString> v;
    for (POSITION p = list.GetHeadPosition(); p != nullptr;) {
        v.push_back(list.GetNext(p));
    }
    return v;
}
} // namespace

// Keeps the pointers, not copies, so the lists must stay alive while searches run. Either may be
// null: the searches then skip it.
void GraphicsLibrary::SetCategoryLists(const CStringList* selected, const CStringList* available) {
    m_selectedCategories = selected;
    m_availableCategories = available;
}

BOOL GraphicsLibrary::Load(const CString& path, const CStringList& exclusions, CStringList* usedImages) {
    // Once a load has succeeded, a further call changes nothing: its path, exclusions and used
    // list are ignored.
    if (m_loaded) {
        return TRUE;
    }
    m_path = path;
    m_exclusions.AddTail(&exclusions);
    // A list from the caller is used in place: TakeImage adds to it, so it must outlive the
    // searches. Without one the library keeps its own.
    m_used = usedImages != nullptr ? usedImages : &m_ownUsed;
    if (!m_catalogue.Load(path)) {
        AfxMessageBox(CString(u"Failed to load the XML file: ") + path);
        return FALSE;
    }
    const XmlNodeList records = m_catalogue.SelectNodes(u"//image");
    // The pool takes its files from the first 300 records at most, and from small catalogues only.
    // When it stays empty, PickAnyImage draws from all the records instead.
    if (static_cast<int>(records.size()) < kPoolCatalogueLimit &&
        m_catalogue.GetRoot().GetName() == u"images") {
        for (std::size_t i = 0; i < records.size() && i < static_cast<std::size_t>(kPoolSize); ++i) {
            const CString file = FileOf(records[i]);
            if (!file.IsEmpty()) {
                m_pool.AddTail(file);
            }
        }
    }
    m_loaded = TRUE;
    return TRUE;
}

void GraphicsLibrary::ExtractKeywords(const CString& text, CStringList& words) const {
    ExtractSearchWords(text, m_exclusions, words);
}

// The 0 counts as false in XPath, so each enabled type can simply be appended with " or ", and
// with none enabled the clause matches nothing. Vectors alone give " and (0 or contains(type,
// 'Vector'))]". The final bracket closes the "//image[" that the caller opened.
CString GraphicsLibrary::TypeClause() const {
    CString clause = u" and (0";
    if (m_monoPhotos) {
        clause += u" or contains(type, 'Stock Photo - b&w')";
    }
    if (m_vectors) {
        clause += u" or contains(type, 'Vector')";
    }
    if (m_colourPhotos) {
        clause += u" or contains(type, 'Stock Photo - color')";
    }
    if (m_photoObjects) {
        clause += u" or contains(type, 'Photo Object')";
    }
    clause += u")]";
    return clause;
}

// For the words cat and dog the query reads //image[((A and B)) and (0 ...)], where A looks for
// [cat] in the keywords and B for [dog]. The brackets stop cat from matching inside [category]. At
// least one word must fall in the range, since empty parentheses are not valid XPath.
CString GraphicsLibrary::BuildImageXPath(const CStringList& words, int first, int count,
                                         const CString* category) const {
    CString query = u"//image[((";
    const std::vector<CString> all = ToVector(words);
    for (int i = first; i < first + count && i < static_cast<int>(all.size()); ++i) {
        if (i > first) {
            query += u" and ";
        }
        query += u"contains(keywords, " + XPathLiteral(u"[" + all[static_cast<std::size_t>(i)] + u"]") + u")";
    }
    query += u"))";
    if (category != nullptr) {
        query += u" and contains(category, " + XPathLiteral(*category) + u")";
    }
    query += TypeClause();
    return query;
}

BOOL GraphicsLibrary::IsUsed(const CString& file) const {
    return m_used != nullptr && ListContains(*m_used, file);
}

void GraphicsLibrary::CollectImageFiles(const XmlNodeList& records, CStringList& fresh) const {
    for (const XmlNode& record : records) {
        const CString file = FileOf(record);
        if (!file.IsEmpty() && !IsUsed(file)) {
            fresh.AddTail(file);
        }
    }
}

// Relies on the used list set by Load. A file already listed is not entered twice, which matters
// when PickAnyImage has to repeat a picture.
void GraphicsLibrary::TakeImage(const CString& file) {
    if (IsUsed(file)) {
        return;
    }
    m_used->AddTail(file);
    if (POSITION p = m_pool.Find(file)) {
        m_pool.RemoveAt(p);
    }
}

// Slides a window of two words over the text, then one of a single word. For a, b, c it tries a+b,
// b+c, c, then a, b, c; the window shrinks at the end of the list. The first window with a fresh
// picture ends the search with 1 and fills file and match; otherwise the result is 0.
int GraphicsLibrary::SearchKeywords(const CStringList& words, const CString* category, CString& file,
                                    CString& match) {
    const std::vector<CString> all = ToVector(words);
    const int total = static_cast<int>(all.size());
    CStringList fresh;
    for (int size : {2, 1}) {
        int allowance = kQueriesPerWindowSize;
        for (int i = 0; i < total && allowance > 0; ++i, --allowance) {
            const int count = size < total - i ? size : total - i;
            const XmlNodeList records = m_catalogue.SelectNodes(BuildImageXPath(words, i, count, category));
            if (m_randomChoice) {
                CollectImageFiles(records, fresh);
                // With random choice, the query's own match is enough, and one of the window's
                // fresh files is drawn.
                if (!fresh.IsEmpty()) {
                    PickRandomString(fresh, file);
                    TakeImage(file);
                    match.Empty();
                    for (int w = i; w < i + count; ++w) {
                        match += (w > i ? u"," : u"") + all[static_cast<std::size_t>(w)];
                    }
                    return 1;
                }
                continue;
            }
            for (const XmlNode& record : records) {
                // In catalogue order, each record is checked again: its name and keywords are cut
                // up like the search text, and every word of the window has to be among the
                // results. The first record that passes and is still unused is taken.
                CStringList recordWords;
                ExtractKeywords(record.GetFirstChild(u"name").GetText(), recordWords);
                ExtractKeywords(record.GetFirstChild(u"keywords").GetText(), recordWords);
                bool passes = true;
                for (int w = i; w < i + count && passes; ++w) {
                    passes = ListContains(recordWords, all[static_cast<std::size_t>(w)]) != FALSE;
                }
                const CString candidate = FileOf(record);
                if (!passes || candidate.IsEmpty() || IsUsed(candidate)) {
                    continue;
                }
                TakeImage(candidate);
                file = candidate;
                match.Empty();
                for (int w = i; w < i + count; ++w) {
                    // Here a separator follows each word, the last included: "cat,dog,", or "cat
                    // dog " when categories have priority. The random branch above gives
                    // "cat,dog".
                    match += all[static_cast<std::size_t>(w)] + (m_prioritiseCategories ? u" " : u",");
                }
                return 1;
            }
        }
    }
    return 0;
}

// Returns -1 before a successful load, 1 with file and match filled, and 0 when no picture could
// be chosen.
int GraphicsLibrary::FindImage(const CString& text, CString& file, CString& match) {
    if (!m_loaded) {
        return -1;
    }
    CStringList words;
    ExtractKeywords(text, words);
    if (!words.IsEmpty()) {
        if (m_prioritiseCategories) {
            // Selected categories come before the available ones, and all word windows are tried
            // in one category before the next. A single word in an early category therefore beats
            // a pair in a later one.
            for (const CStringList* list : {m_selectedCategories, m_availableCategories}) {
                if (list == nullptr) {
                    continue;
                }
                for (const CString& category : ToVector(*list)) {
                    if (SearchKeywords(words, &category, file, match) == 1) {
                        return 1;
                    }
                }
            }
        } else if (SearchKeywords(words, nullptr, file, match) == 1) {
            return 1;
        }
    }
    // Evaluation stops at the first success, so the choice widens step by step: selected
    // categories, enabled types, then any picture. A text without keywords comes straight here.
    const bool found = (m_prioritiseCategories && PickFromSelectedCategories(file)) ||
                       PickFromEnabledTypes(file) || PickAnyImage(file);
    if (!found) {
        return 0;
    }
    TakeImage(file);
    match = u"Random";
    return 1;
}

BOOL GraphicsLibrary::PickFreshFromQuery(const CString& query, int tries, CString& file) const {
    const XmlNodeList records = m_catalogue.SelectNodes(query);
    if (records.empty()) {
        return FALSE;
    }
    // Draws may hit the same record twice, so FALSE does not prove that all the records are used.
    // After it, file may still hold a rejected name, which the caller must not rely on.
    for (int t = 0; t < tries; ++t) {
        file = FileOf(records[static_cast<std::size_t>(RandomIndex(static_cast<int>(records.size())))]);
        if (!file.IsEmpty() && !IsUsed(file)) {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL GraphicsLibrary::PickFromSelectedCategories(CString& file) {
    file.Empty();
    if (m_selectedCategories == nullptr) {
        return FALSE;
    }
    const CString types = TypeClause();
    for (const CString& category : ToVector(*m_selectedCategories)) {
        // The type clause opens with " and (", so the category test stands alone before it.
        const CString query = u"//image[contains(category, " + XPathLiteral(category) + u")" + types;
        if (PickFreshFromQuery(query, kCategoryTries, file)) {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL GraphicsLibrary::PickFromEnabledTypes(CString& file) {
    // "//image[(0 ... )]": the type clause without its leading " and ".
    const CString types = TypeClause();
    // The 5 is the length of " and " at the start of the clause; the two must change together.
    return PickFreshFromQuery(u"//image[" + types.Mid(5), kTypeTries, file);
}

BOOL GraphicsLibrary::PickAnyImage(CString& file) {
    const XmlNodeList records = m_catalogue.SelectNodes(u"//image");
    CStringList named;
    CStringList fresh;
    for (const XmlNode& record : records) {
        const CString name = FileOf(record);
        if (!name.IsEmpty()) {
            named.AddTail(name);
            if (!IsUsed(name)) {
                fresh.AddTail(name);
            }
        }
    }
    if (fresh.IsEmpty()) {
        // Everything was used: any picture rather than none.
        return PickRandomString(named, file);
    }
    CStringList freshPool;
    for (POSITION p = m_pool.GetHeadPosition(); p != nullptr;) {
        const CString& name = m_pool.GetNext(p);
        if (!IsUsed(name)) {
            freshPool.AddTail(name);
        }
    }
    // The pool is preferred while it still has an unused file; after that, any unused picture of
    // the catalogue will do.
    return PickRandomString(freshPool.IsEmpty() ? fresh : freshPool, file);
}

// One library, built on the first call, is shared by all callers, and with it the loaded catalogue
// and the list of used pictures.
GraphicsLibrary& TheGraphicsLibrary() {
    static GraphicsLibrary library;
    return library;
}
} // namespace kv
