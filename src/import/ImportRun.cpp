/*
 * Runs the two halves of a document import, topics and glossary, on a course, each with an
 * importer that lives only for the call, so results are copied out before it ends.
 */
#include "import/ImportRun.h"

#include "dialogs/library/GraphicsLibrary.h"
#include "document/KestrovaDoc.h"
#include "import/DeckImport.h"
#include "import/ImportGlossary.h"
#include "import/SourceDocImporter.h"

namespace kv::import {
TopicsImported ImportTopics(CKestrovaDoc& doc, CTypedPtrList<CPtrList, CTopic*>& topics, BOOL menu) {
    RegisterDeckImporters();
    CSourceDocImporter importer(&doc, &kv::TheGraphicsLibrary());
    TopicsImported result;
    result.completed = importer.Import(topics, menu, menu, u"1");
    // Both results are read whether or not the import completed.
    result.glossaryEntries = importer.GetGlossaryEntryCount();
    result.unplacedPictures = importer.UnplacedPictures();
    return result;
}

int ImportGlossaryDocuments(CKestrovaDoc& doc) {
    CImportGlossary glossary(&doc);
    // The import works on a list of its own, filled with the course's entries.
    CStringList documents;
    documents.AddTail(&doc.GlossaryDocuments);
    return glossary.Import(documents);
}
} // namespace kv::import
