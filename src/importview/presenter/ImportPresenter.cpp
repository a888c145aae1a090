/*
 * Keeps the Import view's control state and the course in step, and runs the one-time import.
 * UpdateFromDocument copies the course into the state and the two row lists; the handlers write
 * single changes back, and the Read methods rebuild the course's lists from the rows. The enabling
 * updates overwrite each other's fields, so their order matters: linear, then menu, then import
 * state. CreateCourseNow reads the lists, checks and confirms, runs the hooks and refreshes the
 * state. A successful import clears ImportAllowed, which then locks most of the controls that
 * shape an import.
 */
#include "importview/presenter/ImportPresenter.h"

#include "document/KestrovaDoc.h"
#include "document/Topic.h"

namespace kv::importview {
namespace {
constexpr const char16_t* kNeedTopic = u"At least one Topic Name or Source Document must be specified.";
constexpr const char16_t* kNeedSource = u"No Source Document has been specified.";
constexpr const char16_t* kOnceOnlyCaption = u"Once Only";
constexpr const char16_t* kOnceOnly =
    u"You may only import documents once using this tab.\nTo convert other documents you will need to use the Edit "
    u"tab.\n\nAre you sure you wish to continue?";
// The "more than 15" in this text has to agree with kListFormTopics, which is 16.
constexpr const char16_t* kOnceOnlyListForm =
    u"You may only import documents once using this tab.\nTo convert other documents you will need to use the Edit "
    u"tab.\n\nBecause there are more than 15 topics the Main Menu will be displayed in list form.\n\nAre you sure you "
    u"wish to continue?";
constexpr const char16_t* kDoneWithGlossary =
    u"Import document(s) and Glossary completed - %d glossary items created.";
constexpr const char16_t* kDone = u"Import document(s) completed";
constexpr const char16_t* kGlossaryOnlyDone =
    u"Import Glossary document(s) completed - %d glossary items created.";

// The list holds plain pointers and does not free them, so each topic is taken out and then
// deleted, leaving the list empty.
void PresenterDeleteTopics(CTypedPtrList<CPtrList, CTopic*>& topics) {
    while (!topics.IsEmpty()) {
        delete topics.RemoveHead();
    }
}
} // namespace

CString ImportPresenter::CourseTypeHelp() {
    return CString(
               u"Linear courses are a single stream of consecutive screens where no user menu exists.\r\rMenu-based "
               u"courses contain multiple topics which can be accessed by the user from an automatically created "
               u"menu.\r\r") +
           CString(
               u"If you choose to create a menu-based course you must ensure that the content of each topic is "
               u"contained within a separate Word or Powerpoint source document.");
}

CString ImportPresenter::GlossaryHelp() {
    return CString(
        u"A glossary document is a formatted Word document meant for adding items to the glossary.");
}

void ImportPresenter::Modified() {
    m_doc.SetModifiedFlag(TRUE);
}

// Writes two defaults straight into the course without marking it modified, replacing the values
// it had. The state does not show them until UpdateFromDocument runs. Rows are numbered from 1, so
// index 0 shows "1" and index 23 shows "24".
void ImportPresenter::Initialise() {
    m_topics.assign(kTopicRows, TopicRow{});
    for (int i = 0; i < kTopicRows; ++i) {
        m_topics[static_cast<std::size_t>(i)][0] = CString::Formatted(u"%d", i + 1);
    }
    m_glossary.assign(kGlossaryRows, CString());
    m_doc.FastPowerpointImport = 1;
    m_doc.ShowBannerNames = 1;
}

// Reads linearChecked, so the radio state must be set first. UpdateMenuControls, run after it,
// overwrites everything set here except sourceEnabled.
void ImportPresenter::UpdateLinearControls() {
    const BOOL linear = m_doc.ImportAllowed ? m_state.linearChecked : FALSE;
    m_state.sourceEnabled = linear;
    m_state.forceOrderEnabled = FALSE;
    m_state.menuListEnabled = FALSE;
    m_state.noMenuImagesEnabled = FALSE;
    m_state.showBannerEnabled = FALSE;
    m_state.assessableEnabled = TRUE;
}

void ImportPresenter::UpdateMenuControls() {
    const BOOL menu = m_state.menuChecked;
    m_state.topicListEnabled = menu;
    m_state.forceOrderEnabled = menu;
    m_state.menuListEnabled = m_doc.ImportAllowed;
    m_state.noMenuImagesEnabled = m_doc.ImportAllowed;
    m_state.showBannerEnabled = menu;
    // Set without looking at the course type, so a caller handling a linear course has to set it
    // again afterwards.
    m_state.assessableEnabled = FALSE;
    if (m_doc.MultipleTopicCourse) {
        m_state.importEnabled = TRUE;
    }
}

// Runs after the other two updates, because it narrows what they allowed: sourceEnabled can be
// switched off here but not on. The read-only and row-deletion locks go one way too; nothing in
// this class lifts them again.
void ImportPresenter::UpdateImportState() {
    const BOOL allowed = m_doc.ImportAllowed;
    m_state.linearEnabled = allowed;
    m_state.sourceEnabled = m_state.sourceEnabled && allowed;
    m_state.importEnabled = allowed;
    m_state.menuListEnabled = allowed;
    m_state.noMenuImagesEnabled = allowed;
    if (!allowed) {
        m_state.namesAndSourcesReadOnly = TRUE;
        m_state.rowDeletion = FALSE;
    }
}

void ImportPresenter::UpdateFromDocument() {
    ImportViewState& s = m_state;
    s.showBanners = m_doc.ShowBannerNames;
    const BOOL menu = m_doc.MultipleTopicCourse;
    // The two radio states come before the update calls, which read them to decide what to enable.
    s.menuChecked = menu;
    s.linearChecked = !menu;
    s.fastImport = m_doc.FastPowerpointImport;
    s.finalScreens = m_doc.CreateFinalFeedbackScreen;
    s.slidesAsImages = m_doc.ImportPowerpointAsImages;
    s.forceOrder = m_doc.CompleteTopicsInOrder;
    s.menuList = m_doc.MainMenuOnlyList;
    s.noMenuImages = m_doc.HideMainMenuImages;
    UpdateLinearControls();
    UpdateMenuControls();
    // The menu-control update leaves the linear course's own controls as the linear update set them.
    if (!menu) {
        s.topicListEnabled = FALSE;
        s.forceOrderEnabled = FALSE;
        s.menuListEnabled = FALSE;
        s.noMenuImagesEnabled = FALSE;
        s.showBannerEnabled = FALSE;
        s.assessableEnabled = TRUE;
    } else {
        s.forceOrderEnabled = TRUE;
        s.menuListEnabled = m_doc.ImportAllowed;
        s.noMenuImagesEnabled = m_doc.ImportAllowed;
    }
    s.source = m_doc.SourceDocument;
    if (!menu) {
        // Only the display is cleared and locked. QuestionsAssessable in the course keeps its
        // value and shows again once LastAssessmentTopic is off.
        if (m_doc.LastAssessmentTopic) {
            s.assessable = FALSE;
            s.assessableEnabled = FALSE;
        } else {
            s.assessable = m_doc.QuestionsAssessable;
            s.assessableEnabled = TRUE;
        }
    }
    // With no stored topics the present rows stay, which keeps the numbered blank rows from
    // Initialise. Otherwise the rows are replaced one for one: three stored topics give three
    // rows, with no blank ones added.
    if (!m_doc.ImportTopics.IsEmpty()) {
        m_topics.clear();
        for (POSITION pos = m_doc.ImportTopics.GetHeadPosition(); pos != nullptr;) {
            const CTopic* t = m_doc.ImportTopics.GetNext(pos);
            m_topics.push_back(
                {t->TopicNumber, t->TopicName, t->BannerName, t->SourceDocument, t->AssessableQuestions});
        }
    }
    m_glossary.clear();
    for (POSITION pos = m_doc.GlossaryDocuments.GetHeadPosition(); pos != nullptr;) {
        m_glossary.push_back(m_doc.GlossaryDocuments.GetNext(pos));
    }
    // Fills up with blank rows to the fixed height: three paths get seven blanks. More than ten
    // paths are all kept.
    while (m_glossary.size() < static_cast<std::size_t>(kGlossaryRows)) {
        m_glossary.emplace_back();
    }
    // Has to come last, since UpdateMenuControls may have set importEnabled for a menu-based
    // course even when importing is no longer allowed.
    UpdateImportState();
}

void ImportPresenter::OnLinearCourse() {
    m_state.linearChecked = TRUE;
    m_state.menuChecked = FALSE;
    // The old value is kept so that a click on the radio already chosen refreshes the controls
    // without marking the course modified.
    const BOOL was = m_doc.MultipleTopicCourse;
    m_doc.MultipleTopicCourse = 0;
    UpdateLinearControls();
    UpdateMenuControls();
    // UpdateMenuControls has just switched this off, so it is worked out again here for the linear
    // course.
    m_state.assessableEnabled = !m_doc.LastAssessmentTopic;
    if (was) {
        Modified();
    }
}

void ImportPresenter::OnMenuCourse() {
    if (m_doc.MultipleTopicCourse) {
        return; // already menu-based: the click changes nothing
    }
    m_state.menuChecked = TRUE;
    m_state.linearChecked = FALSE;
    m_doc.MultipleTopicCourse = 1;
    UpdateLinearControls();
    UpdateMenuControls();
    Modified();
}

void ImportPresenter::OnSourceDocumentChanged(const CString& text) {
    m_state.source = text;
    // Refilling the box with the text the course already has does not count as a change.
    if (text != m_doc.SourceDocument) {
        m_doc.SourceDocument = text;
        Modified();
    }
}

void ImportPresenter::OnQuestionsAssessable(BOOL on) {
    m_state.assessable = on;
    m_doc.QuestionsAssessable = on;
    Modified();
}

void ImportPresenter::OnForceTopicOrder(BOOL on) {
    m_state.forceOrder = on;
    m_doc.CompleteTopicsInOrder = on;
    Modified();
}

BOOL ImportPresenter::OnMenuItemsAsList(BOOL on) {
    m_state.menuList = on;
    m_doc.MainMenuOnlyList = on;
    Modified();
    return !m_doc.ImportAllowed;
}

BOOL ImportPresenter::OnNoMainMenuImages(BOOL on) {
    m_state.noMenuImages = on;
    m_doc.HideMainMenuImages = on;
    Modified();
    return !m_doc.ImportAllowed;
}

void ImportPresenter::OnFastPowerpointImport(BOOL on) {
    m_state.fastImport = on;
    m_doc.FastPowerpointImport = on;
    // Fast import and slides as images exclude each other. Switching one on clears the other in
    // both state and course; switching one off leaves the other alone, so both may be off.
    if (on) {
        m_state.slidesAsImages = FALSE;
        m_doc.ImportPowerpointAsImages = 0;
    }
    Modified();
}

void ImportPresenter::OnSlidesAsImages(BOOL on) {
    m_state.slidesAsImages = on;
    m_doc.ImportPowerpointAsImages = on;
    if (on) {
        m_state.fastImport = FALSE;
        m_doc.FastPowerpointImport = 0;
    }
    Modified();
}

void ImportPresenter::OnFinalPerformanceScreens(BOOL on) {
    m_state.finalScreens = on;
    m_doc.CreateFinalFeedbackScreen = on;
    Modified();
}

void ImportPresenter::OnShowBannerNames(BOOL on) {
    m_state.showBanners = on;
    m_doc.ShowBannerNames = on;
    Modified();
}

// Rebuilds the course's topics from the rows. A row counts if it has a name (column 1) or a source
// document (column 3); a banner name alone is not enough. Row numbers are kept as they stand, so
// filling rows 1 and 3 stores topics "1" and "3". The course is marked modified even if nothing
// differs.
void ImportPresenter::ReadTopicList() {
    m_doc.DeleteImportTopics();
    m_topicRowsRead = 0;
    for (const TopicRow& row : m_topics) {
        if (row[1].IsEmpty() && row[3].IsEmpty()) {
            continue;
        }
        m_doc.ImportTopics.AddTail(new CTopic(row[0], row[1], row[2], row[3], row[4]));
        ++m_topicRowsRead;
    }
    Modified();
}

// Blank rows are dropped, so gaps in the list close up when UpdateFromDocument fills it again.
void ImportPresenter::ReadGlossaryList() {
    m_doc.GlossaryDocuments.RemoveAll();
    for (const CString& path : m_glossary) {
        if (!path.IsEmpty()) {
            m_doc.GlossaryDocuments.AddTail(path);
        }
    }
    Modified();
}

void ImportPresenter::OnTopicListEdited() {
    ReadTopicList();
    // Uses the count ReadTopicList has just made: 15 filled rows leave the list-form choice open,
    // 16 close it.
    m_state.menuListEnabled = m_topicRowsRead < kListFormTopics && m_doc.ImportAllowed;
}

// Each hook and focusSource may be empty and is tested before use, but ask and tell are called
// untested and must be set.
void ImportPresenter::CreateCourseNow(const ImportRunHooks& hooks,
                                      const std::function<bool(const CString&, const CString&)>& ask,
                                      const std::function<void(const CString&)>& tell,
                                      const std::function<void()>& focusSource) {
    // Holds this run's own topic objects, separate from those in the course. Each way out after
    // topics have been added must free them; the two early returns below happen only while the
    // list is empty.
    CTypedPtrList<CPtrList, CTopic*> topics;
    const BOOL menu = m_doc.MultipleTopicCourse;
    if (menu) {
        ReadTopicList();
        int number = 0;
        for (POSITION pos = m_doc.ImportTopics.GetHeadPosition(); pos != nullptr;) {
            const CTopic* t = m_doc.ImportTopics.GetNext(pos);
            if (t->TopicName.IsEmpty() && t->SourceDocument.IsEmpty()) {
                continue;
            }
            // Numbers the topics without gaps, whatever the rows said: topics from rows 2 and 5
            // become "1" and "2".
            topics.AddTail(new CTopic(CString::Formatted(u"%d", ++number), t->TopicName, t->BannerName,
                                      t->SourceDocument, t->AssessableQuestions));
        }
        // The renumbered topics go back into the course as fresh copies, so that freeing this
        // run's list later leaves the course's topics intact.
        m_doc.DeleteImportTopics();
        for (POSITION pos = topics.GetHeadPosition(); pos != nullptr;) {
            const CTopic* t = topics.GetNext(pos);
            m_doc.ImportTopics.AddTail(new CTopic(t->TopicNumber, t->TopicName, t->BannerName,
                                                  t->SourceDocument, t->AssessableQuestions));
        }
    } else if (!m_doc.SourceDocument.IsEmpty() && hooks.fileExists &&
               hooks.fileExists(m_doc.SourceDocument)) {
        // A linear course becomes one topic with no number or name. If the file is not found, or
        // there is no fileExists hook, the list stays empty and the check below decides what
        // happens.
        topics.AddTail(new CTopic(CString(), CString(), CString(), m_doc.SourceDocument,
                                  m_doc.QuestionsAssessable ? u"TRUE" : u"FALSE"));
    }
    // Must come before the checks, which read GlossaryDocuments.
    ReadGlossaryList();

    // Glossary documents do not make up for missing topics in a menu-based course, while a linear
    // course may go on with glossary documents alone.
    if (menu && topics.IsEmpty()) {
        tell(CString(kNeedTopic));
        return;
    }
    if (!menu && topics.IsEmpty() && m_doc.GlossaryDocuments.IsEmpty()) {
        tell(CString(kNeedSource));
        if (focusSource) {
            focusSource();
        }
        return;
    }
    const int count = static_cast<int>(topics.GetCount());
    // The longer question is for a menu that is about to be changed to list form: 16 topics with
    // MainMenuOnlyList off get it, 15 do not.
    const bool listForm = count >= kListFormTopics && !m_doc.MainMenuOnlyList;
    if (!ask(CString(kOnceOnlyCaption), CString(listForm ? kOnceOnlyListForm : kOnceOnly))) {
        // Saying No stops the import, but the lists read above stay in the course.
        PresenterDeleteTopics(topics);
        return;
    }
    if (hooks.showView) {
        // The switch comes before the import because the import's calls to the Edit view have no
        // effect on a view that does not exist.
        hooks.showView(true);
    }
    int glossaryItems = 0;
    // A missing hook counts as a failed import. ImportAllowed is cleared only on success.
    const BOOL imported = hooks.importTopics ? hooks.importTopics(m_doc, topics, menu, glossaryItems) : FALSE;
    if (imported) {
        m_doc.ImportAllowed = 0;
        UpdateImportState();
    } else {
        // A failed run may have written a count already; it is dropped so that the messages do not
        // report it.
        glossaryItems = 0;
    }
    if (hooks.rebuildMainMenu) {
        hooks.rebuildMainMenu();
    }
    m_state.namesAndSourcesReadOnly = TRUE;
    if (!m_doc.GlossaryDocuments.IsEmpty() && hooks.importGlossary) {
        // Runs even when the topic import failed, and adds to its count: 4 entries from the topics
        // and 6 from glossary documents are reported as 10.
        glossaryItems += hooks.importGlossary(m_doc);
    }
    if (imported) {
        if (count > 0) {
            tell(glossaryItems > 0 ? CString::Formatted(kDoneWithGlossary, glossaryItems) : CString(kDone));
        }
        // The same limit as in the question above: 16 topics switch the menu to list form. It is
        // set before UpdateFromDocument, which copies it into the state.
        if (count > kListFormTopics - 1) {
            m_doc.MainMenuOnlyList = 1;
        }
    } else if (glossaryItems > 0) {
        tell(CString::Formatted(kGlossaryOnlyDone, glossaryItems));
    }
    // Covers a linear run with glossary documents only. The message for imported topics needs a
    // count above zero, so the two are not both shown.
    if (count == 0 && glossaryItems > 0 && imported) {
        tell(CString::Formatted(kGlossaryOnlyDone, glossaryItems));
    }
    m_state.rowDeletion = FALSE;
    UpdateFromDocument();
    // Frees whatever is still in the list, so importTopics must not leave a topic there that
    // something else goes on using.
    PresenterDeleteTopics(topics);
    if (hooks.rebuildBackground) {
        hooks.rebuildBackground();
    }
}
} // namespace kv::importview
