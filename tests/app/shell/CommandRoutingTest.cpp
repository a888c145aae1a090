// The main frame's command table at work: every entry reaches its handler, each forward changes
// what its Edit view command changes, update rules decide what may run (menus and accelerators),
// and closing leaves composition mode before the save question.
#include "CommandEffects.h"
#include "ShellFixture.h"

#include "app/commands/CommandTable.h"
#include "app/frame/HelpFile.h"
#include "app/frame/MainFrame.h"
#include "app/frame/ScreenRecorder.h"
#include "app/frame/ShellIds.h"
#include "dialogs/media/DlgImportMedia.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/simple/ComponentLine.h"
#include "objects/simple/ComponentShape.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/settings/Registry.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/MessageMap.h"
#include "richtext/core/RichEditCommands.h"

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

using kvtest::Pump;
using kvtest::ShellTest;
using namespace kv::app;
using namespace kv::commands;

namespace {
// The caller owns the screen, which is not added to the course. A view that is shown it gets a
// plain pointer, so the view must not go on using the screen once the unique_ptr is gone.
std::unique_ptr<CMetaMPage> MakeScreen(int type) {
    return std::make_unique<CMetaMPage>(1, CString(u"Screen"), CString(), CString(), 0, CString(), type, 0);
}

// Asks whether the frame's own message map, including those of its base classes, has an entry for
// this id and notification code. Passing handler info makes OnCmdMsg look the handler up without
// running it, so even commands that open dialogs can be tested this way.
bool FrameHasEntry(CMainFrame* frame, UINT id, int code) {
    AFX_CMDHANDLERINFO info;
    kv::ui::StateCmdUI ui;
    ui.m_nID = id;
    // The qualified call goes past the frame's own routing, which could otherwise find the handler
    // in a view or the document. The target is compared as well, so that TRUE means the frame
    // itself answers.
    return frame->CCmdTarget::OnCmdMsg(id, code, code == CN_UPDATE_COMMAND_UI ? &ui : nullptr, &info) &&
           info.pTarget == frame;
}

} // namespace

// Goes through the command table and checks each entry against the message maps in both
// directions: a handler that should be on the frame is there, and one that belongs elsewhere is
// not. No command is run here.
TEST_F(ShellTest, EveryEntryOfTheCommandTableHasItsHandlerOrNamedTarget) {
    ASSERT_TRUE(Start());
    CMainFrame* frame = Frame();
    // The names that an entry routed elsewhere may carry. They are compared as whole strings with
    // the entry's handler, so a new target, or a reworded one, fails the test until it is listed
    // here.
    const std::set<std::string> documentedTargets = {"application",
                                                     "document",
                                                     "Edit view",
                                                     "Edit view, Settings view, canvas",
                                                     "the framework's exit",
                                                     "the framework's bar toggle"};
    for (const CommandEntry& e : CommandTable()) {
        SCOPED_TRACE(e.id);
        const bool framework = std::string(e.handler) == "the framework's bar toggle";
        if (framework) {
            EXPECT_TRUE(FrameHasEntry(frame, e.id, CN_COMMAND)); // the frame's framework base answers
            continue;
        }
        // The frame must have no handler for these, because an entry of its own would take the
        // command before the named target gets it.
        if (e.route == Route::Elsewhere) {
            EXPECT_FALSE(FrameHasEntry(frame, e.id, CN_COMMAND));
            EXPECT_TRUE(documentedTargets.count(e.handler)) << e.handler;
            // These two can be asked of the application directly. The info argument keeps it to a
            // lookup; without it the exit command would really run in the middle of the loop.
            if (std::string(e.handler) == "application" || std::string(e.handler) == "the framework's exit") {
                AFX_CMDHANDLERINFO info;
                EXPECT_TRUE(m_app->OnCmdMsg(e.id, CN_COMMAND, nullptr, &info));
            }
        } else if (IsSelectionChangeCommand(e.id)) {
            EXPECT_TRUE(FrameHasEntry(frame, e.id, CBN_SELCHANGE));
        } else {
            EXPECT_TRUE(FrameHasEntry(frame, e.id, CN_COMMAND));
        }
        // Rule 0 stands for no update rule. Both cases are checked: a rule without an update entry
        // would never be applied, and an update entry without a rule would be missing from the
        // table.
        if (e.rule != 0) {
            EXPECT_TRUE(FrameHasEntry(frame, e.id, CN_UPDATE_COMMAND_UI));
        } else {
            EXPECT_FALSE(FrameHasEntry(frame, e.id, CN_UPDATE_COMMAND_UI));
        }
    }
}

