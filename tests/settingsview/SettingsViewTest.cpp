// The Settings view in the running program: the category tree and its pages, their keys, the
// first course's defaults and the pages built so far driven through their controls.
#include "ShellFixture.h"

#include "app/frame/MainFrame.h"

#include "dialogs/options/OptionIds.h"
#include "document/KestrovaDoc.h"
#include "document/NewCourseDefaults.h"
#include "document/ui/KestrovaDocument.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/itemviews/TreeCtrl.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/Messages.h"
#include "settings/profile/InternationalProfileFromXML.h"
#include "settingsview/ButtonsPropertySheet.h"
#include "settingsview/ChildDlgButtonsNew.h"
#include "settingsview/ChildDlgGeneral.h"
#include "settingsview/ChildDlgInternationalisation.h"
#include "settingsview/ChildDlgParagraphQuest.h"
#include "settingsview/GeneralIds.h"
#include "settingsview/LookPageIds.h"
#include "settingsview/QuestionsPropertySheet.h"
#include "settingsview/SettingsFrmVw.h"
#include "settingsview/SettingsIds.h"
#include "settingsview/SettingsPage.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace kvtest;
using namespace kv::settings;

namespace {
// Drives the settings pages through the controls of a started program and checks the course
// document behind them. A test calls Start() before it uses a helper, because the helpers reach
// the view, the tree and the course through m_app. Choose() shows a page by way of the tree, while
// Click(), Checked() and Enabled() address a control by category index and control id. Course()
// returns the live document, so a test can also plant a value there and see whether a page picks
// it up.
class SettingsViewTest : public ShellTest {
protected:
    CSettingsFrmVw* View() const { return m_app->m_pSettingsView; }
    CKestrovaDoc& Course() const { return m_app->GetCourseDocument()->Course(); }
    CTreeCtrl* Tree() const { return static_cast<CTreeCtrl*>(View()->GetCategoryTree()); }
    // Category n is the root-level item n steps after the first, so Choose(2) follows two
    // siblings. This needs the tree to list its items in the order of the category constants,
    // which the first test checks caption by caption. The index must lie below kCategoryCount, as
    // the walk does not look for a missing item.
    void Choose(int category) {
        HTREEITEM item = Tree()->GetRootItem();
        for (int i = 0; i < category; ++i) {
            item = Tree()->GetNextSiblingItem(item);
        }
        Tree()->SelectItem(item);
        Pump();
    }
    // The test of the saved defaults reads the template list through this without choosing its
    // category, so a page must be able to hand over its controls before it has been shown.
    CSettingsPage* Page(int category) const { return View()->Page(category); }
    // SendMessage returns only after the button's handler has finished, including a modal dialog
    // that the handler opens. A test that expects a dialog must therefore queue its dialog handler
    // before it calls Click(). The id must belong to a control of that page.
    void Click(int category, int id) {
        Page(category)->GetDlgItem(id)->SendMessage(BM_CLICK);
        Pump();
    }
    // Any nonzero state counts as checked.
    bool Checked(int category, int id) const { return Page(category)->IsDlgButtonChecked(id) != 0; }
    bool Enabled(int category, int id) const {
        return Page(category)->GetDlgItem(id)->IsWindowEnabled() != FALSE;
    }
};
} // namespace

TEST_F(SettingsViewTest, EachCategoryShowsExactlyItsPageAndGeneralIsShownFirstWithoutASelection) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(View()->IsInitialised());
    EXPECT_EQ(Tree()->GetSelectedItem(), nullptr);
    EXPECT_TRUE(Page(kGeneral)->IsWindowVisible());
    HTREEITEM item = Tree()->GetRootItem();
    // The item and the index advance together, which proves that tree order and category order
    // agree. Choose() depends on that.
    for (int c = 0; c < kCategoryCount; ++c, item = Tree()->GetNextSiblingItem(item)) {
        ASSERT_NE(item, nullptr) << c;
        EXPECT_EQ(Tree()->GetItemText(item), CategoryCaption(c));
    }
    // General is already visible at the start, so it comes last: by then it has been hidden and
    // has to come back.
    for (int c : {kTemplates, kGraphics, kConstruction, kAccessibility, kManagement, kGeneral}) {
        Choose(c);
        // Looks at every page after each choice, so a previous page left visible fails as well as
        // a chosen page that stays hidden.
        for (int other = 0; other < kCategoryCount; ++other) {
            EXPECT_EQ(Page(other)->IsWindowVisible() != FALSE, other == c)
                << CategoryCaption(c).ToUtf8() << " shows " << CategoryCaption(other).ToUtf8();
        }
        Screenshot(Frame(), "settings-" + CategoryCaption(c).ToUtf8());
    }
}

