// "Import new document..." and glossary screens: the importer builds its screens at the
// author's place in the course tree or as a new topic of the main menu; a glossary screen is a
// text screen for one term, the last child of the glossary folder.
#include "editor/view/EditFrmVw.h"

#include "dialogs/options/SmallDialogs.h"
#include "document/DocumentViews.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/Topic.h"
#include "document/builders/ScreenLayouts.h"
#include "editor/pane/LeftPane.h"
#include "editor/tree/TreeQueries.h"
#include "editor/view/DocumentImporters.h"
#include "objects/ComponentTypes.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/commands/CmdTarget.h"

namespace kv::editor {
namespace {
// Null until SetDocumentImporterFactory is called; while it is null, OnImportNewDocument stops
// with the kNoImporter message. The pointer is borrowed: nothing here deletes the factory.
DocumentImporterFactory* g_importers = nullptr;
} // namespace

DocumentImporterFactory* GetDocumentImporterFactory() {
    return g_importers;
}

// Hands back the factory that was installed before, so a caller can put it back later. Null
// uninstalls. Neither the old nor the new factory is deleted, so the caller must keep the new one
// alive while it is installed.
DocumentImporterFactory* SetDocumentImporterFactory(DocumentImporterFactory* factory) {
    DocumentImporterFactory* previous = g_importers;
    g_importers = factory;
    return previous;
}
} // namespace kv::editor

namespace {
constexpr const char16_t* kGlossaryOnlyDone =
    u"Import Glossary document(s) completed - %d glossary items created.";
constexpr const char16_t* kImportWithGlossaryDone =
    u"Import document(s) and Glossary completed - %d glossary items created.";
constexpr const char16_t* kImportDone = u"Import document(s) completed";
constexpr const char16_t* kNoImporter = u"Documents cannot be imported: no document importer is installed.";
constexpr const char16_t* kNewTopicMessage =
    u"Since you have imported a document as a new topic, the Main Menu layout may need adjustment.";

// The list holds raw pointers and does not delete its topics, so the importing command calls this
// on each way out once its list is filled.
void DeleteTopics(CTypedPtrList<CPtrList, CTopic*>& topics) {
    while (!topics.IsEmpty()) {
        delete topics.RemoveHead();
    }
}
} // namespace

void kv::editor::InsertCommands::OnImportNewDocument() {
    CKestrovaDoc* course = m_view.GetCourse();
    if (course == nullptr) {
        return;
    }
    CDlgImportNewDocument dialog(&m_view);
    dialog.m_pCurrentScreen = m_view.GetCurrentPage();
    dialog.m_bMayCreateTopic = course->MultipleTopicCourse == 1;
    // A document or a topic title alone is enough to go on; OK with both fields empty counts as a
    // cancel.
    if (dialog.DoModal() != IDOK || (dialog.m_strDocuments.IsEmpty() && dialog.m_strTopicTitle.IsEmpty())) {
        return;
    }
    CWaitCursor wait;
    kv::editor::DocumentImporterFactory* importers = kv::editor::GetDocumentImporterFactory();
    if (importers == nullptr) {
        AfxMessageBox(CString(kNoImporter));
        return;
    }
    // A glossary-only import ends here: no topic is built, the current screen is not left and no
    // insert point is set. The dialog's document string goes in as a single list entry.
    if (dialog.m_bGlossaryOnly) {
        std::unique_ptr<kv::editor::GlossaryImporter> glossary = importers->MakeGlossaryImporter(*course);
        CStringList documents;
        documents.AddTail(dialog.m_strDocuments);
        const int created = glossary ? glossary->Import(documents) : 0;
        AfxMessageBox(CString::Formatted(kGlossaryOnlyDone, created), MB_OK | MB_ICONINFORMATION);
        return;
    }
    CTypedPtrList<CPtrList, CTopic*> topics;
    topics.AddTail(
        new CTopic(CString(), dialog.m_strTopicTitle, dialog.m_strBanner, dialog.m_strDocuments, u"FALSE"));
    std::unique_ptr<kv::editor::SourceDocImporter> importer = importers->MakeSourceDocImporter(*course);
    if (importer == nullptr) {
        // The topic was allocated before the importer was asked for, so this early exit has to
        // free it too.
        DeleteTopics(topics);
        return;
    }
    m_view.LeaveCurrentScreen(false);
    kv::editor::LeftPane* pane = m_view.PaneOps();
    const BOOL newTopic = dialog.m_bCreateTopic;
    // For a new topic the main menu screen is made current first, because the insert id below is
    // read from the current page. If the tree has no main menu item, the page that was current
    // stays the reference.
    if (newTopic) {
        if (kv::CourseTree::Item* menu = kv::editor::FindMainMenuItem(pane->Tree());
            menu != nullptr && kv::IsMainMenuScreen(menu->screen)) {
            pane->SetCurrentItem(menu);
            m_view.SetCurrentPage(menu->screen);
            pane->SetThumbIndex(m_view.PaneOps()->FindThumbIndex(menu->screen));
        }
    }
    // The insert id is normally the current page's outline key, or an empty string without a page.
    // When the author stands on a container and no new topic is wanted, it becomes the id of the
    // container's next child and asChild is set, so the screens go inside the container.
    CString insertId = m_view.GetCurrentPage() ? m_view.GetCurrentPage()->GetOutlineKey() : CString();
    BOOL asChild = FALSE;
    if (!newTopic && m_view.GetCurrentPage() != nullptr &&
        m_view.GetCurrentPage()->GetType() == kv::pt_container) {
        insertId = m_view.NextChildId();
        asChild = TRUE;
    }
    importer->SetInsertPoint(asChild, insertId);
    if (importer->Import(topics, 0, newTopic, insertId)) {
        if (newTopic) {
            // The course gets a CTopic of its own, as the one in the local list is deleted at the
            // end. Its number is taken before it is added: with two topics already listed, the new
            // one is "3".
            course->ImportTopics.AddTail(
                new CTopic(CString::Formatted(u"%d", course->ImportTopics.GetCount() + 1),
                           dialog.m_strTopicTitle, dialog.m_strBanner, dialog.m_strDocuments, u"FALSE"));
            m_view.Layout().RebuildMainMenu(FALSE, FALSE);
            AfxMessageBox(CString(kNewTopicMessage), MB_OK | MB_ICONINFORMATION);
        }
        m_view.PaneOps()->NumberScreens();
        m_view.PaneOps()->TreeChanged();
        pane->RelistThumbs();
        kv::GetDocumentViews().UpdateImportView();
        // The count decides the closing message: with 0 glossary items the plain text is shown,
        // with 4 the text that names the 4 items.
        const int glossaryItems = importer->GlossaryItemCount();
        AfxMessageBox(glossaryItems > 0 ? CString::Formatted(kImportWithGlossaryDone, glossaryItems)
                                        : CString(kImportDone),
                      MB_OK | MB_ICONINFORMATION);
    }
    // Reached after a failed import as well, so the insert point and the local topics are cleared
    // on both outcomes.
    importer->ClearInsertPoint();
    DeleteTopics(topics);
}

