/*
 * Test doubles and helpers for running a document import into a fixture course without the real
 * Edit view or page builders. The two recorders put themselves into the import services while they
 * live; an import then calls back into them, and tests compare what they stored with the course's
 * screens. ImportTopics drives such a run from file paths, while ScreenList, ScreenText and
 * Messages turn the outcome into plain strings for comparison.
 */
#include "import/ImportFixture.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/Topic.h"
#include "objects/ComponentBase.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/office/OfficeFixtures.h"
#include "platform/office/TransferBuffer.h"
#include "platform/office/WordDocument.h"
#include "shell/AppState.h"

namespace kvtest {
// SetImportEditView hands back the view it replaces, which the destructor reinstalls. Nested
// recorders must therefore be destroyed in reverse order of creation, or a dead one could be put
// back.
RecordingEditView::RecordingEditView() : m_previous(kv::import::SetImportEditView(this)) {}
RecordingEditView::~RecordingEditView() {
    kv::import::SetImportEditView(m_previous);
}
void RecordingEditView::AddScreenToPanes(CMetaMPage* screen) {
    added.push_back(screen);
}

RecordingBuilders::RecordingBuilders() : m_previous(kv::import::SetPageBuilders(this)) {}
RecordingBuilders::~RecordingBuilders() {
    kv::import::SetPageBuilders(m_previous);
}

BOOL RecordingBuilders::BuildParagraph(CSourceDocImporter& importer, const kv::import::ParagraphCall& call,
                                       const kv::office::WordDocument&) {
    BuilderCall record;
    record.paragraph = call;
    // Copied at the moment of the call, since the transfer buffer is shared and a later paragraph
    // may change it.
    record.transferRtf = kv::office::TheTransferBuffer().rtf;
    calls.push_back(record);
    // failAt is a zero-based index into calls, which tables share: with failAt 2 the third call
    // fails, and so does each one after it. The failing call is still recorded.
    if (failAt >= 0 && static_cast<int>(calls.size()) > failAt) {
        return FALSE;
    }
    // The simplest page builder: a screen per new-screen flag, the text into its first text box.
    if (importer.m_nTextboxInUse < 0 || call.newScreen) {
        // A screen is finished only when the next one starts, so its pictures and name come from
        // its complete text. The last screen gets neither here.
        if (importer.m_pCurrentScreen != nullptr && importer.m_nTextboxInUse >= 0) {
            importer.FillPictureSlots();
            CComponentBase* first =
                importer.m_pTextboxes[0] != nullptr ? importer.m_pTextboxes[0] : importer.m_pRichTextboxes[0];
            CSourceDocImporter::NameScreenFromTextbox(first, importer.m_pCurrentScreen);
        }
        if (importer.StartNextScreen(nullptr) == nullptr) {
            return FALSE;
        }
        importer.m_nRangeStart = call.start;
    }
    // The start is set once per screen but the end moves with each paragraph: paragraphs 0-5 and
    // 5-9 on one screen give the range 0-9.
    importer.m_nRangeEnd = call.end;
    CComponentBase* box =
        importer.m_pTextboxes[0] != nullptr ? importer.m_pTextboxes[0] : importer.m_pRichTextboxes[0];
    if (box != nullptr) {
        CString text = CSourceDocImporter::TextboxText(box) + call.text;
        if (auto* t2 = dynamic_cast<CComponentTextbox2*>(box)) {
            t2->GetControl().SetWholeText(text);
        } else if (auto* t1 = dynamic_cast<CComponentTextbox*>(box)) {
            // With both ends of the selection at the text's end, ReplaceSel appends instead of
            // overwriting.
            t1->GetEdit().SetSel(t1->GetEdit().GetTextLength(), t1->GetEdit().GetTextLength());
            t1->GetEdit().ReplaceSel(call.text);
        }
    }
    return TRUE;
}

// Records the table without touching any screen; it counts towards failAt just as paragraphs do.
BOOL RecordingBuilders::BuildTable(CSourceDocImporter&, const kv::office::WordTable& table,
                                   const kv::office::WordDocument&) {
    BuilderCall record;
    record.kind = 'T';
    record.tableRows = static_cast<int>(table.rows.size());
    record.tableStart = table.start;
    calls.push_back(record);
    return failAt < 0 || static_cast<int>(calls.size()) <= failAt;
}

ImportTest::ImportTest() {
    WriteTheme("Fixture");
    doc.AutoGenerateGraphics = 0;
    doc.IncludeSourceDocGraphics = 0;
    doc.TemplateType = 15;
    doc.GraphicSize = 1;
    doc.KeepClassicTextboxes = 0;
}

ImportTest::~ImportTest() {
    kv::GetAppState().m_strLibraryRoot = CString();
}

std::string ImportTest::Fixture(const std::string& name) {
    std::string why;
    const std::string& folder = WordFixtures(&why);
    if (folder.empty()) {
        fixturesMissing = true;
        // IMPORT_FIXTURE turns the empty path into a skip or failure.
        return {};
    }
    return folder + "/" + name;
}

BOOL ImportTest::ImportTopics(const std::vector<std::string>& paths, BOOL menu, CSourceDocImporter* given) {
    CTypedPtrList<CPtrList, CTopic*> topics;
    int n = 0;
    for (const std::string& p : paths) {
        ++n;
        topics.AddTail(new CTopic(CString::Formatted(u"%d", n), CString::Formatted(u"Topic %d", n), CString(),
                                  CString(p), u"FALSE"));
    }
    CSourceDocImporter own(&doc, nullptr);
    CSourceDocImporter& importer = given != nullptr ? *given : own;
    // A fixed seed makes random choices repeat between runs; an importer passed in is reseeded
    // too.
    importer.SetRandomSeed(7);
    const BOOL result = importer.Import(topics, menu, menu, u"1");
    // The list holds bare pointers and would not delete the topics itself.
    while (!topics.IsEmpty()) {
        delete topics.RemoveHead();
    }
    return result;
}

std::vector<std::string> ImportTest::ScreenList() const {
    std::vector<std::string> out;
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* s = doc.Screens.GetNext(pos);
        out.push_back(s->GetName().ToUtf8() + " (" + s->GetOutlineKey().ToUtf8() + ")");
    }
    return out;
}

std::vector<std::string> ImportTest::Messages() const {
    std::vector<std::string> out;
    for (const auto& m : messages.Texts()) {
        out.push_back(m.ToUtf8());
    }
    return out;
}

std::string ImportTest::ScreenText(CMetaMPage* screen) {
    std::string out;
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = screen->Components.GetNext(pos);
        const CString t = CSourceDocImporter::TextboxText(c);
        // Components without text add no separator: "A", "" and "B" give "A|B".
        if (!t.IsEmpty()) {
            out += (out.empty() ? "" : "|") + t.ToUtf8();
        }
    }
    return out;
}
} // namespace kvtest