// In an ordinary dialog Enter presses the default button and Escape cancels, and either may close
// the window. A settings page is a lasting part of the view, so neither key may hide it, tick the
// focused box or alter the text beside it.
TEST_F(SettingsViewTest, EnterAndEscapeLeaveAPageAndItsValueAndCtrl2ReachesTheFrame) {
    ASSERT_TRUE(Start());
    Choose(kConstruction);
    CWnd* message = Page(kConstruction)->GetDlgItem(IDC_CON_MESSAGE);
    CWnd* objective = Page(kConstruction)->GetDlgItem(IDC_CON_OBJECTIVE);
    // The keys below go to this box, and the focus stays in the page for the Ctrl+2 at the end.
    objective->SetFocus();
    Pump();
    for (UINT key : {static_cast<UINT>(VK_RETURN), static_cast<UINT>(VK_ESCAPE)}) {
        kv::ui::SimulateKey(objective, key);
        Pump();
        EXPECT_TRUE(Page(kConstruction)->IsWindowVisible()) << key;
        EXPECT_FALSE(Checked(kConstruction, IDC_CON_OBJECTIVE)) << key;
    }
    // The default expiry message has to come through both keys unchanged.
    CString text;
    message->GetWindowText(text);
    EXPECT_EQ(text, CString(u"This course has now expired"));
    // Pressed while a page control has the focus, so the shortcut has to get past the page to
    // reach the frame.
    PressCtrl('2');
    EXPECT_EQ(m_app->m_nCurrentView, 1) << "Ctrl+2 in a page control switches to the Import view";
}

TEST_F(SettingsViewTest, PageControlsStoreIntoTheCourseAndFollowTheirEnableRules) {
    ASSERT_TRUE(Start());
    // Starts from a clean flag, so the IsModified() check after the graphics clicks can only be
    // met by those clicks.
    Course().SetModifiedFlag(FALSE);
    Choose(kGraphics);
    EXPECT_FALSE(Enabled(kGraphics, IDC_GFX_ZOOM_IN));
    // The zoom box is disabled until this box is on, so the click is checked twice: for the stored
    // value and for the control it releases.
    Click(kGraphics, IDC_GFX_KEN_BURNS);
    EXPECT_TRUE(Course().KenBurnsRandom);
    EXPECT_TRUE(Enabled(kGraphics, IDC_GFX_ZOOM_IN));
    // Automatic graphics are on in a new course, so this click turns them off. The options that
    // depend on them follow: the random effect just switched on is cleared in the course and
    // unticked on the page, and the clip art box is disabled.
    Click(kGraphics, IDC_GFX_AUTO);
    EXPECT_FALSE(Course().AutoGenerateGraphics);
    EXPECT_FALSE(Course().KenBurnsRandom);
    EXPECT_FALSE(Checked(kGraphics, IDC_GFX_KEN_BURNS));
    EXPECT_FALSE(Enabled(kGraphics, IDC_GFX_CLIP_ART));
    // The size is stored as a number, and the large choice is 2.
    Click(kGraphics, IDC_GFX_LARGE);
    EXPECT_EQ(Course().GraphicSize, 2);
    EXPECT_TRUE(Course().IsModified());

    Choose(kTemplates);
    auto* list = static_cast<CListBox*>(Page(kTemplates)->GetDlgItem(IDC_TPL_LIST));
    // Row and stored template number are the same value; a new course starts on row 10.
    EXPECT_EQ(list->GetCurSel(), 10);
    list->SetCurSel(15);
    // Setting the selection from code sends no LBN_SELCHANGE, so the test sends the notification
    // that a user's click would cause. Without it the page would not learn of row 15, and the
    // course would keep 10.
    Page(kTemplates)
        ->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(IDC_TPL_LIST), LBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(list->m_hWnd));
    Pump();
    EXPECT_EQ(Course().TemplateType, 15);
    EXPECT_EQ(Page(kTemplates)->GetDlgItemText(IDC_TPL_NAME), CString(u"Text only  - Ctrl+F11"));
    Screenshot(Frame(), "settings-templates-text-only");

    Choose(kAccessibility);
    EXPECT_FALSE(Enabled(kAccessibility, IDC_ACC_LANGUAGE));
    Click(kAccessibility, IDC_ACC_ALLOW);
    EXPECT_TRUE(Course().Accessibility);
    EXPECT_TRUE(Enabled(kAccessibility, IDC_ACC_LANGUAGE));
    // Allowing accessibility releases the language but not the colour, which also waits for the
    // highlights box clicked next.
    EXPECT_FALSE(Enabled(kAccessibility, IDC_ACC_COLOUR));
    Click(kAccessibility, IDC_ACC_HIGHLIGHTS);
    EXPECT_TRUE(Enabled(kAccessibility, IDC_ACC_COLOUR));
    EXPECT_TRUE(Course().KeyboardHighlights);
}

