#include "import/DeckImport.h"

#include "document/builders/BuilderSupport.h"
#include "import/PPT2KVDirect.h"
#include "import/PPT2KVPage.h"

namespace kv::import {
CMetaMPage* ExtractorDeckImporters::ImportDeck(CKestrovaDoc& doc, const CString& path, CMetaMPage* after,
                                               BOOL insertAfter, const CString& insertOutline) {
    CPPT2KVPage importer(&doc);
    if (!insertAfter) {
        return importer.ImportAfterScreen(path, after);
    }
    return importer.ImportWithBaseName(path, insertOutline);
}

CMetaMPage* DirectDeckImporters::ImportDeck(CKestrovaDoc& doc, const CString& path, CMetaMPage* after,
                                            BOOL insertAfter, const CString& insertOutline) {
    if (!CPPT2KVDirect::IsDirectImportAvailable()) {
        return m_extractor != nullptr ? m_extractor->ImportDeck(doc, path, after, insertAfter, insertOutline)
                                      : nullptr;
    }
    CMetaMPage* anchor = after;
    if (anchor == nullptr && insertAfter) {
        anchor = kv::builders::CurrentScreen();
    }
    CPPT2KVDirect importer(&doc);
    return importer.ImportPresentation(path, anchor);
}

DirectDeckImporters& TheDirectDeckImporters() {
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
