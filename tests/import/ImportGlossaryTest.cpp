// Glossary documents.
#include "import/ImportGlossary.h"
#include "document/Topic.h"
#include "import/EditViewImporters.h"
#include "import/ImportFixture.h"

#include <fstream>

using kvtest::ImportTest;

TEST_F(ImportTest, AGlossaryDocumentGivesOneScreenPerTerm) {
    IMPORT_FIXTURE(path, "glossary.docx");
    CImportGlossary glossary(&doc);
    CStringList documents;
    documents.AddTail(CString(path));
    // The empty path and the missing file add nothing to the result and do not stop the import.
    // The 2 counts terms, not documents: A, whose two description paragraphs are each ended by a
    // newline, and B.
    documents.AddTail(CString());
    documents.AddTail(CString(program / "missing.docx"));
    EXPECT_EQ(glossary.Import(documents), 2);
    EXPECT_EQ(view.glossary, (std::vector<std::string>{"A=1\n2\n", "B=3\n"}));
}

TEST_F(ImportTest, AnRtfGlossaryIsNotRead) {
    const std::string rtf = program.Write("glossary.rtf", "{\\rtf1 {\\s1 A\\par}{\\s2 1\\par}}");
    CImportGlossary glossary(&doc);
    CStringList documents;
    documents.AddTail(CString(rtf));
    EXPECT_EQ(glossary.Import(documents), 0);
    EXPECT_TRUE(view.glossary.empty());
    // The RTF file is passed over silently: no screens and no message to the user.
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ImportTest, AGlossaryDocumentEndingWithATermMakesNoScreenForIt) {
    IMPORT_FIXTURE(path, "layer.docx"); // Term, its description, then no further term
    CImportGlossary glossary(&doc);
    CStringList documents;
    documents.AddTail(CString(path));
    // No later term follows to close this one's description, yet it is counted and reaches the
    // view.
    EXPECT_EQ(glossary.Import(documents), 1);
    EXPECT_EQ(view.glossary, (std::vector<std::string>{"Term=What the term means\n"}));
}

TEST_F(ImportTest, TheEditViewsFactoryMakesImportersThatRun) {
    IMPORT_FIXTURE(path, "glossary.docx");
    kv::import::ImporterFactory factory;
    CStringList documents;
    documents.AddTail(CString(path));
    EXPECT_EQ(factory.MakeGlossaryImporter(doc)->Import(documents), 2);
    // The macro declares its variable in the test's own scope, so a second fixture needs another
    // name.
    IMPORT_FIXTURE(content, "layer.docx");
    auto importer = factory.MakeSourceDocImporter(doc);
    CTypedPtrList<CPtrList, CTopic*> topics;
    topics.AddTail(new CTopic(CString(), u"Layer", CString(), CString(content), u"FALSE"));
    importer->SetInsertPoint(FALSE, CString());
    EXPECT_TRUE(importer->Import(topics, 0, TRUE, u"1"));
    // The same document imported as a topic yields its single term as a glossary item.
    EXPECT_EQ(importer->GlossaryItemCount(), 1);
    // The EXPECT checks above do not leave the test when they fail, so the topic is still freed.
    delete topics.RemoveHead();
}