// The dialog must work on its own copy of the categories. If its Add button moved an entry in the
// course directly, the available count would drop by one and the priority list would no longer be
// empty after Cancel.
TEST_F(SettingsViewTest, CancelInSetPrioritiesLeavesTheCategories) {
    ASSERT_TRUE(Start());
    Choose(kGraphics);
    // The Set button is enabled only while prioritising is on, so this click has to come first.
    Click(kGraphics, IDC_GFX_PRIORITISE);
    ASSERT_TRUE(Enabled(kGraphics, IDC_GFX_SET));
    const int available = Course().GraphicsCategories.GetCount();
    // Cleared after the Prioritise click, so that only a change made by the dialog could set it
    // again.
    Course().SetModifiedFlag(FALSE);
    // Queued before the click that opens the dialog, because that click does not return until the
    // dialog has ended. The handler moves the first available category across and then cancels, so
    // there is a real edit to discard.
    kv::ui::QueueDialogHandler([](CDialog& d) {
        auto* list = static_cast<CListBox*>(d.GetDlgItem(IDC_CAT_AVAILABLE));
        list->SetCurSel(0);
        d.GetDlgItem(IDC_CAT_ADD)->SendMessage(BM_CLICK);
        d.EndDialog(IDCANCEL);
    });
    Click(kGraphics, IDC_GFX_SET);
    EXPECT_EQ(Course().GraphicsCategories.GetCount(), available);
    EXPECT_TRUE(Course().PriorityGraphicsCategories.IsEmpty());
    EXPECT_FALSE(Course().IsModified());
}

// A new course gets its values from the author's saved defaults, and the pages, which have
// defaults of their own, must not write over them when they load.
TEST_F(SettingsViewTest, TheFirstCourseKeepsTheAuthorsSavedDefaultsOverThePagesDefaults) {
    {
        // The defaults have to be saved before Start(), which makes the first course from them.
        // The block also ends this document's life before the program runs.
        CKestrovaDoc defaults;
        defaults.TemplateType = 3;
        defaults.KenBurnsEvery = 9;
        // Zero is a saved choice like any other and must not be taken for a missing value.
        defaults.WarnInteractTooLow = 0;
        ASSERT_TRUE(kv::SaveCurrentSettingsAsDefaults(&defaults));
    }
    ASSERT_TRUE(Start());
    EXPECT_EQ(Course().TemplateType, 3);
    EXPECT_EQ(Course().KenBurnsEvery, 9);
    EXPECT_EQ(Course().WarnInteractTooLow, 0);
    EXPECT_EQ(static_cast<CListBox*>(Page(kTemplates)->GetDlgItem(IDC_TPL_LIST))->GetCurSel(), 3);
    // Filling a new course from defaults is not an edit, so closing it untouched should find
    // nothing to save.
    EXPECT_FALSE(Course().IsModified());
}

