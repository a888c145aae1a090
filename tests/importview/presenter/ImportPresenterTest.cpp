// The Import view without its window: the lists read back, the import run's checks, confirmation
// and messages, and the control states before and after a course is built.
#include "importview/presenter/ImportPresenter.h"

#include "document/KestrovaDoc.h"
#include "document/Topic.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace kv::importview;

namespace {
// Runs the presenter against a real document, with the outside world replaced by hooks that
// record. A test fills the form through the handlers or by writing to the rows, calls Run(), and
// compares the recorded questions, messages, views and topics with the document and State(). The
// recording vectors grow over a test, except imported, which holds the last call alone. No hook
// touches the disk or opens a window.
class ImportPresenterTest : public ::testing::Test {
protected:
    ImportPresenterTest() : presenter(doc) {
        presenter.Initialise();
        presenter.UpdateFromDocument();
        // A path exists only if the test put it into existing, so each source is missing until
        // then.
        hooks.fileExists = [this](const CString& p) { return existing.count(p.ToUtf8()) > 0; };
        hooks.showView = [this](bool edit) { views.push_back(edit ? "edit" : "import"); };
        // Flattens each topic to number:name:source, so a topic without a source ends in a colon.
        // The list is cleared first, while runs counts the calls; an empty list with runs at 1
        // means the import was called without topics.
        hooks.importTopics = [this](CKestrovaDoc&, CTypedPtrList<CPtrList, CTopic*>& topics, BOOL menu,
                                    int& entries) {
            imported.clear();
            for (POSITION pos = topics.GetHeadPosition(); pos != nullptr;) {
                const CTopic* t = topics.GetNext(pos);
                imported.push_back(t->TopicNumber.ToUtf8() + ":" + t->TopicName.ToUtf8() + ":" +
                                   t->SourceDocument.ToUtf8());
            }
            importedMenu = menu;
            entries = 0;
            ++runs;
            return importResult;
        };
        // Two items for each document make the number in the message differ from the number of
        // documents: one glossary row gives 2.
        hooks.importGlossary = [](CKestrovaDoc& d) {
            return static_cast<int>(d.GlossaryDocuments.GetCount()) * 2;
        };
    }
    // Gives the same answer to each question asked in the run. Nothing is reset between runs, so a
    // test that calls this twice finds both results in told.
    void Run(bool answer = true) {
        presenter.CreateCourseNow(
            hooks,
            [this, answer](const CString& caption, const CString& text) {
                questions.push_back(caption.ToUtf8() + "|" + text.ToUtf8());
                return answer;
            },
            [this](const CString& text) { told.push_back(text.ToUtf8()); }, [this] { ++focused; });
    }
    // The row index counts from zero, so 2 is the third row. The cells are number, name, banner,
    // source and a flag kept as text. They are written in place without a handler; CreateCourseNow
    // reads them when it runs.
    void SetTopicRow(int row, const CString& name, const CString& source, const CString& banner = CString()) {
        TopicRow& r = presenter.TopicRows()[static_cast<std::size_t>(row)];
        r[1] = name;
        r[2] = banner;
        r[3] = source;
        r[4] = u"false";
    }

    // Must stay above presenter: members are built in the order they are declared, and presenter
    // is constructed from doc. Destruction runs the other way, so doc also outlives it.
    CKestrovaDoc doc;
    ImportPresenter presenter;
    ImportRunHooks hooks;
    std::set<std::string> existing;
    std::vector<std::string> views, imported, questions, told;
    BOOL importedMenu = FALSE;
    // What the import hook answers; a test sets FALSE to play a failed import.
    BOOL importResult = TRUE;
    int runs = 0;
    int focused = 0;
};
} // namespace

