// The Edit view's question, activity and branching insertions with their keys, and the import
// of a new document and glossary screens through a small importer, in the program's Edit view.
#include "ShellFixture.h"

#include "app/frame/MainFrame.h"
#include "app/shell/KestrovaApp.h"
#include "dialogs/options/SmallDialogs.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/builders/ScreenLayouts.h"
#include "editor/pane/LeftPane.h"
#include "editor/tree/TreeQueries.h"
#include "editor/view/DocumentImporters.h"
#include "editor/view/EditFrmVw.h"
#include "objects/ComponentTypes.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/testing/InputSimulation.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "shell/CoursePage.h"

using kvtest::ShellTest;

namespace {
// Gives the names in list order, so one comparison checks the number of screens and their places
// together.
std::vector<std::string> Names(const CScreenList& list) {
    std::vector<std::string> out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        out.push_back(list.GetNext(pos)->GetName().ToUtf8());
    }
    return out;
}

// Builds two blank screens after the insertion point and has the tree show them.
class TwoScreenImporter : public kv::editor::SourceDocImporter {
public:
    TwoScreenImporter(CKestrovaDoc& doc, CEditFrmVw* view) : m_doc(doc), m_view(view) {}
    void SetInsertPoint(BOOL asChild, const CString& id) override {
        m_child = asChild;
        m_id = id;
    }
    void ClearInsertPoint() override {
        m_child = FALSE;
        m_id.Empty();
    }
    // Ignores the documents and works from the outline key alone. The screen with that key is the
    // starting point, and the new screens follow it.
    BOOL Import(CTypedPtrList<CPtrList, CTopic*>&, int, BOOL, const CString& id) override {
        CMetaMPage* after = m_doc.FindScreenByOutlineKey(id);
        CString key = kv::NextOutlineId(id);
        for (const char16_t* name : {u"Imported 1", u"Imported 2"}) {
            // The screen just added becomes the next insertion point, which keeps "Imported 1"
            // ahead of "Imported 2".
            after = kv::AddScreenBlank(m_doc, name, key, after, TRUE);
            key = kv::NextOutlineId(key);
        }
        // The screens were added to the document only, so the tree is refilled once after both are
        // in.
        m_view->PaneOps()->FillCourseTree();
        return TRUE;
    }
    int GlossaryItemCount() const override { return 0; }

private:
    CKestrovaDoc& m_doc;
    CEditFrmVw* m_view;
    BOOL m_child = FALSE;
    CString m_id;
};

class CountingGlossary : public kv::editor::GlossaryImporter {
public:
    int Import(const CStringList& documents) override {
        // One item per file named in the field, separated by ";".
        if (documents.IsEmpty()) {
            return 0;
        }
        const CString field = documents.GetHead();
        // Starts at 1 because separators stand between names: "a.docx;b.docx;c.docx" has two,
        // which gives 3.
        int n = 1;
        for (int i = 0; i < field.GetLength(); ++i) {
            n += field[i] == u';' ? 1 : 0;
        }
        return n;
    }
};

// Puts itself in place as the importer factory for as long as it lives and restores the former one
// when it goes. A test therefore declares it before running an import command and keeps it in
// scope until the command has returned.
class Importers : public kv::editor::DocumentImporterFactory {
public:
    explicit Importers(CEditFrmVw* view)
        : m_view(view), m_previous(kv::editor::SetDocumentImporterFactory(this)) {}
    ~Importers() override { kv::editor::SetDocumentImporterFactory(m_previous); }
    // Each call makes a fresh importer that belongs to the caller. The importer refers to the
    // document and the view without owning them, so both must outlive it.
    std::unique_ptr<kv::editor::SourceDocImporter> MakeSourceDocImporter(CKestrovaDoc& doc) override {
        return std::make_unique<TwoScreenImporter>(doc, m_view);
    }
    std::unique_ptr<kv::editor::GlossaryImporter> MakeGlossaryImporter(CKestrovaDoc&) override {
        return std::make_unique<CountingGlossary>();
    }

private:
    CEditFrmVw* m_view;
    // Borrowed from the registration call, only to be handed back in the destructor.
    kv::editor::DocumentImporterFactory* m_previous;
};