TEST_F(SettingsViewTest, SundryTextsAreEditedInTheListAndRightToLeftRefillsIt) {
    ASSERT_TRUE(Start());
    Choose(kInternationalisation);
    auto* page = dynamic_cast<CChildDlgInternationalisation*>(Page(kInternationalisation));
    ASSERT_NE(page, nullptr);
    CDropDownListCtrl& list = page->List();
    ASSERT_TRUE(Course().ProfileEntries);
    // A reference into the course's own entries, not a copy, so the checks below see what the page
    // stores. It holds only while the course keeps the same entries object.
    const auto& items = Course().ProfileEntries->Items();
    ASSERT_GT(list.GetItemCount(), 2);
    // Row r of the list shows item r, and the rest of the test uses one index for both.
    ASSERT_EQ(list.GetItemCount(), static_cast<int>(items.size()));
    EXPECT_EQ(list.GetItemText(0, 0), CString(u"1"));
    // Finds the first item that may not be empty. It stays -1 if the profile has none, and the
    // refusal check is then skipped.
    int required = -1;
    for (int r = 0; r < static_cast<int>(items.size()) && required < 0; ++r) {
        if (items[static_cast<size_t>(r)]->CannotBeNull()) {
            required = r;
        }
    }
    Course().SetModifiedFlag(FALSE);
    // Column 2 holds the editable text. Setting it from code changes only the list, and the
    // message after it makes the page store the text in the course.
    list.SetItemText(0, 2, u"Weiter");
    page->SendMessage(UWM_LIST_CHANGED, 0, 0);
    EXPECT_EQ(items[0]->GetTextForScript(), CString(u"Weiter"));
    EXPECT_TRUE(Course().IsModified());
    if (required >= 0) {
        const CString before = items[static_cast<size_t>(required)]->GetTextForScript();
        list.SetItemText(required, 2, u"");
        page->SendMessage(UWM_LIST_CHANGED, 0, 0);
        // The refused text is also replaced in the list by the stored one, so the row does not
        // show an empty text that the course never took.
        EXPECT_EQ(list.GetItemText(required, 2), before) << "an empty text of a required item is refused";
    }

    // The list is refilled when the direction changes. Row 0 still reading "Weiter" afterwards
    // shows that the refill takes the edited text from the course.
    Click(kInternationalisation, IDC_INT_RIGHT_TO_LEFT);
    EXPECT_TRUE(Course().RightToLeft);
    // The extended style mirrors the page's whole layout, while the text alignment of the list
    // columns is checked separately below.
    EXPECT_TRUE(page->GetExStyle() & WS_EX_LAYOUTRTL);
    EXPECT_EQ(list.GetItemText(0, 0), CString(u"1"));
    EXPECT_EQ(list.GetItemText(0, 2), CString(u"Weiter"));
    // Only the text column follows the direction; the number and description stay left-aligned.
    EXPECT_EQ(list.CellAlignment(2), static_cast<UINT>(DT_RIGHT));
    EXPECT_EQ(list.CellAlignment(1), static_cast<UINT>(DT_LEFT));
    Screenshot(Frame(), "settings-internationalization-rtl");
    // A second click has to undo both the mirrored layout and the alignment of the text column.
    Click(kInternationalisation, IDC_INT_RIGHT_TO_LEFT);
    EXPECT_FALSE(page->GetExStyle() & WS_EX_LAYOUTRTL);
    EXPECT_EQ(list.CellAlignment(2), static_cast<UINT>(DT_LEFT));
}

// Exporting records the chosen file name in the course. That must not lead a later save to rely on
// the exported file in place of writing the profile into the course's own folder.
TEST_F(SettingsViewTest, AnExportedProfileIsACopyAndTheSavedCourseStillWritesItsOwn) {
    ASSERT_TRUE(Start());
    auto* page = dynamic_cast<CChildDlgInternationalisation*>(Page(kInternationalisation));
    ASSERT_NE(page, nullptr);
    const std::filesystem::path exported = m_home->dir().path() / "sundry.kvp";
    // Stands in for the user at the file dialog: it checks the request, supplies the path and
    // returns true to accept. It captures the path by reference, so the path must outlive the
    // click.
    kv::ui::QueueCommonDialogHandler([&](kv::ui::CommonDialogRequest& request) {
        EXPECT_EQ(request.kind, kv::ui::CommonDialogRequest::FileSave);
        EXPECT_EQ(request.filter, CString(u"Internationalisation File (*.kvp)|*.kvp||"));
        request.path = CString(exported.string().c_str());
        return true;
    });
    // Works without choosing the category first, because this page's window is made at start-up.
    Click(kInternationalisation, IDC_INT_EXPORT);
    EXPECT_TRUE(std::filesystem::exists(exported));
    EXPECT_EQ(Course().InternationalProfileFilename, CString(exported.string().c_str()));
    const std::filesystem::path course = m_home->dir().path() / "course.ksv";
    ASSERT_TRUE(Course().SaveCourseFile(CString(course.string().c_str())));
    // The course saved as course.ksv keeps its files in a folder of the same name beside it, and
    // its profile belongs there.
    EXPECT_TRUE(std::filesystem::exists(m_home->dir().path() / "course" / "kv_profile.xml"));
}

