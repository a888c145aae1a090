// The document importers as the Edit view reaches them: the import subsystem registers a factory
// (it lies above the editor); without one "Import new document..." imports nothing.
#pragma once

#include "platform/base/collections/PtrList.h"
#include "platform/base/strings/CString.h"

#include <memory>

class CKestrovaDoc;
class CTopic;

namespace kv::editor {
// Builds topics and screens from Word or PowerPoint documents at an insertion point.
class SourceDocImporter {
public:
    virtual ~SourceDocImporter() = default;
    // Screens go after (or, as a child, under) the screen of the outline id.
    virtual void SetInsertPoint(BOOL asChild, const CString& outlineId) = 0;
    virtual void ClearInsertPoint() = 0;
    // FALSE on failure.
    virtual BOOL Import(CTypedPtrList<CPtrList, CTopic*>& topics, int reserved, BOOL newTopic,
                        const CString& outlineId) = 0;
    // The glossary items the last import created.
    virtual int GlossaryItemCount() const = 0;
};

// Makes glossary screens from glossary documents.
class GlossaryImporter {
public:
    virtual ~GlossaryImporter() = default;
    // The number of glossary items created.
    virtual int Import(const CStringList& documents) = 0;
};

class DocumentImporterFactory {
public:
    virtual ~DocumentImporterFactory() = default;
    virtual std::unique_ptr<SourceDocImporter> MakeSourceDocImporter(CKestrovaDoc& doc) = 0;
    virtual std::unique_ptr<GlossaryImporter> MakeGlossaryImporter(CKestrovaDoc& doc) = 0;
};

// The registered factory (null for none); Set returns the one replaced.
DocumentImporterFactory* GetDocumentImporterFactory();
DocumentImporterFactory* SetDocumentImporterFactory(DocumentImporterFactory* factory);
} // namespace kv::editor
