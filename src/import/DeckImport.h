// The importer's deck interface filled: decks read directly (CPPT2KVDirect) while that is
// available, else handed to the extractor path (CPPT2KVPage, a slide extractor program).
#pragma once

#include "import/ImportServices.h"

namespace kv::import {
// Decks through a slide extractor: after the topic screen (ImportAfterScreen), or, when the
// import inserts after the current screen, labelled on from the insert outline
// (ImportWithBaseName).
class ExtractorDeckImporters : public DeckImporters {
public:
    DeckImported ImportDeck(CKestrovaDoc& doc, const CString& path, CMetaMPage* after, BOOL insertAfter,
                            const CString& insertOutline) override;
};

class DirectDeckImporters : public DeckImporters {
public:
    explicit DirectDeckImporters(DeckImporters* extractor = nullptr) : m_extractor(extractor) {}
    DeckImported ImportDeck(CKestrovaDoc& doc, const CString& path, CMetaMPage* after, BOOL insertAfter,
                            const CString& insertOutline) override;

private:
    DeckImporters* m_extractor;
};

// The program's deck importers (the direct one, with the extractor path behind it), registered by
// RegisterDeckImporters when none is registered yet.
DirectDeckImporters& TheDirectDeckImporters();
void RegisterDeckImporters();
} // namespace kv::import
