// Deckscribe's form: the two fields and Run as a person uses them, "done" after an export and the
// reason of a failure in a message box, the form open for the next run.
#include "SalesFixtures.h"

#include "deckscribe/DeckscribeForm.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "support/TempDir.h"
#include "support/ToolCheck.h"
#include "support/ui/GuiTest.h"

#include <filesystem>

namespace {
// Adds nothing to GuiTest; it gives these tests a suite name of their own.
class DeckscribeFormTest : public kvtest::GuiTest {};
} // namespace

TEST_F(DeckscribeFormTest, RunExportsTheFieldsAndShowsDoneOrTheFailure) {
    std::string why;
    const std::string decks = kvtest::SalesDecks(&why);
    // An empty path means that there are no decks to work with, and why then holds the reason.
    // With decks present the macro gets an empty reason and the test goes on.
    KV_REQUIRE_OR_SKIP(decks.empty() ? why : std::string());
    kvtest::TempDir out;
    kv::deckscribe::DeckscribeExport exporter(CString(out.path().string() + "/"));
    kv::MessageBoxRecorder boxes;
    CString shownDeck;
    CString shownFolder;
    CString caption;
    kv::ui::QueueDialogHandler([&](CDialog& form) {
        // The fields are read before they are overwritten, so the checks at the end see what the
        // constructor put there: no deck and the folder /tmp.
        form.GetWindowText(caption);
        shownDeck = form.GetDlgItemText(IDC_DECKSCRIBE_DECK);
        shownFolder = form.GetDlgItemText(IDC_DECKSCRIBE_FOLDER);
        form.SetDlgItemText(IDC_DECKSCRIBE_DECK, CString(decks + "/Sales.pptx"));
        form.SetDlgItemText(IDC_DECKSCRIBE_FOLDER, CString(out.path().string()));
        kvtest::Screenshot(&form, "deckscribe-form");
        form.GetDlgItem(IDC_DECKSCRIBE_RUN)->SendMessage(BM_CLICK);
        // The second run uses the same open form with a deck that does not exist. The order of the
        // two runs fixes the order of the recorded messages: "done" first, then the failure.
        form.SetDlgItemText(IDC_DECKSCRIBE_DECK, CString(out / "missing.pptx"));
        form.GetDlgItem(IDC_DECKSCRIBE_RUN)->SendMessage(BM_CLICK);
        form.EndDialog(IDCANCEL);
    });
    CDeckscribeForm form(exporter, u"", CString(u"/tmp"));
    // Returns only after the queued handler has ended the form, so everything checked below is
    // settled by then.
    form.DoModal();
    EXPECT_EQ(kv::ui::UnansweredDialogCount(), 0);
    EXPECT_EQ(caption, CString(u"Form1"));
    EXPECT_TRUE(shownDeck.IsEmpty());
    EXPECT_EQ(shownFolder, CString(u"/tmp"));
    EXPECT_TRUE(std::filesystem::exists(out / "slides.export.xml"));
    EXPECT_TRUE(std::filesystem::exists(out / "Sales.pptx_picture0.png"));
    const std::vector<CString> texts = boxes.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], CString(u"done"));
    EXPECT_NE(texts[1].ToUtf8().find("missing.pptx"), std::string::npos) << texts[1].ToUtf8();
}
