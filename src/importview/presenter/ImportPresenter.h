// What the Import view shows and does, without its window: the state of every control from the
// course, the two lists read back into the course, and "Import document(s) now" with its checks,
// confirmation, importer and glossary runs and messages. The form (ImportFrmVw) binds controls to it.
#pragma once

#include "platform/base/collections/PtrList.h"
#include "platform/base/strings/CString.h"

#include <array>
#include <functional>
#include <vector>

class CKestrovaDoc;
class CTopic;

namespace kv::importview {

constexpr int kTopicRows = 24;
constexpr int kGlossaryRows = 10;
constexpr int kListFormTopics = 16;

// One row of the topic list: number, name, banner name, source document, assessable.
using TopicRow = std::array<CString, 5>;

// Enabled and checked states of the controls, as UpdateFromDocument and the updates set them.
struct ImportViewState {
    BOOL linearChecked = FALSE;
    BOOL menuChecked = FALSE;
    BOOL linearEnabled = TRUE;  // the two radios
    BOOL sourceEnabled = FALSE; // edit box, "Browse..." and label
    BOOL topicListEnabled = FALSE;
    BOOL forceOrderEnabled = FALSE;
    BOOL menuListEnabled = FALSE;
    BOOL noMenuImagesEnabled = FALSE;
    BOOL showBannerEnabled = FALSE;
    BOOL assessableEnabled = FALSE;
    BOOL importEnabled = FALSE;
    BOOL namesAndSourcesReadOnly = FALSE; // topic list columns 1 and 3, glossary column 1
    BOOL rowDeletion = TRUE;

    BOOL forceOrder = FALSE;
    BOOL menuList = FALSE;
    BOOL noMenuImages = FALSE;
    BOOL finalScreens = FALSE;
    BOOL fastImport = FALSE;
    BOOL slidesAsImages = FALSE;
    BOOL showBanners = FALSE;
    BOOL assessable = FALSE;
    CString source;
};

// What the import run asks of the program around it.
struct ImportRunHooks {
    // Runs the source-document importer over the topics; TRUE when it reached its end. The
    // glossary entries it found are written to glossaryEntries.
    std::function<BOOL(CKestrovaDoc&, CTypedPtrList<CPtrList, CTopic*>& topics, BOOL menu,
                       int& glossaryEntries)>
        importTopics;
    // Imports the glossary documents; the number of items made.
    std::function<int(CKestrovaDoc&)> importGlossary;
    // Switches to the Edit view (and back to this view when asked).
    std::function<void(bool edit)> showView;
    // The Edit view rebuilds its main menu screen (after the import) and its background screen.
    std::function<void()> rebuildMainMenu;
    std::function<void()> rebuildBackground;
    // The file exists.
    std::function<bool(const CString&)> fileExists;
};

class ImportPresenter {
public:
    explicit ImportPresenter(CKestrovaDoc& doc) : m_doc(doc) {}

    ImportViewState& State() { return m_state; }
    const ImportViewState& State() const { return m_state; }
    std::vector<TopicRow>& TopicRows() { return m_topics; }
    std::vector<CString>& GlossaryRows() { return m_glossary; }
    int TopicRowsRead() const { return m_topicRowsRead; }

    // The one-time set-up: 24 numbered topic rows, 10 glossary rows; the two PowerPoint and banner
    // defaults.
    void Initialise();
    void UpdateFromDocument();
    void UpdateLinearControls();
    void UpdateMenuControls();
    void UpdateImportState();

    // Control handlers: each writes its document field and marks the course modified.
    void OnLinearCourse();
    void OnMenuCourse();
    void OnSourceDocumentChanged(const CString& text);
    void OnQuestionsAssessable(BOOL on);
    void OnForceTopicOrder(BOOL on);
    // TRUE when the Edit view should rebuild the main menu (the course has been built).
    BOOL OnMenuItemsAsList(BOOL on);
    BOOL OnNoMainMenuImages(BOOL on);
    void OnFastPowerpointImport(BOOL on);
    void OnSlidesAsImages(BOOL on);
    void OnFinalPerformanceScreens(BOOL on);
    void OnShowBannerNames(BOOL on);

    // The lists read back into the course after an edit of either.
    void ReadTopicList();
    void ReadGlossaryList();
    void OnTopicListEdited();

    // "Import document(s) now". ask answers a Yes/No question (caption, text); tell shows a message.
    void CreateCourseNow(const ImportRunHooks& hooks,
                         const std::function<bool(const CString&, const CString&)>& ask,
                         const std::function<void(const CString&)>& tell,
                         const std::function<void()>& focusSource);

    static CString CourseTypeHelp();
    static CString GlossaryHelp();

private:
    void Modified();

    CKestrovaDoc& m_doc;
    ImportViewState m_state;
    std::vector<TopicRow> m_topics;
    std::vector<CString> m_glossary;
    int m_topicRowsRead = 0;
};
} // namespace kv::importview
