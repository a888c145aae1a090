#include "import/DeckImport.h"

#include "document/builders/BuilderSupport.h"
#include "import/PPT2KVDirect.h"

namespace kv::import {
CMetaMPage* DirectDeckImporters::ImportDeck(CKestrovaDoc& doc, const CString& path, CMetaMPage* after,
                                            BOOL insertAfter, const CString& insertOutline) {
    if (!CPPT2KVDirect::IsDirectImportAvailable()) {
        return m_extractor != nullptr ? m_extractor->ImportDeck(doc, path, after, insertAfter, insertOutline) : nullptr;
    }
    CMetaMPage* anchor = after;
    if (anchor == nullptr && insertAfter) {
        anchor = kv::builders::CurrentScreen();
    }
    CPPT2KVDirect importer(&doc);
    return importer.ImportPresentation(path, anchor);
}

DirectDeckImporters& TheDirectDeckImporters() {
    static DirectDeckImporters importers;
    return importers;
}

void RegisterDeckImporters() {
    if (GetDeckImporters() == nullptr) {
        SetDeckImporters(&TheDirectDeckImporters());
    }
}
} // namespace kv::import
