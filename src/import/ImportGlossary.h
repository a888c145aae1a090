// Glossary screens from glossary documents: a "kv_glossary" paragraph names a term, the
// "kv_description" paragraphs after it describe it.
#pragma once

#include "platform/base/collections/PtrList.h"

class CKestrovaDoc;

class CImportGlossary {
public:
    explicit CImportGlossary(CKestrovaDoc* doc) : m_pDoc(doc) {}
    virtual ~CImportGlossary() = default;
    // Reads the .doc and .docx documents of the list (others and missing files are skipped); the
    // number of glossary screens made.
    int Import(const CStringList& documents);

private:
    [[maybe_unused]] CKestrovaDoc* m_pDoc; // the course; its glossary screens are made through the Edit view
};
