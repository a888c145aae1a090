// The graphics library's catalogue ("images.xml") held in memory, and the search that finds a
// fitting picture for a piece of text: the document importer calls it for each screen that gets
// a picture, the main-menu topic pictures for theirs. Pictures returned in this run are avoided
// while fresh ones remain.
#pragma once

#include "platform/base/collections/PtrList.h"
#include "platform/base/strings/CString.h"
#include "platform/xml/XmlDocument.h"

namespace kv {
class GraphicsLibrary {
public:
    // The types a search admits; callers set them before each search.
    void SetUseColourPhotos(BOOL on) { m_colourPhotos = on; }
    void SetUseMonoPhotos(BOOL on) { m_monoPhotos = on; }
    void SetUsePhotoObjects(BOOL on) { m_photoObjects = on; }
    void SetUseVectors(BOOL on) { m_vectors = on; }
    // Random choice among the fresh matches of a query, or the first that passes the word check.
    void SetRandomChoice(BOOL on) { m_randomChoice = on; }
    // Searches category by category in the author's order, with a category-only fallback.
    void SetPrioritiseCategories(BOOL on) { m_prioritiseCategories = on; }
    // The course's selected categories (in priority order) and the others; read at each search.
    void SetCategoryLists(const CStringList* selected, const CStringList* available);

    // Loads the catalogue once: TRUE when it is in memory (also when it already was). The
    // exclusion words are never search words; every picture returned is added to usedImages.
    // Shows "Failed to load the XML file: <path>" and returns FALSE when it cannot be read.
    BOOL Load(const CString& path, const CStringList& exclusions, CStringList* usedImages);
    BOOL IsLoaded() const { return m_loaded; }

    // 1 with a picture's file name and how it was found (the search words, or "Random" for a
    // fallback pick); 0 when nothing was found; -1 before the catalogue is loaded.
    int FindImage(const CString& text, CString& file, CString& match);

    // Appends the text's search words (exclusions left out) to words.
    void ExtractKeywords(const CString& text, CStringList& words) const;
    // The query for the records whose keywords hold every word of the window (count words of
    // words from first on), in the category when one is given, of the admitted types.
    CString BuildImageXPath(const CStringList& words, int first, int count, const CString* category) const;
    // Appends the records' fresh file names (not empty, not used) to fresh.
    void CollectImageFiles(const XmlNodeList& records, CStringList& fresh) const;

    // The fallbacks, in the order FindImage tries them.
    BOOL PickFromSelectedCategories(CString& file);
    BOOL PickFromEnabledTypes(CString& file);
    BOOL PickAnyImage(CString& file);

    const CStringList& FallbackPool() const { return m_pool; }

private:
    CString TypeClause() const;
    BOOL IsUsed(const CString& file) const;
    // Records the pick: used from now on, out of the fallback pool.
    void TakeImage(const CString& file);
    // Tries up to tries random records of the query's result for a fresh file.
    BOOL PickFreshFromQuery(const CString& query, int tries, CString& file) const;
    // One keyword pass (for one category, or none): 1 found, 0 nothing.
    int SearchKeywords(const CStringList& words, const CString* category, CString& file, CString& match);

    BOOL m_colourPhotos = FALSE;
    BOOL m_monoPhotos = FALSE;
    BOOL m_photoObjects = FALSE;
    BOOL m_vectors = FALSE;
    BOOL m_randomChoice = FALSE;
    BOOL m_prioritiseCategories = FALSE;
    BOOL m_loaded = FALSE;
    CString m_path;
    CStringList m_exclusions;
    CStringList m_pool;
    CStringList* m_used = nullptr;
    CStringList m_ownUsed; // when the caller gives no list
    const CStringList* m_selectedCategories = nullptr;
    const CStringList* m_availableCategories = nullptr;
    XmlDocument m_catalogue;
};

// The program's one graphics library, loaded at start-up.
GraphicsLibrary& TheGraphicsLibrary();
} // namespace kv