// Queues the answer to the next import dialog. The lambda copies the two text pointers, not the
// characters, so callers must pass strings that still exist when the dialog opens, as literals do.
void AnswerImport(const char* documents, const char* title, BOOL newTopic, BOOL glossaryOnly) {
    kv::ui::QueueDialogHandler([=](CDialog& d) {
        auto& dialog = static_cast<CDlgImportNewDocument&>(d);
        // Loads the members from the controls first, so that the write-back below leaves the
        // fields not set here as the dialog had them.
        dialog.UpdateData(TRUE);
        dialog.m_strDocuments = documents;
        dialog.m_strTopicTitle = title;
        dialog.m_bCreateTopic = newTopic;
        dialog.m_bGlossaryOnly = glossaryOnly;
        // Brings the controls into line with the members, so a later read of either gives the same
        // values.
        dialog.UpdateData(FALSE);
        d.EndDialog(IDOK);
    });
}

// The course is built by a call in each test and not in SetUp, because tests choose between the
// linear and the menu-based form.
class EditViewInsertionTest : public ShellTest {
protected:
    // The Edit step with a linear course of three blank screens, the first current.
    CEditFrmVw* OpenEditView(bool menuBased = false) {
        // A null result tells the caller that the program did not start, so each test asserts on
        // it before using the view.
        if (!Start()) {
            return nullptr;
        }
        CEditFrmVw* view = m_app->m_pEditView;
        PressCtrl('3');
        // Lets the step change finish before the view's course is used.
        kv::ui::RunIdle();
        CKestrovaDoc* course = view->GetCourse();
        course->MultipleTopicCourse = menuBased ? 1 : 0;
        CMetaMPage* after = nullptr;
        // Makes four screens: the main menu 1, the topic folders 1_1 and 1_2, and one screen 1_2_1
        // inside the last topic. Each is added after the one before it, so the list order follows
        // the outline.
        if (menuBased) {
            after = kv::AddScreenBlank(*course, u"Main menu", u"1", after, TRUE);
            after->SetType(kv::pt_folder);
            after->MainMenu = 1;
            after = kv::AddScreenBlank(*course, u"First topic", u"1_1", after, TRUE);
            after->SetType(kv::pt_folder);
            after = kv::AddScreenBlank(*course, u"Last topic", u"1_2", after, TRUE);
            after->SetType(kv::pt_folder);
            kv::AddScreenBlank(*course, u"Last topic screen", u"1_2_1", after, TRUE);
        } else {
            for (const char* id : {"1", "2", "3"}) {
                after = kv::AddScreenBlank(*course, CString(id), CString(id), after, TRUE);
            }
        }
        // The screens went into the document directly, so the pane's tree and thumbnails have to
        // be rebuilt from it before a test selects anything.
        view->PaneOps()->FillCourseTree();
        view->PaneOps()->BuildThumbnails();
        view->PaneOps()->ResetView();
        return view;
    }
    void ShowScreen(CEditFrmVw* view, const char* name) {
        kv::editor::LeftPane* pane = view->PaneOps();
        // Selection goes by name, so the wanted screen needs a name of its own in the course.
        pane->SelectScreenByName(CString(name));
        kv::ui::RunIdle();
    }
};
} // namespace

TEST_F(EditViewInsertionTest, CtrlAltF4AddsAMultipleChoiceScreenAfterTheCurrentOne) {
    CEditFrmVw* view = OpenEditView();
    ASSERT_NE(view, nullptr);
    // Building the course may have set the flag, so it is cleared to let the insertion alone
    // account for it later.
    view->GetCourse()->SetModifiedFlag(FALSE);
    kv::ui::SimulateKey(view, VK_F4, kv::ui::kControl | kv::ui::kAlt);
    EXPECT_EQ(Names(view->GetCourse()->Screens),
              (std::vector<std::string>{"1", "Multiple Choice", "2", "3"}));
    CMetaMPage* screen = view->GetCurrentPage();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetName(), u"Multiple Choice");
    EXPECT_EQ(screen->GetType(), kv::pt_question);
    // A question that has just been inserted is not filled in yet, so the tree marks it as
    // incomplete.
    EXPECT_EQ(kv::editor::ScreenTreeIcon(screen), kv::editor::kIconIncompleteQuestion);
    // Thumbnails count from 0, so the new second screen is number 1.
    EXPECT_EQ(view->Place().thumb, 1);
    EXPECT_TRUE(view->GetCourse()->IsModified());
    auto* question =
        dynamic_cast<CComponentMultipleChoice*>(screen->ComponentsOfType(kv::kMultipleChoice).front());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetCorrectFeedback(), view->GetCourse()->FeedBackCorrect);
    EXPECT_FALSE(kvtest::Screenshot(Frame(), "edit-view-multiple-choice").empty());
}

