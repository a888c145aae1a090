// Places a generated 50-page Word document (a heading and six paragraphs a page) with the page
// builders in each text box kind and prints paragraphs per second.
#include "document/KestrovaDoc.h"
#include "document/Topic.h"
#include "document/builders/DocumentBuilders.h"
#include "import/ImportServices.h"
#include "import/SourceDocImporter.h"
#include "import/SourcePageBuilders.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
// Counts the paragraphs handed to the real builders.
class CountingBuilders : public kv::import::PageBuilders {
public:
    // Counts before forwarding, so a paragraph the real builder turns down is still in the total.
    BOOL BuildParagraph(CSourceDocImporter& importer, const kv::import::ParagraphCall& call,
                        const kv::office::WordDocument& doc) override {
        ++paragraphs;
        return kv::import::TheSourcePageBuilders().BuildParagraph(importer, call, doc);
    }
    // Tables are placed for real but not counted: their time lowers the paragraph rate of a
    // document that has them.
    BOOL BuildTable(CSourceDocImporter& importer, const kv::office::WordTable& table,
                    const kv::office::WordDocument& doc) override {
        return kv::import::TheSourcePageBuilders().BuildTable(importer, table, doc);
    }
    // Starts at zero for each box kind, as every pass makes its own builders object.
    int paragraphs = 0;
};
} // namespace

int main() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kv-placement-bench";
    const std::string command = std::string("/usr/bin/python3 '") + KV_FIXTURE_SCRIPT + "' '" +
                                folder.string() + "' --bench >/dev/null";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "make-fixtures.py failed (python3-docx?)\n");
        return 1;
    }
    const std::string docx = (folder / "bench50.docx").string();
    kv::InstallDocumentBuilders();
    // Stays true only if both passes succeed.
    bool allOk = true;
    // The value goes straight into KeepClassicTextboxes: 1 runs the classic boxes first, 0 the
    // rich-text-control ones. Each pass fills a new document, so neither the screen count nor the
    // work carries over from the first to the second.
    for (const int legacy : {1, 0}) {
        CKestrovaDoc doc;
        doc.OnNewDocument();
        doc.TemplateType = 15;
        doc.AutoGenerateGraphics = 0;
        doc.IncludeSourceDocGraphics = 0;
        doc.ForceNewPage = 1;
        doc.CreateFinalFeedbackScreen = 0;
        doc.KeepClassicTextboxes = legacy;
        CountingBuilders builders;
        // The installed pointer refers to an object local to this pass. It is cleared after the
        // import, before the object goes out of scope.
        kv::import::SetPageBuilders(&builders);
        CTypedPtrList<CPtrList, CTopic*> topics;
        topics.AddTail(new CTopic(u"1", u"Bench", CString(), CString(docx), u"FALSE"));
        const auto start = std::chrono::steady_clock::now();
        CSourceDocImporter importer(&doc, nullptr);
        const BOOL ok = importer.Import(topics, FALSE, FALSE, u"1");
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        kv::import::SetPageBuilders(nullptr);
        // Removing the topic from the list does not free it, hence the delete.
        delete topics.RemoveHead();
        // The screens are counted in the document itself, the paragraphs by the forwarding
        // builders; 700 paragraphs in 2 s would print 350.0 paragraphs/s.
        std::printf("%s boxes: %s, %d paragraphs on %d screens in %.3f s, %.1f paragraphs/s\n",
                    legacy ? "classic" : "rich-text-control", ok ? "ok" : "FAILED", builders.paragraphs,
                    static_cast<int>(doc.Screens.GetCount()), seconds, builders.paragraphs / seconds);
        // A failed pass does not stop the other; it only turns the exit status to 1.
        allOk = allOk && ok;
    }
    std::filesystem::remove_all(folder);
    return allOk ? 0 : 1;
}