namespace {
// What a forward runs on: a fresh document screen with a second text box (its text selected)
// and a rectangle; the canvas commands run on both objects selected together.
enum class Given {
    SelectedText,   // the text box selected
    IndentedText,   // the same, its text indented
    CentredText,    // the same, its text centred
    SelectedImage,  // a picture selected instead
    Remediation,    // the screen a remediation screen
    ColoursOnLines, // the colour pop-up's replies set the outline
};
// One row of expectations: the command, the state it starts from and the exact text
// CommandEffects::End must return. The parts of effect follow End's fixed order and "; "
// separator. For example "screens 1; current screen \"Hangman game\"; selection; modified" says
// that one screen was added, it became current, the selection changed and the document was marked
// modified.
struct Forward {
    UINT id;
    Given setup;
    const char* effect; // a dialog that needs an answer is cancelled
};
// Returns the row for a command id, or null when there is none. The array is static, so the
// pointer stays valid after the call. An id should appear once, because the first match wins.
const Forward* FindForward(UINT id) {
    static const Forward forwards[] = {
        {33298, Given::SelectedText, "dialog \"Print to Word document\""}, // PrintToWord
        {57636, Given::SelectedText, "dialog \"Find\""},                   // OnSearchAndReplace
        {32896, Given::SelectedText, "dialog \"Template\""},               // OnNewScreen
        {32897, Given::SelectedText, "dialog \"Import new document\""},    // OnImportNewDocument
        {32898, Given::SelectedText,
         "screens 1; current screen \"Complete Paragraph\"; selection; modified"}, // OnInsertCompleteParagraph
        {32899, Given::SelectedText,
         "screens 1; current screen \"Fill in Blanks\"; selection; modified"}, // OnFillInTheBlanks
        {32900, Given::SelectedText,
         "screens 1; current screen \"Match Pairs\"; selection; modified"}, // OnMatchThePairs
        {32901, Given::SelectedText,
         "screens 1; current screen \"Multiple Choice\"; selection; modified"}, // OnMultipleChoice
        {33002, Given::SelectedText,
         "screens 1; current screen \"True False\"; selection; modified"}, // OnInsertTrueFalse
        {32902, Given::SelectedText,
         "screens 1; current screen \"Parts Identification\"; selection; modified"}, // OnInsertPartsIdentification
        {32985, Given::SelectedText,
         "screens 1; current screen \"Free form text question\"; selection; modified"}, // OnInsertFreeFormText
        {32994, Given::SelectedText,
         "screens 1; current screen \"Flash question\"; selection; modified"}, // OnInsertFlashQuestion
        {33024, Given::SelectedText,
         "screens 1; current screen \"Likert question\"; selection; modified"}, // OnInsertLikertQuestion
        {33300, Given::SelectedText,
         "screens 1; current screen \"Dropdown\"; selection; modified"},        // AddDropdownQuestion
        {33060, Given::SelectedText, "dialog \"Insert content from library\""}, // InsertFromLibrary
        {33112, Given::SelectedText,
         "screens 1; current screen \"Crossword puzzle\"; selection; modified"}, // AddCrossword
        {33140, Given::SelectedText,
         "screens 1; current screen \"Hangman game\"; selection; modified"}, // AddHangman
        {33132, Given::SelectedText,
         "screens 1; current screen \"Jigsaw puzzle\"; selection; modified"}, // AddJigsaw
        {33145, Given::SelectedText,
         "screens 1; current screen \"Memory game\"; selection; modified"}, // AddMemory
        {33136, Given::SelectedText,
         "screens 1; current screen \"Slider puzzle\"; selection; modified"}, // AddSlider
        {33126, Given::SelectedText,
         "screens 1; current screen \"TicTacKnow game\"; selection; modified"}, // AddTicTacKnow
        {33124, Given::SelectedText,
         "screens 1; current screen \"Wordsearch game\"; selection; modified"},  // AddWordsearch
        {33346, Given::SelectedText, "dialog \"Add SlideShow\""},                // AddSlideshow
        {32903, Given::SelectedText, "menu \"Add to textbox\""},                 // OnAddTableButton
        {32949, Given::SelectedText, "dialog \"Add media\""},                    // AddMedia
        {32950, Given::SelectedText, "dialog \"Add media\""},                    // AddMedia
        {33010, Given::SelectedText, "dialog \"Add YouTube\""},                  // AddMedia
        {33361, Given::SelectedText, "dialog \"Add Facebook Comments\""},        // AddMedia
        {33367, Given::SelectedText, "dialog \"Add HTML5 Activity\""},           // OnAddHTML5Activity
        {32951, Given::SelectedText, "dialog \"Add Flash\""},                    // AddMedia
        {33019, Given::SelectedText, "dialog \"Add Flash Video\""},              // AddMedia
        {32952, Given::SelectedText, "dialog \"Add animated GIF\""},             // AddMedia
        {32953, Given::SelectedText, "dialog \"Add PDF\""},                      // AddMedia
        {32954, Given::SelectedText, "dialog \"Narration recorder\""},           // AddMedia
        {33149, Given::SelectedText, "dialog \"Add Silverlight\""},              // AddMedia
        {33348, Given::SelectedText, "dialog \"Add SlideShow\""},                // AddSlideshow
        {33342, Given::SelectedText, "dialog \"Insert Microsoft Excel chart\""}, // OnAddExcelChart
        {32905, Given::SelectedText, "menu \"Insert\""},                         // OnAddLinkButton
        {32906, Given::SelectedText, "dialog \"Add graphic from file\""},        // OnAddGraphicFromFile
        {32907, Given::SelectedText, "dialog \"Add graphic from library\""},     // OnAddGraphicFromLibrary
        {32908, Given::SelectedImage, "dialog \"Replace graphic from file\""},   // OnReplaceGraphicFromFile
        {32909, Given::SelectedImage,
         "dialog \"Replace graphic from library\""},                  // OnReplaceGraphicFromLibrary
        {32910, Given::SelectedImage, "dialog \"Alt/Title text\""},   // OnReplaceAltTitleText
        {33079, Given::SelectedImage, "dialog \"Ken Burns Effect\""}, // OnKenBurnsEffect
        {33150, Given::SelectedImage, "dialog \"Flipcard\""},         // OnFlipcard
        {33371, Given::SelectedImage, "dialog \"Add Magnifier\""},    // OnMagnifier
        {33375, Given::SelectedText, "dialog \"Search words\""},      // OnSearchWords
        {32927, Given::SelectedText,
         "screens 5; current screen \"Message\"; selection; modified"}, // AddFinalPerformanceScreens
        {33008, Given::SelectedText,
         "current screen \"Popups Only\"; selection; modified"}, // AddPopupsOnlyFolder
        {33050, Given::SelectedText, "current screen \"Glossary\"; selection; modified"}, // AddGlossaryFolder
        {33061, Given::SelectedText, "dialog \"Save to library\""},                       // SaveToLibrary
        {33387, Given::SelectedText, "dialog \"Capture screenshot\""}, // OnCaptureScreenshot
        {32947, Given::SelectedText,
         "message \"Spell checking is done\"; selection"},                  // OnToolsSpellCheckProject
        {32948, Given::SelectedText, "message \"Spell checking is done\""}, // OnToolsSpellCheckThisPage
        {32958, Given::SelectedText, "language 32958"},                     // SetSpellingLanguage
        {32959, Given::SelectedText, "language 32959"},                     // SetSpellingLanguage
        {32960, Given::SelectedText, "language 32960"},                     // SetSpellingLanguage
        {33017, Given::Remediation, "dialog \"Remediation\""},              // EditRemediation
        {33282, Given::SelectedText,
         "message \"Accessibility is OFF (see Settings > Accessibility).\""}, // OnToolsCheckAccessibility
        {33381, Given::SelectedText, "dialog \"Show all search words\""},     // OnShowAllSearchWords
        {33379, Given::SelectedText, "dialog \"Branching\""},                 // OnBranchingSetup
        {33382, Given::SelectedText, "dialog \"Show all branches\""},         // OnShowAllBranches
        {33384, Given::SelectedText,
         "screens 1; current screen \"Branching Question - 1\"; selection; modified"}, // OnAddBranchingQuestion
        {33386, Given::SelectedText, "dialog \"Remediation\""},                        // OnAddRemediation
        {32915, Given::SelectedText, "preview"},                                       // OnPreview
        {1194, Given::SelectedText, "menu \"New screen...\""},                         // OnAddScreens
        {1195, Given::SelectedText, "menu \"Complete the paragraph\""},                // OnAddQuestion
        {32782, Given::SelectedText, "menu \"Crossword puzzle\""},                     // OnAddActivity
        {32783, Given::SelectedText, "menu \"Add to textbox\""},                       // OnAddTableButton
        {32784, Given::SelectedText, "objects 1; selection; modified"},                // OnAddText
        {32785, Given::SelectedText, "menu \"Audio\""},                                // OnAddMediaButton
        {32786, Given::SelectedText, "menu \"Add graphic from file...\""},             // OnEditGraphic
        {32787, Given::SelectedText, "menu \"Insert\""},                               // OnAddLinkButton
        {32788, Given::SelectedImage, "dialog \"Keywords\""},                          // OnKeywords
        {32789, Given::SelectedText, "preview"},                                       // OnPreview
        {32819, Given::SelectedText, "text format; modified"},                         // OnItalic
        {32821, Given::SelectedText, "text format; modified"},                         // OnUnderline
        {32829, Given::SelectedText, "text format; modified"},                         // OnBold
        {32837, Given::ColoursOnLines, "colour pop-up; colours fill"},                 // OnFillColor
        {32838, Given::SelectedText, "colour pop-up; colours line"},                   // OnLineColor
        {32839, Given::SelectedText, "line-style pop-up"},                             // OnLineStyle
        {32886, Given::SelectedText, "text format; modified"},                         // OnBulleting
        {32904, Given::SelectedText, "menu \"Audio\""},                                // OnAddMediaButton
        {32992, Given::SelectedText, "text format; modified"},                         // OnNumbering
        {33028, Given::IndentedText, "text format; modified"},                         // OnDecreaseIndent
        {33029, Given::SelectedText, "text format; modified"},                         // OnIncreaseIndent
        {33034, Given::CentredText, "text format; modified"},                          // OnAlignLeft
        {33035, Given::SelectedText, "text format; modified"},                         // OnCentre
        {33037, Given::SelectedText, "text format; modified"},                         // OnAlignRight
        {33044, Given::SelectedText, "text format; modified"},                         // OnJustify
        {33213, Given::SelectedText, "text format; modified"},                 // OnNumberingLowerRoman
        {33251, Given::SelectedText, "objects moved"},                         // OnAlignLefts
        {33252, Given::SelectedText, "objects moved"},                         // OnAlignRights
        {33253, Given::SelectedText, "objects moved"},                         // OnAlignTops
        {33254, Given::SelectedText, "objects moved"},                         // OnAlignBottoms
        {33256, Given::SelectedText, "objects moved"},                         // OnAlignCenters
        {33257, Given::SelectedText, "objects moved"},                         // OnAlignMiddles
        {33258, Given::SelectedText, "objects moved; selection"},              // OnCenterVertical
        {33259, Given::SelectedText, "objects moved; selection"},              // OnCenterHorizontal
        {33260, Given::SelectedText, "objects moved; selection"},              // OnCenterBoth
        {33335, Given::SelectedText, "dialog \"Select speech bubble shape\""}, // OnAddSpeechBubble
        {33385, Given::SelectedText, "dialog \"Capture screenshot\""},         // OnCaptureScreenshot
        {33059, Given::SelectedText,
         "save dialog \"Library Files (*.kvl) |*.kvl||\""},    // OnSaveScreenToLibrary
        {33072, Given::SelectedText, "text format; modified"}, // OnStrikeout
        {33209, Given::SelectedText, "text format; modified"}, // OnNumberingArabic
        {33210, Given::SelectedText, "text format; modified"}, // OnNumberingUpperLetter
        {33211, Given::SelectedText, "text format; modified"}, // OnNumberingLowerLetter
        {33212, Given::SelectedText, "text format; modified"}, // OnNumberingUpperRoman
    };
    for (const Forward& f : forwards) {
        if (f.id == id) {
            return &f;
        }
    }
    return nullptr;
}
} // namespace