TEST_F(EditViewInsertionTest, BranchingQuestionsAreNumberedAndAnActivityCoversTheCoursePage) {
    CEditFrmVw* view = OpenEditView();
    ASSERT_NE(view, nullptr);
    view->Questions().OnAddBranchingQuestion();
    // The first question screen has become the current one, so the second lands behind it and not
    // between it and screen "1".
    view->Questions().OnAddBranchingQuestion();
    EXPECT_EQ(Names(view->GetCourse()->Screens),
              (std::vector<std::string>{"1", "Branching Question - 1", "Branching Question - 2", "2", "3"}));
    // A size other than the usual 1008 by 680 shows that the activity takes the page's current
    // size and not a fixed one.
    kv::SetCoursePageSize(1024, 744);
    view->Activities().AddHangman();
    CMetaMPage* screen = view->GetCurrentPage();
    ASSERT_EQ(screen->GetName(), u"Hangman game");
    EXPECT_EQ(screen->ComponentsOfType(kv::kHangman).front()->GetRect(), CRect(0, 0, 1024, 744));
    // The page size is shared state outside this view, so it is put back for the tests that
    // follow.
    kv::SetCoursePageSize(1008, 680);
}

TEST_F(EditViewInsertionTest, WithAssistiveElementsOnCtrlAltF1AsksAndNoAddsNothing) {
    CEditFrmVw* view = OpenEditView();
    ASSERT_NE(view, nullptr);
    view->GetCourse()->Accessibility = TRUE;
    m_messages->Clear();
    // The answer has to be in place before the key, since the question is asked while the key is
    // being handled.
    m_messages->Answer(IDNO);
    kv::ui::SimulateKey(view, VK_F1, kv::ui::kControl | kv::ui::kAlt);
    ASSERT_EQ(m_messages->Texts().size(), 1u);
    EXPECT_EQ(m_messages->Texts()[0].Left(36), u"Accessibility is turned on in this p");
    // The low four bits of a message box type hold the button set. The mask leaves out the icon
    // and default-button flags.
    EXPECT_EQ(m_messages->Requests()[0].type & 0xF, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(view->GetCourse()->Screens.GetCount(), 3);
    // Multiple choice never asks.
    m_messages->Clear();
    kv::ui::SimulateKey(view, VK_F4, kv::ui::kControl | kv::ui::kAlt);
    // Other messages are allowed here; only one that begins with the 13 letters of "Accessibility"
    // would be the question.
    for (const CString& text : m_messages->Texts()) {
        EXPECT_NE(text.Left(13), u"Accessibility");
    }
    EXPECT_EQ(view->GetCourse()->Screens.GetCount(), 4);
}

TEST_F(EditViewInsertionTest, AFlashQuestionIsIgnoredOnTabletAndPhoneProfilesOnly) {
    CEditFrmVw* view = OpenEditView();
    ASSERT_NE(view, nullptr);
    CKestrovaDoc* course = view->GetCourse();
    // The names differ in case, and neither may let the question in, so the count stays at 3
    // through both rounds.
    for (const char16_t* device : {u"iPad landscape", u"IPHONE 5"}) {
        course->DeviceName = device;
        view->Questions().OnInsertFlashQuestion();
        EXPECT_EQ(course->Screens.GetCount(), 3) << CString(device).ToUtf8();
    }
    // This name has "ipad" in the middle and not at its start, and the question is inserted, which
    // brings the count to 4.
    course->DeviceName = u"Desktop ipad-like";
    view->Questions().OnInsertFlashQuestion();
    EXPECT_EQ(course->Screens.GetCount(), 4);
}

// The same command runs once inside the last topic and once at the first topic. Only the former
// takes the assessment text; the latter gets the course's normal feedback.
TEST_F(EditViewInsertionTest, AMultipleChoiceScreenInTheLastAssessmentTopicCarriesTheAssessmentFeedback) {
    CEditFrmVw* view = OpenEditView(true);
    ASSERT_NE(view, nullptr);
    CKestrovaDoc* course = view->GetCourse();
    course->LastAssessmentTopic = TRUE;
    course->AssmntFeedBackCorrect = u"Assessed right";
    ShowScreen(view, "Last topic screen");
    ASSERT_EQ(view->GetCurrentPage()->GetName(), u"Last topic screen");
    view->Questions().OnMultipleChoice();
    // The command made the new screen current, so the question is looked up on the current page
    // and not on the screen selected before.
    auto* question = dynamic_cast<CComponentMultipleChoice*>(
        view->GetCurrentPage()->ComponentsOfType(kv::kMultipleChoice).front());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetCorrectFeedback(), u"Assessed right");
    ShowScreen(view, "First topic");
    view->Questions().OnMultipleChoice();
    question = dynamic_cast<CComponentMultipleChoice*>(
        view->GetCurrentPage()->ComponentsOfType(kv::kMultipleChoice).front());
    EXPECT_EQ(question->GetCorrectFeedback(), course->FeedBackCorrect);
}