TEST_F(SettingsViewTest, TheDefaultFeedbackDialogStoresItsTextsOnOkAndNothingOnCancel) {
    ASSERT_TRUE(Start());
    Choose(kInteractivity);
    Screenshot(Frame(), "settings-interactivity");
    constexpr int kCorrectText = 1166; // the dialog's text box of the correct answer
    const CString before = Course().FeedBackCorrect;
    Course().SetModifiedFlag(FALSE);
    // Cancel goes first, while the course still has its old text and a clean flag. After OK it
    // could no longer be shown that Cancel stores nothing.
    for (int answer : {IDCANCEL, IDOK}) {
        // Each pass queues its own handler, since each click opens a new dialog. Both passes type
        // the same text and differ only in the button that ends the dialog.
        kv::ui::QueueDialogHandler([answer](CDialog& d) {
            d.SetDlgItemText(kCorrectText, u"Well done!");
            d.GetDlgItem(answer)->SendMessage(BM_CLICK);
        });
        Click(kInteractivity, IDC_IA_EDIT_FEEDBACK);
        if (answer == IDCANCEL) {
            EXPECT_EQ(Course().FeedBackCorrect, before);
            EXPECT_FALSE(Course().IsModified());
        }
    }
    EXPECT_EQ(Course().FeedBackCorrect, CString(u"Well done!"));
    EXPECT_TRUE(Course().IsModified());
    // Without Evaluate buttons the Next button shows and "Disable 'Next' button" goes off.
    Course().IncEvalBtn4Assessment = 0;
    // Evaluation is on in a new course, so this click turns it off.
    Click(kInteractivity, IDC_IA_EVALUATE);
    EXPECT_FALSE(Course().Buttons[kv::kBtnDone].Use);
    EXPECT_TRUE(Course().Buttons[kv::kBtnNext].Use);
    EXPECT_FALSE(Enabled(kInteractivity, IDC_IA_DISABLE_NEXT));
}

// The assessment has feedback texts separate from those of ordinary questions. The test edits one
// set through its dialog and checks that the other stays as it was.
TEST_F(SettingsViewTest, TheAssessmentPageSwitchesTheAssessmentAndEditsItsOwnDefaultFeedback) {
    ASSERT_TRUE(Start());
    Choose(kAssessment);
    EXPECT_FALSE(Enabled(kAssessment, IDC_AS_FEEDBACK)) << "no assessment yet";
    // The pass mark can be edited without an assessment, unlike the feedback box.
    EXPECT_TRUE(Enabled(kAssessment, IDC_AS_PASS_MARK_VALUE));
    Course().SetModifiedFlag(FALSE);
    // One click sets both course values: the final assessment topic and the questions being
    // assessable.
    Click(kAssessment, IDC_AS_ASSESSMENT);
    EXPECT_TRUE(Course().LastAssessmentTopic);
    EXPECT_TRUE(Course().QuestionsAssessable);
    EXPECT_TRUE(Course().IsModified());
    // Editing is a second step: the assessment releases the feedback box, and the feedback box
    // releases the edit button.
    Click(kAssessment, IDC_AS_FEEDBACK);
    EXPECT_TRUE(Enabled(kAssessment, IDC_AS_EDIT_FEEDBACK));
    Screenshot(Frame(), "settings-assessment");

    // A pass mark typed past the range is held to it on leaving.
    CWnd* passMark = Page(kAssessment)->GetDlgItem(IDC_AS_PASS_MARK_VALUE);
    passMark->SetWindowText(u"150");
    Pump();
    Page(kAssessment)->GetDlgItem(IDC_AS_ASSESSMENT)->SetFocus();
    // Sent explicitly because the test never gave the edit box the focus, so moving the focus away
    // need not notify it. Leaving turns the typed 150 into 100, both in the course and in the box.
    passMark->SendMessage(WM_KILLFOCUS);
    Pump();
    EXPECT_EQ(Course().PercentagePassMark, 100);
    EXPECT_EQ(Page(kAssessment)->GetDlgItemText(IDC_AS_PASS_MARK_VALUE), CString(u"100"));

    constexpr int kCorrectText = 1166; // the dialog's text box of the correct answer
    const CString ordinary = Course().FeedBackCorrect;
    for (int answer : {IDCANCEL, IDOK}) {
        kv::ui::QueueDialogHandler([answer](CDialog& d) {
            d.SetDlgItemText(kCorrectText, u"Right!");
            d.GetDlgItem(answer)->SendMessage(BM_CLICK);
        });
        Click(kAssessment, IDC_AS_EDIT_FEEDBACK);
        if (answer == IDCANCEL) {
            // Only rules out the typed text, as the earlier value is not recorded for this set.
            EXPECT_NE(Course().AssmntFeedBackCorrect, CString(u"Right!"));
        }
    }
    EXPECT_EQ(Course().AssmntFeedBackCorrect, CString(u"Right!"));
    EXPECT_EQ(Course().FeedBackCorrect, ordinary) << "the ordinary questions' text is not touched";
}