// Runs the commands routed to the Edit view or the canvas through the frame, each on a freshly
// built screen, and compares what changed with the command's row above. The setup has to come
// before Begin and the clean-up after End, or their own changes would be counted as the command's.
TEST_F(ShellTest, EveryForwardChangesWhatItsEditViewHandlerChanges) {
    ASSERT_TRUE(Start());
    CEditFrmVw* ev = m_app->m_pEditView;
    ASSERT_NE(ev, nullptr);
    // Index 2 is the Edit step, where the update rules allow commands such as the preview.
    m_app->SwitchView(2);
    Pump();
    // Lives for the whole loop, since it answers popup menus and counts previews in place of the
    // real windows; Begin and End then mark off each single command.
    kvtest::CommandEffects effects(*ev, *m_messages);
    for (const CommandEntry& e : CommandTable()) {
        if (e.route != Route::EditView && e.route != Route::Canvas) {
            continue;
        }
        // No row above names this handler, so running it would end in the "?" comparison below.
        if (std::string(e.handler) == "RebuildMainMenu") {
            continue;
        }
        // A command without a row still runs, on the default setup, and its result is compared
        // with "?". The failure then prints the effect it really had, which is what a new row
        // needs.
        const Forward* forward = FindForward(e.id);
        const Given setup = forward ? forward->setup : Given::SelectedText;
        // A new screen for each command, so that objects or text left by the one before cannot
        // change the result.
        CMetaMPage* screen =
            AddCurrentScreen(setup == Given::Remediation ? kv::pt_remediation : kv::pt_document);
        auto* box = new CComponentTextbox2(ev->GetCanvas());
        box->SetPosition(CRect(100, 100, 400, 200), TRUE);
        screen->AddComponent(box);
        auto* shape = new CComponentRectangle(ev->GetCanvas());
        // The rectangle differs from the text box in each edge and both centres, so each alignment
        // has something to move: left 300 against 100, right 380 against 400, top 300 against 100,
        // bottom 360 against 200, horizontal centre 340 against 250, vertical centre 330 against
        // 150.
        shape->SetPosition(CRect(300, 300, 380, 360), TRUE);
        screen->AddComponent(shape);
        // The picture is made in each round but joins the screen only for SelectedImage. In the
        // other rounds no screen takes it, so the end of the loop body deletes it.
        auto* picture = new CComponentImage(ev->GetCanvas());
        picture->SetPosition(CRect(500, 100, 600, 200), TRUE);
        if (setup == Given::SelectedImage) {
            screen->AddComponent(picture);
        }
        screen->ShowComponents();
        // The text goes in first, because SetSel(0, -1) selects what the control holds at that
        // moment. The formatting commands then work on all three words.
        kv::richtext::SetAllText(box->GetControl(), u"One two three");
        box->GetControl().SetSel(0, -1);
        // Effects are reported as differences, so the starting format must differ from the one the
        // command sets: decreasing the indent needs an indent to take back, and aligning left
        // needs text that is not on the left.
        if (setup == Given::IndentedText) {
            box->IncreaseIndent();
        } else if (setup == Given::CentredText) {
            box->AlignCenter();
        }
        // A colour target shows up in the effects only when it changes. Starting on the fill lets
        // 32838 report "colours line"; for 32837 the start is the outline, so that its switch to
        // "colours fill" can be seen.
        ev->Drawing().SetColourTargetFill(setup != Given::ColoursOnLines);
        // Canvas commands act on the multiple selection. The single selection is cleared first and
        // both objects are then added with their present rectangles, the text box before the
        // rectangle.
        if (e.route == Route::Canvas) {
            ev->SelectComponent(nullptr);
            ev->GetCanvas()->AddToMultiSelection(box, box->GetRect());
            ev->GetCanvas()->AddToMultiSelection(shape, shape->GetRect());
        } else {
            // The cast gives both branches a common pointer type; the picture and text box classes
            // could not be mixed in one conditional expression without it.
            ev->SelectComponent(setup == Given::SelectedImage ? static_cast<CComponentBase*>(picture) : box);
        }
        // Lets messages posted by the setup run out before Begin takes its snapshot, so that they
        // are not counted as the command's effect.
        Pump();
        effects.Begin();
        Frame()->OnCmdMsg(e.id, CN_COMMAND, nullptr, nullptr);
        // Work that the command posts rather than does at once must be finished before End
        // compares the states.
        Pump();
        EXPECT_EQ(effects.End(), forward ? std::string(forward->effect) : std::string("?"))
            << "{" << e.id << ", \"" << e.handler << "\"}";
        // The selection and the tracker are dropped while this round's objects still exist, before
        // the next round changes the current screen.
        ev->SelectComponent(nullptr);
        if (ev->GetCanvas() != nullptr) {
            ev->GetCanvas()->RemoveTracker(TRUE);
        }
        // Matches the condition under which the picture was added: a picture on a screen belongs
        // to that screen and must not be deleted here.
        if (setup != Given::SelectedImage) {
            delete picture;
        }
    }
    // Alignment and the screenshot need a current screen.
    ev->SetCurrentPage(nullptr);
    // In the loop these ids gave "objects moved" and a screenshot dialog. The page was taken away
    // before Begin, so an empty result means that the commands themselves did nothing.
    for (UINT id : {33251u, 33387u}) {
        effects.Begin();
        Frame()->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(effects.End(), "") << id;
    }
}

