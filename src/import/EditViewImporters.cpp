/*
 * Adapts the source document and glossary importers to the interfaces the Edit view works with.
 * The factory makes a new adapter on each call; the adapter holds its importer as a member and
 * passes calls on, filling in defaults where the two sides differ. The caller owns the adapter.
 */
#include "import/EditViewImporters.h"

#include "dialogs/library/GraphicsLibrary.h"
#include "import/DeckImport.h"
#include "import/ImportGlossary.h"
#include "import/SourceDocImporter.h"

namespace kv::import {
namespace {
class EditViewSourceImporter : public kv::editor::SourceDocImporter {
public:
    // The importer works on the course through this address, so the course must outlive the
    // adapter.
    explicit EditViewSourceImporter(CKestrovaDoc& doc) : m_importer(&doc, &kv::TheGraphicsLibrary()) {}
    void SetInsertPoint(BOOL asChild, const CString& outlineId) override {
        m_importer.SetInsertPoint(asChild, outlineId);
    }
    void ClearInsertPoint() override { m_importer.SetInsertPoint(FALSE, CString()); }
    BOOL Import(CTypedPtrList<CPtrList, CTopic*>& topics, int reserved, BOOL newTopic,
                const CString& outlineId) override {
        // An empty outline number starts the import at "1", and any nonzero reserved value counts
        // as true.
        return m_importer.Import(topics, reserved != 0, newTopic,
                                 outlineId.IsEmpty() ? CString(u"1") : outlineId);
    }
    int GlossaryItemCount() const override { return m_importer.GetGlossaryEntryCount(); }

private:
    CSourceDocImporter m_importer;
};

class EditViewGlossaryImporter : public kv::editor::GlossaryImporter {
public:
    explicit EditViewGlossaryImporter(CKestrovaDoc& doc) : m_importer(&doc) {}
    int Import(const CStringList& documents) override { return m_importer.Import(documents); }

private:
    CImportGlossary m_importer;
};
} // namespace

std::unique_ptr<kv::editor::SourceDocImporter> ImporterFactory::MakeSourceDocImporter(CKestrovaDoc& doc) {
    // Done before the importer exists, so that decks can be read once it runs. Repeated calls
    // change nothing while deck importers are registered.
    RegisterDeckImporters();
    return std::make_unique<EditViewSourceImporter>(doc);
}

std::unique_ptr<kv::editor::GlossaryImporter> ImporterFactory::MakeGlossaryImporter(CKestrovaDoc& doc) {
    return std::make_unique<EditViewGlossaryImporter>(doc);
}
} // namespace kv::import