// Rows 2, 5 and 6 are filled. Row 5 has a banner alone and is dropped, so row 2 becomes topic 1
// and row 6 topic 2. A name without a source is enough to keep a row.
TEST_F(ImportPresenterTest, FilledRowsImportAsConsecutiveTopicsAndABannerOnlyRowIsDropped) {
    presenter.OnMenuCourse();
    // The rows are then written by unchecked index, so a wrong size has to stop the test here.
    ASSERT_EQ(presenter.TopicRows().size(), static_cast<std::size_t>(kTopicRows));
    SetTopicRow(2, u"Third row", u"/a.docx");
    SetTopicRow(5, CString(), CString(), u"Only a banner");
    SetTopicRow(6, u"Seventh row", CString());
    Run();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(importedMenu);
    EXPECT_EQ(imported, (std::vector<std::string>{"1:Third row:/a.docx", "2:Seventh row:"}));
    std::vector<std::string> stored;
    // The document's own list must carry the new numbers too, not just the list handed to the
    // hook.
    for (POSITION pos = doc.ImportTopics.GetHeadPosition(); pos != nullptr;) {
        const CTopic* t = doc.ImportTopics.GetNext(pos);
        stored.push_back(t->TopicNumber.ToUtf8() + ":" + t->TopicName.ToUtf8());
    }
    EXPECT_EQ(stored, (std::vector<std::string>{"1:Third row", "2:Seventh row"}));
    // Read back into the view so numbered.
    EXPECT_EQ(presenter.TopicRows()[1][0], CString(u"2"));
    EXPECT_EQ(told, (std::vector<std::string>{"Import document(s) completed"}));
    EXPECT_EQ(views, (std::vector<std::string>{"edit"}));
}

TEST_F(ImportPresenterTest, ChecksAndTheOnceOnlyConfirmation) {
    // A menu-based course without topics, a linear course without a source or glossary.
    presenter.OnMenuCourse();
    Run();
    presenter.OnLinearCourse();
    Run();
    // Both refusals are listed because told collects over the two runs.
    EXPECT_EQ(told, (std::vector<std::string>{"At least one Topic Name or Source Document must be specified.",
                                              "No Source Document has been specified."}));
    // Of the two refused runs together, one call to the focus callback is expected.
    EXPECT_EQ(focused, 1);
    EXPECT_EQ(runs, 0);
    // Answering No leaves the course importable.
    existing.insert("/course.docx");
    presenter.OnSourceDocumentChanged(u"/course.docx");
    Run(false);
    // One question after three runs: the two refused ones ended before the confirmation was asked.
    ASSERT_EQ(questions.size(), 1u);
    // With a start position of 0, rfind can match at the beginning alone, so this is a test of the
    // prefix and leaves the rest of the wording free.
    EXPECT_EQ(questions[0].rfind("Once Only|You may only import documents once", 0), 0u);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(doc.ImportAllowed);
}

// The limit is tried on both sides: 15 is not more than 15, so neither the notice nor the option
// appears, while 16 brings both.
TEST_F(ImportPresenterTest, SixteenTopicsNameTheListFormAndSetItFifteenDoNot) {
    for (const int count : {15, 16}) {
        SCOPED_TRACE(count);
        // Each count gets its own document, because the first successful run locks the course and
        // would affect the second.
        CKestrovaDoc fresh;
        ImportPresenter p(fresh);
        p.Initialise();
        p.UpdateFromDocument();
        p.OnMenuCourse();
        for (int i = 0; i < count; ++i) {
            p.TopicRows()[static_cast<std::size_t>(i)][1] = CString::Formatted(u"Topic %d", i + 1);
        }
        std::vector<std::string> asked;
        p.CreateCourseNow(
            hooks,
            [&asked](const CString&, const CString& text) {
                asked.push_back(text.ToUtf8());
                return true;
            },
            [](const CString&) {}, [] {});
        // With 16 topics the notice is part of the one confirmation, not a second question.
        ASSERT_EQ(asked.size(), 1u);
        const bool names =
            asked[0].find("more than 15 topics the Main Menu will be displayed in list form") !=
            std::string::npos;
        EXPECT_EQ(names, count == 16);
        EXPECT_EQ(fresh.MainMenuOnlyList != 0, count == 16);
    }
}

// The source is not in existing, but the glossary row is enough for the run to go on. The import
// hook is called with an empty list, and one glossary document times 2 gives the 2 in the message,
// which leaves the source documents out.
TEST_F(ImportPresenterTest, ALinearCourseWithAMissingSourceImportsTheGlossaryOnlyAndSaysSo) {
    presenter.OnLinearCourse();
    presenter.OnSourceDocumentChanged(u"/missing.docx");
    presenter.GlossaryRows()[0] = u"/glossary.docx";
    Run();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(imported.empty());
    EXPECT_EQ(told, (std::vector<std::string>{
                        "Import Glossary document(s) completed - 2 glossary items created."}));
}