// Both commands open a dialog titled "Add media", so the table of effects cannot tell them apart.
// The prompt inside the dialog can, and this test reads it.
TEST_F(ShellTest, AudioAndVideoOpenTheMediaDialogForTheirKind) {
    ASSERT_TRUE(Start());
    CEditFrmVw* ev = m_app->m_pEditView;
    auto screen = MakeScreen(kv::pt_document);
    ev->SetCurrentPage(screen.get());
    for (const auto& [id, prompt] :
         {std::pair{32949u, u"Select the audio file"}, std::pair{32950u, u"Select the video file"}}) {
        CString asked;
        // Queued before the command, because a modal dialog does not return until it is ended. The
        // handler copies the prompt and then cancels whatever dialog it was given; one of another
        // class leaves asked empty and fails the comparison.
        kv::ui::QueueDialogHandler([&asked](CDialog& d) {
            if (auto* media = dynamic_cast<CDlgImportMedia*>(&d)) {
                asked = media->m_strPrompt;
            }
            d.EndDialog(IDCANCEL);
        });
        Frame()->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        // If no dialog came up, the handler would still be waiting, with a reference to this
        // round's asked, when the next command runs.
        kv::ui::ClearDialogHandlers();
        EXPECT_EQ(asked, CString(prompt)) << id;
    }
    ev->SetCurrentPage(nullptr);
}