TEST_F(SettingsViewTest, TheQuestionsPageEnablesItsOptionsWithACreationBoxAndHoldsTheWordCount) {
    ASSERT_TRUE(Start());
    Choose(kQuestions);
    // The word count has no use until at least one kind of question is created automatically.
    EXPECT_FALSE(Enabled(kQuestions, IDC_PQ_WORD_COUNT));
    Click(kQuestions, IDC_PQ_DRAG_DROP);
    EXPECT_TRUE(Course().AutoCreateDragDropQuest);
    EXPECT_TRUE(Enabled(kQuestions, IDC_PQ_WORD_COUNT));
    Screenshot(Frame(), "settings-questions");
    // Typing stores the number as it stands, so 25 reaches the course at once. The limit applies
    // only on leaving the box, where 25 becomes 10; a limit applied at each keystroke would get in
    // the way of half-typed numbers.
    Page(kQuestions)->SetDlgItemText(IDC_PQ_WORD_COUNT, u"25");
    Pump();
    EXPECT_EQ(Course().DragDropQuestWordCount, 25);
    Page(kQuestions)->GetDlgItem(IDC_PQ_WORD_COUNT)->SendMessage(WM_KILLFOCUS);
    Pump();
    EXPECT_EQ(Course().DragDropQuestWordCount, 10);
    EXPECT_EQ(Page(kQuestions)->GetDlgItemText(IDC_PQ_WORD_COUNT), CString(u"10"));

    // The layout sheet: four tabs, each page's window made; the Q bar switched off from its page.
    auto* questions = static_cast<CChildDlgParagraphQuest*>(Page(kQuestions));
    CQuestionsPropertySheet* sheet = questions->LayoutSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->GetPageCount(), 4);
    const char* names[] = {"intro", "qbar", "top", "bottom"};
    for (int i = 0; i < 4; ++i) {
        // Checked before the tab is activated, so a page whose window appears only on activation
        // would fail here.
        ASSERT_NE(sheet->GetPage(i)->m_hWnd, nullptr) << i;
        sheet->SetActivePage(i);
        Pump();
        Screenshot(Frame(), std::string("settings-questions-") + names[i]);
    }
    EXPECT_EQ(sheet->m_bottom.GetDlgItemText(IDC_QL_NOTE), CString()) << "the note is the top panel's";
    sheet->SetActivePage(1);
    Pump();
    // The value is planted in the course and the page reloaded, so the box is surely ticked and
    // the click below turns it off. Without the reload, box and course could disagree.
    Course().ShowQBar = TRUE;
    questions->LoadFromDocument();
    sheet->m_qbar.GetDlgItem(IDC_QL_DISPLAY)->SendMessage(BM_CLICK);
    Pump();
    EXPECT_FALSE(Course().ShowQBar);
    // The colour button follows the display box, as a hidden bar has no use for a colour.
    EXPECT_FALSE(sheet->m_qbar.GetDlgItem(IDC_QL_COLOUR)->IsWindowEnabled());
}

