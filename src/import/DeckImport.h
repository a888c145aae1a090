// The importer's deck interface filled: decks read directly (CPPT2KVDirect) while that is
// available, else handed to the extractor path when one is given (none is built yet: the topic
// then keeps only its topic screen).
#pragma once

#include "import/ImportServices.h"

namespace kv::import {
class DirectDeckImporters : public DeckImporters {
public:
    explicit DirectDeckImporters(DeckImporters* extractor = nullptr) : m_extractor(extractor) {}
    CMetaMPage* ImportDeck(CKestrovaDoc& doc, const CString& path, CMetaMPage* after, BOOL insertAfter,
                           const CString& insertOutline) override;

private:
    DeckImporters* m_extractor;
};

// The program's deck importers (the direct one without an extractor), registered by
// RegisterDeckImporters when none is registered yet.
DirectDeckImporters& TheDirectDeckImporters();
void RegisterDeckImporters();
} // namespace kv::import