// Ctrl+C has to reach the Edit view's selection even though another view is active. The line is
// selected first and the view switched afterwards.
TEST_F(ShellTest, CtrlCWithTheSettingsViewCurrentCopiesTheEditViewSelection) {
    ASSERT_TRUE(Start());
    CEditFrmVw* ev = m_app->m_pEditView;
    auto screen = MakeScreen(kv::pt_document);
    CComponentLine line;
    ev->SetCurrentPage(screen.get());
    ev->SelectComponent(&line);
    m_app->SwitchView(0);
    Pump();
    // Without this check the test could pass simply because the Edit view was still active and
    // took the key itself.
    ASSERT_FALSE(Frame()->GetActiveView()->IsKindOf(RUNTIME_CLASS(CEditFrmVw)));
    PressCtrl('C');
    // The clipboard holds a copy of the selected object, not the object itself.
    ASSERT_EQ(ev->Clipboard().GetClipboardCount(), 1);
    // The pointer must be known to be non-null before GetType is called on it below.
    ASSERT_NE(ev->Clipboard().GetClipboardItem(0), nullptr);
    EXPECT_NE(ev->Clipboard().GetClipboardItem(0), &line);
    EXPECT_EQ(ev->Clipboard().GetClipboardItem(0)->GetType(), line.GetType());
    // The line lives on the stack and was never added to the screen, so the view has to let go of
    // it, and then of the screen, before both are destroyed at the end of the test.
    ev->SelectComponent(nullptr);
    ev->Clipboard().ClearClipboard();
    ev->SetCurrentPage(nullptr);
}

