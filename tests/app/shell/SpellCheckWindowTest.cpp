// The spell check on the running program: Tools, Spelling, "Current screen" shows the spelling
// window once per unknown word, in the order of the screen's texts, and stops at a cancel.
#include "ShellFixture.h"

#include "app/dialogs/SpellCheckDlg.h"
#include "app/frame/MainFrame.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/view/EditFrmVw.h"
#include "objects/text/ComponentTextbox.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/ModalDriver.h"

#include <string>
#include <vector>

using kvtest::ShellTest;
using namespace kv::app;

TEST_F(ShellTest, TheCurrentScreenCheckAsksForEachTextAndStopsAtACancel) {
    ASSERT_TRUE(Start());
    auto* doc = dynamic_cast<CKestrovaDocument*>(Frame()->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    CKestrovaDoc& course = doc->Course();
    course.SpellLanguage = 32960; // UK
    auto* screen = new CMetaMPage(1, u"Texts", CString(), CString(), 0, u"1", kv::pt_document, -1);
    course.Screens.AddTail(screen);
    std::vector<CComponentTextbox*> boxes;
    for (const char16_t* text :
         {u"The colour of recieve.", u"Second tekst.", u"Third wrnog.", u"Fourth mispeling."}) {
        auto* box = new CComponentTextbox(nullptr);
        box->GetEdit().SetWindowText(text);
        screen->AddComponent(box);
        boxes.push_back(box);
    }
    m_app->OnWindowsEdit(); // the command is enabled in the Edit step
    m_app->m_pEditView->SetCurrentPage(screen);
    doc->SetModifiedFlag(FALSE);

    std::vector<std::string> words;
    std::vector<std::string> offered;
    auto answer = [&](int button, const char16_t* changeTo) {
        kv::ui::QueueDialogHandler([&words, &offered, button, changeTo](CDialog& dialog) {
            words.push_back(dialog.GetDlgItemText(IDC_SPELL_WORD).ToUtf8());
            offered.push_back(dialog.GetDlgItemText(IDC_SPELL_CHANGE_TO).ToUtf8());
            if (words.size() == 1) {
                kvtest::Screenshot(&dialog, "shell-spelling");
            }
            if (changeTo != nullptr) {
                dialog.SetDlgItemText(IDC_SPELL_CHANGE_TO, CString(changeTo));
            }
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        });
    };
    answer(IDC_SPELL_CHANGE, nullptr); // recieve: the offered correction
    answer(IDC_SPELL_CHANGE, u"text"); // tekst: a text of the author's own
    answer(IDCANCEL, nullptr);         // wrnog: the check ends here
    Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(32948, 0), 0);

    EXPECT_EQ(words, (std::vector<std::string>{"recieve", "tekst", "wrnog"}));
    EXPECT_EQ(offered[0], "receive");
    EXPECT_EQ(boxes[0]->GetEdit().GetText(), u"The colour of receive.");
    EXPECT_EQ(boxes[1]->GetEdit().GetText(), u"Second text.");
    EXPECT_EQ(boxes[2]->GetEdit().GetText(), u"Third wrnog.");
    EXPECT_EQ(boxes[3]->GetEdit().GetText(), u"Fourth mispeling.");
    EXPECT_EQ(m_messages->Texts().back(), u"Spell checking is done");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(kv::ui::UnansweredDialogCount(), 0);
}
