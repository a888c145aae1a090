// Imports a generated 50-page Word document (a heading and six paragraphs a page) into text
// screens and prints screens per second; then times LibreOffice's conversion of its .doc.
#include "document/KestrovaDoc.h"
#include "document/Topic.h"
#include "document/builders/DocumentBuilders.h"
#include "import/ImportServices.h"
#include "import/SourceDocImporter.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/office/LibreOfficeService.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
// A screen per heading, the paragraphs into its first text box.
class BenchBuilders : public kv::import::PageBuilders {
public:
    // Starts a screen while the importer's text box index is still negative, and again whenever
    // the call asks for a new one; other paragraphs join the box already there. FALSE comes back
    // only when no screen could be started, and that attempt is not counted.
    BOOL BuildParagraph(CSourceDocImporter& importer, const kv::import::ParagraphCall& call,
                        const kv::office::WordDocument&) override {
        if (importer.m_nTextboxInUse < 0 || call.newScreen) {
            if (importer.StartNextScreen(nullptr) == nullptr) {
                return FALSE;
            }
            ++screens;
        }
        // A first box of another kind gets no text, yet the paragraph still counts as handled.
        if (auto* box = dynamic_cast<CComponentTextbox2*>(importer.m_pRichTextboxes[0])) {
            // The selection is set before the insertion because the text goes in at the selection.
            box->GetControl().SetSelStart(-1);
            box->GetControl().SetSelectedText(call.text);
        }
        return TRUE;
    }
    // Tables are accepted and dropped, so the printed rate covers headings and paragraphs only.
    BOOL BuildTable(CSourceDocImporter&, const kv::office::WordTable&,
                    const kv::office::WordDocument&) override {
        return TRUE;
    }
    int screens = 0;
};
} // namespace

int main() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kv-import-bench";
    const std::string command = std::string("/usr/bin/python3 '") + KV_FIXTURE_SCRIPT + "' '" +
                                folder.string() + "' --bench >/dev/null";
    // Only standard output is discarded; the script's error messages still reach the terminal.
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "make-fixtures.py failed (python3-docx?)\n");
        return 1;
    }
    const std::string docx = (folder / "bench50.docx").string();
    kv::InstallDocumentBuilders();
    CKestrovaDoc doc;
    doc.OnNewDocument();
    doc.TemplateType = 15;
    doc.AutoGenerateGraphics = 0;
    doc.IncludeSourceDocGraphics = 0;
    doc.ForceNewPage = 1;
    doc.CreateFinalFeedbackScreen = 0;
    BenchBuilders builders;
    // The importer reaches this local object through the installed pointer, so it must stay alive
    // until the pointer is cleared after the import.
    kv::import::SetPageBuilders(&builders);
    CTypedPtrList<CPtrList, CTopic*> topics;
    // The list holds a bare pointer; the topic is deleted by hand once the import is done.
    topics.AddTail(new CTopic(u"1", u"Bench", CString(), CString(docx), u"FALSE"));
    // The clock starts before the importer is constructed, so its setup is part of the time.
    const auto start = std::chrono::steady_clock::now();
    CSourceDocImporter importer(&doc, nullptr);
    const BOOL ok = importer.Import(topics, TRUE, TRUE, u"1");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    kv::import::SetPageBuilders(nullptr);
    delete topics.RemoveHead();
    // With 50 screens in 2 s this prints 25.0 screens/s.
    std::printf("import of 50 pages: %s, %d screens in %.3f s, %.1f screens/s\n", ok ? "ok" : "FAILED",
                builders.screens, seconds, builders.screens / seconds);

    const CString soffice = kv::office::LibreOfficeService::FindProgram();
    // Without LibreOffice the exit status depends on the import alone.
    if (soffice.IsEmpty()) {
        std::printf("soffice not installed: no conversion timed\n");
        return ok ? 0 : 1;
    }
    const std::string profile = (folder / "profile").string();
    // Makes bench50.doc from the .docx, outside the reported time. The LibreOffice profile lies in
    // the bench folder, so it is deleted with it.
    kv::office::RunWithTimeLimit({soffice, CString("-env:UserInstallation=file://" + profile), u"--headless",
                                  u"--convert-to", u"doc:MS Word 97", u"--outdir", CString(folder.string()),
                                  CString(docx)},
                                 300);
    kv::office::LibreOfficeService service(300);
    CString converted, error;
    const bool convertedOk =
        service.ConvertToDocx(CString((folder / "bench50.doc").string()), converted, error);
    // The time is the service's own measurement; on failure its error text is printed in place of
    // "ok".
    std::printf("LibreOffice conversion of the .doc: %s in %.2f s\n",
                convertedOk ? "ok" : error.ToUtf8().c_str(), service.LastSeconds());
    std::filesystem::remove_all(folder);
    return ok && convertedOk ? 0 : 1;
}