// Makes a text-only screen titled with the term under the glossary folder, puts the text into its
// first text box and then shows the screen. Nothing is reported when the folder or the screen
// cannot be had; the method just returns.
void kv::editor::InsertCommands::AddGlossaryScreen(const CString& term, const CString& text) {
    CKestrovaDoc* course = m_view.GetCourse();
    if (course == nullptr) {
        return;
    }
    kv::editor::LeftPane* pane = m_view.PaneOps();
    pane->AddGlossaryFolder();
    kv::CourseTree::Item* folder = nullptr;
    // The folder is looked up again among the root items after AddGlossaryFolder, by screen type
    // and not by title; the first match wins.
    for (const auto& root : pane->Tree().Roots()) {
        if (root->screen != nullptr && root->screen->GetType() == kv::pt_glossary) {
            folder = root.get();
            break;
        }
    }
    if (folder == nullptr) {
        return;
    }
    pane->SetCurrentItem(folder);
    const CString id = pane->NextChildId(folder);
    CMetaMPage* screen = kv::AddScreenTextOnly(*course, term, id, folder->screen, FALSE);
    if (screen == nullptr) {
        return;
    }
    // The current screen is left only once the new one exists, so a failed creation does not close
    // what the author had open.
    m_view.LeaveCurrentScreen(false);
    if (course->KeepClassicTextboxes) {
        for (CComponentBase* c : screen->ComponentsOfType(kv::kTextbox)) {
            if (auto* box = dynamic_cast<CComponentTextbox*>(c)) {
                kv::rtf::RichEditModel& edit = box->GetEdit();
                // Setting both ends of the selection to the text length leaves an empty selection
                // at the end, so ReplaceSel appends the text. The newer text box in the other
                // branch has its whole text replaced instead.
                edit.SetSel(edit.GetTextLength(), edit.GetTextLength());
                edit.ReplaceSel(text);
            }
            // The break stands outside the cast test, so only the first component of this type is
            // looked at, even if the cast fails.
            break;
        }
    } else {
        for (CComponentBase* c : screen->ComponentsOfType(kv::kTextbox2)) {
            if (auto* box = dynamic_cast<CComponentTextbox2*>(c)) {
                box->GetControl().SetWholeText(text);
            }
            break;
        }
    }
    // The thumbnail index is kept both in the pane and in the view's place; both are reset before
    // the added screen is shown so that they agree.
    pane->SetThumbIndex(-1);
    m_view.Place().thumb = -1;
    m_view.ShowAddedScreen(screen);
    m_view.Layout().UpdateMenuLinks();
}