// Asks for the enabled state of four publish commands right after the start, with no course opened
// or saved: 32981 is available, the other three are not.
TEST_F(ShellTest, FilePublishOffersOnlyStandaloneForANewCourse) {
    ASSERT_TRUE(Start());
    struct Item {
        UINT id;
        bool enabled;
    };
    for (const Item& item : {Item{32981, true}, Item{32982, false}, Item{32983, false}, Item{32984, false}}) {
        // Comparing with FALSE turns the BOOL into a bool, so any non-zero answer counts as
        // enabled.
        EXPECT_EQ(kv::ui::IsCommandEnabled(Frame(), item.id) != FALSE, item.enabled) << item.id;
    }
}

// Presses the same two keys in two steps of the program. They must do nothing where the commands
// are disabled and run the commands where they are enabled; the second half shows that the silence
// in the first came from the rules and not from missing accelerators.
TEST_F(ShellTest, ADisabledCommandDoesNotRunFromItsAccelerator) {
    ASSERT_TRUE(Start());
    CEditFrmVw* ev = m_app->m_pEditView;
    auto screen = MakeScreen(kv::pt_document);
    ev->SetCurrentPage(screen.get());
    m_app->SwitchView(0);
    Pump();
    kvtest::CommandEffects effects(*ev, *m_messages);
    effects.Begin();
    kv::ui::SimulateKey(Frame(), VK_F12); // Preview needs the Edit step
    kv::ui::SimulateKey(Frame(), VK_F1, kv::ui::kControl | kv::ui::kAlt);
    Pump();
    // One check covers both keys, since an effect of either would make the text non-empty.
    EXPECT_EQ(effects.End(), "");
    m_app->SwitchView(2);
    Pump();
    effects.Begin();
    kv::ui::SimulateKey(Frame(), VK_F12);
    Pump();
    EXPECT_EQ(effects.End(), "preview");
    // A new snapshot, so that the preview counted for F12 is not reported again for the next key.
    effects.Begin();
    kv::ui::SimulateKey(Frame(), VK_F1, kv::ui::kControl | kv::ui::kAlt);
    Pump();
    // Uses the command's row from the table above, so the key and the direct command are held to
    // the same effect. The row must stay there, as the result is used without a null check.
    EXPECT_EQ(effects.End(), FindForward(32898)->effect); // Insert > Complete the paragraph
    ev->SetCurrentPage(nullptr);
}