TEST_F(SettingsViewTest, TheGeneralPageStoresTheCourseDetailsAndSwitchesItsMetadataPanels) {
    ASSERT_TRUE(Start());
    auto* page = dynamic_cast<CChildDlgGeneral*>(Page(kGeneral));
    ASSERT_NE(page, nullptr);
    Course().SetModifiedFlag(FALSE);
    // Setting the text from code notifies the page like typing, and the name is stored without
    // leaving the box.
    page->SetDlgItemText(IDC_GEN_NAME, u"Fire safety");
    Pump();
    EXPECT_EQ(Course().CourseName, CString(u"Fire safety"));
    EXPECT_TRUE(Course().IsModified());
    // Cleared again so that the click on the code box has to set the flag by itself.
    Course().SetModifiedFlag(FALSE);
    Click(kGeneral, IDC_GEN_SHOW_CODE);
    EXPECT_EQ(Course().ShowCourseCode, 0);
    EXPECT_TRUE(Course().IsModified());
    EXPECT_EQ(page->GetDlgItemText(IDC_GEN_WIDTH), CString(u"1008"));

    // The collapsed panel first; its button shows the editor in its place, 270 pixels down.
    EXPECT_FALSE(page->MetadataExpanded());
    Screenshot(Frame(), "settings-general-collapsed");
    CWnd* expand = nullptr;
    // Both metadata panels have a button with the same id. The collapsed panel is found as the
    // visible child that has this button and is not the open panel.
    for (CWnd* child = page->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        if (child != &page->OpenPanel() && child->GetDlgItem(IDC_META_BUTTON) != nullptr &&
            child->IsWindowVisible()) {
            expand = child->GetDlgItem(IDC_META_BUTTON);
        }
    }
    ASSERT_NE(expand, nullptr);
    // Changed behind the page's back while the editor is hidden. Row 14 showing after the click
    // proves that expanding reads the course again and does not keep what was loaded earlier.
    Course().MetadataType = 14;
    expand->SendMessage(BM_CLICK);
    Pump();
    ASSERT_TRUE(page->MetadataExpanded());
    CChdMetadataOpen& open = page->OpenPanel();
    EXPECT_TRUE(open.IsWindowVisible());
    CRect place;
    open.GetWindowRect(&place);
    // The window rectangle is in screen coordinates and has to be converted before it can be
    // compared with a position inside the page.
    page->ScreenToClient(&place);
    EXPECT_EQ(place.top, kMetadataPanelTop);
    auto* types = static_cast<CComboBox*>(open.GetDlgItem(IDC_META_TYPE));
    EXPECT_EQ(types->GetCurSel(), 14) << "expanding loads the panel from the course";
    CString lecture;
    types->GetLBText(14, lecture);
    EXPECT_EQ(lecture, CString(u"Lecture (SCORM 2004)"));
    open.SetDlgItemText(IDC_META_CATALOG, u"ISBN");
    Pump();
    EXPECT_EQ(Course().MetadataCatalog, CString(u"ISBN"));
    Screenshot(Frame(), "settings-general-expanded");
    // The open panel's button has the same id and does the reverse: it collapses the editor again.
    open.GetDlgItem(IDC_META_BUTTON)->SendMessage(BM_CLICK);
    Pump();
    EXPECT_FALSE(page->MetadataExpanded());
    EXPECT_FALSE(open.IsWindowVisible());
}

namespace {
// Reads in binary mode, so line ends are not translated and a comparison is byte for byte. A file
// that cannot be opened gives an empty string.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST_F(SettingsViewTest, StartUpMakesTheShownPagesWindowAndEveryOtherPageItsOwnWhenFirstShown) {
    ASSERT_TRUE(Start());
    // The General page is shown; the Internationalization page's window loads the sundry texts.
    auto madeFirst = [](int c) { return c == kGeneral || c == kInternationalisation; };
    for (int c = 0; c < kCategoryCount; ++c) {
        // Asks the view whether the window exists and does not go through the page, so that the
        // question itself cannot be what makes the window.
        EXPECT_EQ(View()->HasPageWindow(c), madeFirst(c)) << CategoryCaption(c).ToUtf8();
    }
    Choose(kButtons);
    for (int c = 0; c < kCategoryCount; ++c) {
        // Choosing one category may add exactly one window. A page made early without need would
        // show up here.
        EXPECT_EQ(View()->HasPageWindow(c), madeFirst(c) || c == kButtons) << CategoryCaption(c).ToUtf8();
    }
    EXPECT_TRUE(View()->Page(kButtons)->IsWindowVisible());
    EXPECT_FALSE(View()->Page(kGeneral)->IsWindowVisible());
}