// The source exists, so the topic import is really tried and its FALSE is what keeps the course
// unlocked. The message names the glossary alone, as nothing may claim that the documents were
// imported.
TEST_F(ImportPresenterTest, AFailedImportKeepsTheCourseImportableAndStillImportsTheGlossary) {
    importResult = FALSE;
    existing.insert("/course.docx");
    presenter.OnSourceDocumentChanged(u"/course.docx");
    presenter.GlossaryRows()[0] = u"/glossary.docx";
    Run();
    EXPECT_TRUE(doc.ImportAllowed);
    EXPECT_TRUE(presenter.State().importEnabled);
    EXPECT_EQ(told, (std::vector<std::string>{
                        "Import Glossary document(s) completed - 2 glossary items created."}));
}

TEST_F(ImportPresenterTest, TheTwoPowerpointOptionsExcludeEachOtherAndEveryControlMarksTheCourse) {
    // A handler with the two values expected after it is called with TRUE.
    struct Step {
        void (ImportPresenter::*handler)(BOOL);
        BOOL fast;
        BOOL slides;
    };
    // The order matters: from the second step on, the option being switched on meets the other one
    // set by the step before, so the exclusion is tried in both directions.
    for (const Step s : {Step{&ImportPresenter::OnSlidesAsImages, 0, 1},
                         Step{&ImportPresenter::OnFastPowerpointImport, 1, 0},
                         Step{&ImportPresenter::OnSlidesAsImages, 0, 1}}) {
        // Cleared in each round, or a mark left by the previous step would hide a handler that
        // sets none.
        doc.SetModifiedFlag(FALSE);
        (presenter.*s.handler)(TRUE);
        EXPECT_EQ(doc.FastPowerpointImport, s.fast);
        EXPECT_EQ(doc.ImportPowerpointAsImages, s.slides);
        EXPECT_EQ(presenter.State().fastImport, s.fast);
        EXPECT_EQ(presenter.State().slidesAsImages, s.slides);
        EXPECT_TRUE(doc.IsModified());
    }
    // For these four only the modified mark is checked, not the value stored.
    void (ImportPresenter::*flags[])(BOOL) = {
        &ImportPresenter::OnQuestionsAssessable, &ImportPresenter::OnForceTopicOrder,
        &ImportPresenter::OnFinalPerformanceScreens, &ImportPresenter::OnShowBannerNames};
    for (auto f : flags) {
        doc.SetModifiedFlag(FALSE);
        (presenter.*f)(TRUE);
        EXPECT_TRUE(doc.IsModified());
    }
    doc.SetModifiedFlag(FALSE);
    EXPECT_FALSE(presenter.OnMenuItemsAsList(TRUE)); // not built: no main menu to rebuild
    // The FALSE above does not mean the change was refused: the option is stored and the course
    // marked.
    EXPECT_TRUE(doc.MainMenuOnlyList);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ImportPresenterTest, ASecondClickOnMenuBasedChangesNothing) {
    presenter.OnMenuCourse();
    // Cleared between the two clicks, so that a mark found at the end can only come from the
    // second.
    doc.SetModifiedFlag(FALSE);
    presenter.OnMenuCourse();
    EXPECT_TRUE(doc.MultipleTopicCourse);
    EXPECT_TRUE(presenter.State().menuChecked);
    EXPECT_FALSE(presenter.State().linearChecked);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ImportPresenterTest, AfterASuccessfulImportTheCourseTypeSourceAndButtonStayLocked) {
    existing.insert("/course.docx");
    presenter.OnSourceDocumentChanged(u"/course.docx");
    Run();
    ASSERT_FALSE(doc.ImportAllowed);
    // The first pass reads the state the run left; the second reads it after UpdateFromDocument
    // has built it again, so the lock must come from the document and not from something the run
    // alone had set.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const ImportViewState& s = presenter.State();
        EXPECT_FALSE(s.linearEnabled);
        EXPECT_FALSE(s.sourceEnabled);
        EXPECT_FALSE(s.importEnabled);
        EXPECT_FALSE(s.menuListEnabled);
        // The topic rows are locked with the controls: their names and sources become read-only
        // and rows can no longer be deleted.
        EXPECT_TRUE(s.namesAndSourcesReadOnly);
        EXPECT_FALSE(s.rowDeletion);
        presenter.UpdateFromDocument(); // the view shown again
    }
    // A course made from a new document starts importable again.
    CKestrovaDoc fresh;
    // A second presenter with its own document is not locked, so the lock goes with the course.
    ImportPresenter again(fresh);
    again.Initialise();
    again.UpdateFromDocument();
    EXPECT_TRUE(again.State().linearEnabled);
    EXPECT_TRUE(again.State().sourceEnabled);
}