namespace {
// Answers the save question and notes the composition flag of a screen at that moment.
class SavePrompt : public kv::MessageBoxService {
public:
    explicit SavePrompt(CMetaMPage* screen) : m_screen(screen), m_previous(kv::SetMessageBoxService(this)) {}
    ~SavePrompt() override { kv::SetMessageBoxService(m_previous); }
    // Counts each message box, whatever its text, so an unexpected second one shows up in m_asked.
    // The answer No lets the closing go on without writing a file.
    int Show(const kv::MessageBoxRequest&) override {
        ++m_asked;
        m_modeWhenAsked = m_screen->CompositionMode;
        return IDNO;
    }
    CMetaMPage* m_screen;
    kv::MessageBoxService* m_previous;
    int m_asked = 0;
    // -1 is neither TRUE nor FALSE, so a question that was never asked cannot pass for one asked
    // outside composition mode.
    BOOL m_modeWhenAsked = -1;
};
} // namespace

TEST_F(ShellTest, ClosingInCompositionModeLeavesItBeforeTheSaveQuestion) {
    ASSERT_TRUE(Start());
    CEditFrmVw* ev = m_app->m_pEditView;
    auto screen = MakeScreen(kv::pt_question);
    screen->CompositionMode = TRUE;
    ev->SetCurrentPage(screen.get());
    // The save question comes only for a modified document, and without the question there would
    // be no moment at which to note the mode.
    Frame()->GetActiveDocument()->SetModifiedFlag(TRUE);
    {
        SavePrompt prompt(screen.get());
        // SendMessage returns after the frame has handled the close, so the question has been
        // asked and answered by the time the counts are checked.
        Frame()->SendMessage(WM_CLOSE, 0, 0);
        Pump();
        EXPECT_EQ(prompt.m_asked, 1);
        EXPECT_EQ(prompt.m_modeWhenAsked, FALSE);
    }
    EXPECT_FALSE(screen->CompositionMode);
}