// Pages get their windows late, so loading a page must only read the course. If filling its
// controls stored a default or a rounded value, the saved file would depend on which pages the
// author had looked at.
TEST_F(SettingsViewTest, ACourseSavesTheSameWhetherOrNotItsPagesWereEverShown) {
    ASSERT_TRUE(Start());
    Course().SetModifiedFlag(FALSE);
    const std::filesystem::path before = m_home->dir().path() / "before.ksv";
    ASSERT_TRUE(Course().SaveCourseFile(CString(before.string().c_str())));
    for (int c = 0; c < kCategoryCount; ++c) {
        Choose(c);
        EXPECT_TRUE(Page(c)->IsWindowVisible()) << CategoryCaption(c).ToUtf8();
        // Checked after each page, so a failure names the page that wrote to the course.
        EXPECT_FALSE(Course().IsModified()) << CategoryCaption(c).ToUtf8() << " shown changes nothing";
    }
    const std::filesystem::path after = m_home->dir().path() / "after.ksv";
    ASSERT_TRUE(Course().SaveCourseFile(CString(after.string().c_str())));
    const std::string saved = FileBytes(before);
    // Two files that could not be read would also compare equal, so the first must have content.
    ASSERT_FALSE(saved.empty());
    // Compared as a plain condition, so a failure does not print two whole course files.
    EXPECT_TRUE(saved == FileBytes(after));
}

TEST_F(SettingsViewTest, AnOpenedCoursesOwnSettingsShowOnPagesFirstShownAndStayAsStored) {
    const std::string path = *m_program / "courses/stored.ksv";
    // The folder has to exist before the course is saved into it.
    std::filesystem::create_directories(m_program->path() / "courses");
    {
        CKestrovaDoc stored;
        ASSERT_TRUE(stored.OnNewDocument());
        // These values differ from what a new course shows, for example template 7 where a new
        // course has 10. A page that showed its own default would therefore be noticed.
        stored.TemplateType = 7;
        stored.GraphicSize = 2;
        stored.ContentScreenCount = 9;
        stored.Buttons[kv::kBtnNext].Label = u"Onward";
        ASSERT_TRUE(stored.SaveCourseFile(CString(path.c_str())));
    }
    // The path is passed as a start argument, so the program opens this course in place of making
    // a new one.
    ASSERT_TRUE(Start({path}));
    EXPECT_FALSE(Course().IsModified());
    // The baseline is saved from the opened course before a category is chosen, so the later
    // comparison measures only what showing the pages does.
    const std::filesystem::path before = m_home->dir().path() / "before.ksv";
    ASSERT_TRUE(Course().SaveCourseFile(CString(before.string().c_str())));

    Choose(kTemplates);
    EXPECT_EQ(static_cast<CListBox*>(Page(kTemplates)->GetDlgItem(IDC_TPL_LIST))->GetCurSel(), 7);
    Choose(kGraphics);
    EXPECT_TRUE(Checked(kGraphics, IDC_GFX_LARGE));
    Choose(kConstruction);
    EXPECT_EQ(Page(kConstruction)->GetDlgItemText(IDC_CON_COUNT), CString(u"9"));
    Choose(kButtons);
    CPropertySheetButtons* sheet = static_cast<CChildDlgButtonsNew*>(Page(kButtons))->Sheet();
    ASSERT_NE(sheet, nullptr);
    // The sheet's pages are indexed by the same button constants as the course's buttons.
    EXPECT_EQ(sheet->m_pages[kv::kBtnNext].GetDlgItemText(IDC_BTN_LABEL), CString(u"Onward"));
    // Visits all categories, including those not looked at above, before the stored values are
    // checked again.
    for (int c = 0; c < kCategoryCount; ++c) {
        Choose(c);
    }
    EXPECT_FALSE(Course().IsModified());
    EXPECT_EQ(Course().TemplateType, 7);
    EXPECT_EQ(Course().GraphicSize, 2);
    EXPECT_EQ(Course().ContentScreenCount, 9);
    const std::filesystem::path after = m_home->dir().path() / "after.ksv";
    ASSERT_TRUE(Course().SaveCourseFile(CString(after.string().c_str())));
    EXPECT_TRUE(FileBytes(before) == FileBytes(after));
}
