/*
 * Brings a slide deck into a course by one of two routes behind the same ImportDeck call. The
 * direct route runs when it reports itself available; otherwise the arguments go on unchanged to
 * the extractor importer, if there is one. Both routes read Failed() only after the import has run
 * and return it, turned round, as the read flag beside the last result.
 */
#include "import/DeckImport.h"

#include "document/builders/BuilderSupport.h"
#include "import/PPT2KVDirect.h"
#include "import/PPT2KVPage.h"

namespace kv::import {
DeckImported ExtractorDeckImporters::ImportDeck(CKestrovaDoc& doc, const CString& path, CMetaMPage* after,
                                                BOOL insertAfter, const CString& insertOutline) {
    CPPT2KVPage importer(&doc);
    DeckImported imported;
    imported.last = insertAfter ? importer.ImportWithBaseName(path, insertOutline)
                                : importer.ImportAfterScreen(path, after);
    imported.read = !importer.Failed();
    return imported;
}

DeckImported DirectDeckImporters::ImportDeck(CKestrovaDoc& doc, const CString& path, CMetaMPage* after,
                                             BOOL insertAfter, const CString& insertOutline) {
    if (!CPPT2KVDirect::IsDirectImportAvailable()) {
        return m_extractor != nullptr ? m_extractor->ImportDeck(doc, path, after, insertAfter, insertOutline)
                                      : DeckImported{};
    }
    // A given topic screen wins, and insertAfter falls back to the current screen only without
    // one. With neither, the anchor stays null.
    CMetaMPage* anchor = after;
    if (anchor == nullptr && insertAfter) {
        anchor = kv::builders::CurrentScreen();
    }
    CPPT2KVDirect importer(&doc);
    DeckImported imported;
    imported.last = importer.ImportPresentation(path, anchor);
    imported.read = !importer.Failed();
    return imported;
}

DirectDeckImporters& TheDirectDeckImporters() {
    // Built before importers, which keeps its address, and so also destroyed after it.
    static ExtractorDeckImporters extractor;
    static DirectDeckImporters importers(&extractor);
    return importers;
}

void RegisterDeckImporters() {
    if (GetDeckImporters() == nullptr) {
        SetDeckImporters(&TheDirectDeckImporters());
    }
}
} // namespace kv::import