// Separates two ways out of composition mode: the switch command, which looks at the screen's
// type, and ExitCompositionView, which clears the flag on whatever screen is current.
TEST_F(ShellTest, CompositionCommandsSwitchOnlyComposableScreens) {
    ASSERT_TRUE(Start());
    CEditFrmVw* ev = m_app->m_pEditView;
    m_app->SwitchView(2);
    Pump();
    auto document = MakeScreen(kv::pt_document);
    // Set by hand, as the switch would not turn it on for a document screen. Starting from TRUE
    // makes it visible if the switch wrongly turned it off.
    document->CompositionMode = TRUE;
    ev->SetCurrentPage(document.get());
    Frame()->OnCmdMsg(ID_COMPOSITION_SWITCH, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(document->CompositionMode); // not a question: the switch leaves it
    Frame()->ExitCompositionView();
    EXPECT_FALSE(document->CompositionMode); // leaving does not look at the type

    // An activity screen accepts the mode: 33290 turns it on here and 33354 turns it off again
    // below.
    auto question = MakeScreen(kv::pt_activity);
    ev->SetCurrentPage(question.get());
    Frame()->OnCmdMsg(33290, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(question->CompositionMode);
    kv::ui::StateCmdUI ui;
    ui.m_nID = 33290;
    // The same command also carries its menu text. With the mode on, the update handler must name
    // the editing view; StateCmdUI keeps the text so that it can be read without a menu.
    Frame()->OnCmdMsg(33290, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    EXPECT_EQ(ui.m_strText, CString(u"Question/Activity editing view"));
    Frame()->OnCmdMsg(33354, CN_COMMAND, nullptr, nullptr);
    EXPECT_FALSE(question->CompositionMode);
    ev->SetCurrentPage(nullptr);
}

// Runs each setting's command twice and follows three things: the course member, the document's
// modified flag and the check mark shown in the menu.
TEST_F(ShellTest, CourseSettingTogglesReturnAndMarkTheCourseModified) {
    ASSERT_TRUE(Start());
    auto* doc = dynamic_cast<CKestrovaDocument*>(m_app->m_pEditView->GetDocument());
    ASSERT_NE(doc, nullptr);
    struct Toggle {
        UINT id;
        // A pointer to a member, so that one loop body can read a different setting of the course
        // for each command.
        BOOL CKestrovaDoc::*member;
    };
    for (const Toggle& t : {Toggle{33071, &CKestrovaDoc::PreviewUsingHTM},
                            Toggle{33087, &CKestrovaDoc::PublishImagesAtStandardResolution},
                            Toggle{33186, &CKestrovaDoc::KeepClassicTextboxes}}) {
        // Cleared in each round, because the toggle before has left the flag set and the check
        // below would then prove nothing.
        doc->SetModifiedFlag(FALSE);
        BOOL before = doc->Course().*t.member;
        Frame()->OnCmdMsg(t.id, CN_COMMAND, nullptr, nullptr);
        EXPECT_NE(doc->Course().*t.member, before) << t.id;
        EXPECT_TRUE(doc->IsModified()) << t.id;
        kv::ui::StateCmdUI ui;
        ui.m_nID = t.id;
        Frame()->OnCmdMsg(t.id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        // The check mark is compared with the member as it is now, after the first toggle, so it
        // must follow the change.
        EXPECT_EQ(ui.m_nCheck, doc->Course().*t.member ? 1 : 0) << t.id;
        // The second run must bring back the exact value from before, which also leaves the
        // course's settings as they were for the next round.
        Frame()->OnCmdMsg(t.id, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(doc->Course().*t.member, before) << t.id;
    }
}

// Takes the recorder command through three registry states: no entry, an entry that is a command
// line, and an entry that names an executable file. Only the last may enable the command and start
// a program.
TEST_F(ShellTest, TheScreenRecorderStartsOnlyWhenItNamesAnExecutable) {
    ASSERT_TRUE(Start());
    EXPECT_FALSE(kv::ui::IsCommandEnabled(Frame(), 33141));
    m_messages->Clear();
    // Sent directly, the command reaches its handler even though it is disabled, so the handler
    // has to check for itself and tell the author why nothing starts.
    Frame()->OnCmdMsg(33141, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(m_messages->Texts(), std::vector<CString>{CString(kRecorderNotInstalled)});

    // Writes the recorder's path to the place where the program looks for it, replacing the value
    // from an earlier call. A failed ASSERT_EQ returns from this lambda only, which must therefore
    // return void; the test itself goes on.
    auto Register = [](const std::string& path) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER,
                                 CString(u"Software\\Blueberry Software\\FlashBack ActiveBand"), KEY_WRITE,
                                 &key, nullptr),
                  ERROR_SUCCESS);
        RegSetStringValue(key, CString(u"ApplicationExePath"), CString(path.c_str()));
        RegCloseKey(key);
    };
    // A path that is a command line, not a program, is not run.
    std::filesystem::path marker = m_program->path() / "ran";
    Register("/bin/sh -c 'touch " + marker.string() + "'");
    EXPECT_FALSE(ScreenRecorderInstalled());
    EXPECT_FALSE(kv::ui::IsCommandEnabled(Frame(), 33141));
    std::filesystem::path recorder = m_program->path() / "recorder.sh";
    {
        std::ofstream out(recorder);
        // The script leaves the marker file behind when it runs, which is how the test learns that
        // the program was really started. The block closes the stream, so the script is fully
        // written and no longer open for writing when it is launched.
        out << "#!/bin/sh\ntouch '" << marker.string() << "'\n";
    }
    // A newly written file has no execute permission, and without it the path would not name
    // something that can be run.
    std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);
    Register(recorder.string());
    EXPECT_TRUE(ScreenRecorderInstalled());
    EXPECT_TRUE(kv::ui::IsCommandEnabled(Frame(), 33141));
    m_messages->Clear();
    Frame()->OnCmdMsg(33141, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(m_messages->Texts().empty());
    // The recorder runs as a separate process, so the marker may appear some time after the
    // command returns. Up to 100 waits of 20 ms give it about two seconds, and the loop ends as
    // soon as the file is there.
    for (int i = 0; i < 100 && !std::filesystem::exists(marker); ++i) {
        Pump();
        usleep(20000);
    }
    EXPECT_TRUE(std::filesystem::exists(marker));
}

// Needs no running program: it reads the help page from the data folder fixed at build time and
// looks for one anchor for each of the four steps.
TEST(HelpFile, TheInstalledHelpCoversEachStep) {
    std::ifstream in(std::filesystem::path(KV_DATA_DIR) / "help" / "index.html");
    ASSERT_TRUE(in.good());
    // The extra parentheses around the first iterator keep this from being read as the declaration
    // of a function named page.
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Matched as exact text, so a page that writes an id with single quotes or in other letter
    // case would fail.
    for (const char* step : {"id=\"settings\"", "id=\"import\"", "id=\"edit\"", "id=\"publish\""}) {
        EXPECT_NE(page.find(step), std::string::npos) << step;
    }
}
