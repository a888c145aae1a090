// The Import view in the running program: its form, a Word document imported end to end through
// "Import document(s) now", the PowerPoint options and the locked state after the import.
#include "ShellFixture.h"

#include "app/frame/MainFrame.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/view/DocumentImporters.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "importview/ImportFrmVw.h"
#include "importview/ImportIds.h"
#include "objects/ComponentBase.h"
#include "platform/office/OfficeFixtures.h"
#include "platform/ui/window/Messages.h"
#include "support/ToolCheck.h"

using namespace kvtest;
using namespace kv::importview;

namespace {
// Tests drive the live form by window messages and then read Course() to see whether an option
// shown by a control also reached the document. View() and Course() both go through m_app, so
// Start() has to succeed first. ShowImport() then brings the form up, and EnterSource() or Click()
// act on it. Each helper that changes something ends with Pump(), so that messages posted during
// the change are handled before the next check.
class ImportViewTest : public ShellTest {
protected:
    CImportFrmVw* View() const { return m_app->m_pImportView; }
    CKestrovaDoc& Course() const { return m_app->GetCourseDocument()->Course(); }
    // SendMessage returns only after the click is handled, so a click that starts an import comes
    // back when the run is over. The id must belong to a control of the form, as the pointer is
    // used without a check.
    void Click(int id) {
        View()->GetDlgItem(id)->SendMessage(BM_CLICK);
        Pump();
    }
    bool Checked(int id) const { return View()->IsDlgButtonChecked(id) != 0; }
    bool Enabled(int id) const { return View()->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    void ShowImport() {
        m_app->SwitchView(1);
        Pump();
    }
    // The source document typed in and the field left.
    void EnterSource(const std::string& path) {
        View()->SetDlgItemText(IDC_IMPORT_SOURCE, CString(path));
        // Setting the text does not move the focus, so the notice an edit field gives on losing it
        // is sent by hand: control id in the low word, EN_KILLFOCUS in the high word, the field's
        // handle in lParam.
        View()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_IMPORT_SOURCE, EN_KILLFOCUS),
                            reinterpret_cast<LPARAM>(View()->GetDlgItem(IDC_IMPORT_SOURCE)->m_hWnd));
        Pump();
    }
};
} // namespace

TEST_F(ImportViewTest, TheFastImportAndSlidesAsImagesBoxesExcludeEachOther) {
    ASSERT_TRUE(Start());
    ShowImport();
    Screenshot(Frame(), "import-view");
    EXPECT_TRUE(Checked(IDC_IMPORT_FAST));
    Click(IDC_IMPORT_SLIDES);
    EXPECT_TRUE(Checked(IDC_IMPORT_SLIDES));
    EXPECT_FALSE(Checked(IDC_IMPORT_FAST));
    // The document is compared as well, since a box can change its mark without the option being
    // stored.
    EXPECT_TRUE(Course().ImportPowerpointAsImages);
    EXPECT_FALSE(Course().FastPowerpointImport);
    Click(IDC_IMPORT_FAST);
    EXPECT_TRUE(Checked(IDC_IMPORT_FAST));
    EXPECT_FALSE(Checked(IDC_IMPORT_SLIDES));
    EXPECT_FALSE(Course().ImportPowerpointAsImages);
}

TEST_F(ImportViewTest, AWordDocumentImportsEndToEndAndTheViewStaysLocked) {
    std::string why;
    const std::string folder = WordFixtures(&why);
    // An empty string means the fixtures are there; otherwise the reason they are not is passed
    // on.
    KV_REQUIRE_OR_SKIP(folder.empty() ? why : std::string());
    ASSERT_TRUE(Start());
    // Checked before the click, so that a missing factory shows up by itself and not as an import
    // that adds no screens.
    EXPECT_NE(kv::editor::GetDocumentImporterFactory(), nullptr);
    ShowImport();
    Course().TemplateType = 15;
    Course().AutoGenerateGraphics = 0;
    EnterSource(folder + "/topic1.docx");
    // This shows that the focus notice stored the path; without it the import below would have no
    // source.
    ASSERT_EQ(Course().SourceDocument, CString(folder + "/topic1.docx"));
    // Compared by growth, so the test does not depend on how many screens a new course begins
    // with.
    const int before = static_cast<int>(Course().Screens.GetCount());
    // The answer must be set before the click, because Click() does not return until the
    // confirmation has been dealt with.
    m_messages->Answer(IDYES);
    Click(IDC_IMPORT_NOW);
    EXPECT_GT(static_cast<int>(Course().Screens.GetCount()), before);
    const std::vector<CString> texts = m_messages->Texts();
    ASSERT_FALSE(texts.empty());
    // The confirmation may be among the recorded texts too, so the last one is compared.
    EXPECT_EQ(texts.back(), CString(u"Import document(s) completed"));
    EXPECT_FALSE(Course().ImportAllowed);
    // The first pass looks at the form after the import. Going to view 2 and back makes the second
    // pass show that the lock survives the form being shown again.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ShowImport();
        EXPECT_FALSE(Enabled(IDC_IMPORT_LINEAR));
        EXPECT_FALSE(Enabled(IDC_IMPORT_MENU));
        EXPECT_FALSE(Enabled(IDC_IMPORT_SOURCE));
        EXPECT_FALSE(Enabled(IDC_IMPORT_NOW));
        m_app->SwitchView(2);
        Pump();
    }
}

// After an import the canvas shows the current screen's objects alone: every window of another
// screen's text box or table is hidden.
TEST_F(ImportViewTest, AfterAnImportOnlyTheCurrentScreensObjectsAreShown) {
    std::string why;
    const std::string folder = WordFixtures(&why);
    KV_REQUIRE_OR_SKIP(folder.empty() ? why : std::string());
    ASSERT_TRUE(Start());
    ShowImport();
    Course().TemplateType = 10;
    Course().AutoGenerateGraphics = 0;
    Course().KeepClassicTextboxes = 0;
    Course().UseSourceDocumentFonts = 1;
    EnterSource(folder + "/layer.docx");
    m_messages->Answer(IDYES);
    Click(IDC_IMPORT_NOW);
    // Find gives -1 when the word is absent, so this stops the test early if the import did not
    // finish.
    ASSERT_NE(m_messages->Texts().back().Find(u"completed"), -1);
    m_app->SwitchView(2);
    Pump();
    CEditFrmVw* edit = CEditFrmVw::Instance();
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(edit->GetCurrentPage(), nullptr);
    // What the canvas draws is the current screen's.
    ASSERT_NE(edit->GetCanvas(), nullptr);
    // Checked in one direction: whatever the canvas shows must belong to the current page. An
    // object of the page that is not shown is not reported.
    for (CComponentBase* object : edit->GetCanvas()->GetShownComponents()) {
        EXPECT_NE(edit->GetCurrentPage()->Components.Find(object), nullptr);
    }

    int windows = 0;
    for (POSITION pos = Course().Screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* screen = Course().Screens.GetNext(pos);
        for (POSITION at = screen->Components.GetHeadPosition(); at != nullptr;) {
            CComponentBase* object = screen->Components.GetNext(at);
            // An object may have no window, or a window object whose handle was not created;
            // neither can be visible.
            if (object->GetWnd() == nullptr || object->GetWnd()->m_hWnd == nullptr) {
                continue;
            }
            ++windows;
            if (screen != edit->GetCurrentPage()) {
                EXPECT_FALSE(object->GetWnd()->IsWindowVisible()) << screen->GetName().ToUtf8();
            }
        }
    }
    // Without this the loop would also pass if no object had a window.
    EXPECT_GT(windows, 0);
}