TEST_F(EditViewInsertionTest, ImportToGlossaryOnlyShowsOneMessageWithTheTotal) {
    CEditFrmVw* view = OpenEditView();
    ASSERT_NE(view, nullptr);
    Importers importers(view);
    m_messages->Clear();
    // Three names in one field must give one message with the sum, not one message for each
    // document.
    AnswerImport("a.docx;b.docx;c.docx", "", FALSE, TRUE);
    view->Inserts().OnImportNewDocument();
    EXPECT_EQ(m_messages->Texts(),
              (std::vector<CString>{u"Import Glossary document(s) completed - 3 glossary items created."}));
    // The source importer would have added two screens, so an unchanged count shows that it did
    // not run.
    EXPECT_EQ(view->GetCourse()->Screens.GetCount(), 3);
}

TEST_F(EditViewInsertionTest, ImportAsANewTopicAppendsTheTopicAndPlacesTheScreens) {
    CEditFrmVw* view = OpenEditView(true);
    ASSERT_NE(view, nullptr);
    Importers importers(view);
    CKestrovaDoc* course = view->GetCourse();
    // The course may already have import topics, so the check is on the difference.
    const int topics = course->ImportTopics.GetCount();
    m_messages->Clear();
    AnswerImport("new.docx", "New topic", TRUE, FALSE);
    view->Inserts().OnImportNewDocument();
    EXPECT_EQ(course->ImportTopics.GetCount(), topics + 1);
    EXPECT_EQ(course->ImportTopics.GetTail()->TopicName, u"New topic");
    EXPECT_EQ(
        m_messages->Texts(),
        (std::vector<CString>{
            u"Since you have imported a document as a new topic, the Main Menu layout may need adjustment.",
            u"Import document(s) completed"}));
    // The four screens of the menu-based course plus the two that the importer adds. The topic is
    // recorded in ImportTopics and brings no further screen.
    EXPECT_EQ(course->Screens.GetCount(), 6);
}

TEST_F(EditViewInsertionTest, TwoGlossaryTermsBecomeTheGlossaryFoldersLastChildrenInOrder) {
    CEditFrmVw* view = OpenEditView();
    ASSERT_NE(view, nullptr);
    view->Inserts().AddGlossaryScreen(u"Apple", u"A fruit.");
    view->Inserts().AddGlossaryScreen(u"Pear", u"Another fruit.");
    kv::editor::LeftPane* pane = view->PaneOps();
    kv::CourseTree::Item* folder = nullptr;
    // The folder is found by its screen type among the tree's top-level items, and the pointer
    // stays null when there is none.
    for (const auto& root : pane->Tree().Roots()) {
        if (root->screen->GetType() == kv::pt_glossary) {
            folder = root.get();
        }
    }
    ASSERT_NE(folder, nullptr);
    // Both terms under one folder show that the second call used the folder already there.
    ASSERT_EQ(folder->children.size(), 2u);
    EXPECT_EQ(folder->children[0]->screen->GetName(), u"Apple");
    EXPECT_EQ(folder->children[1]->screen->GetName(), u"Pear");
    EXPECT_TRUE(view->GetCourse()->IsGlossaryScreen(folder->children[1]->screen));
}
