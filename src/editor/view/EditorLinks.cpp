/*
 * Routes calls from the document and the page objects to the Edit view through one static
 * EditViewLinks object, registered under two interfaces. InstallEditorLinks puts it in front of
 * whatever was registered and remembers that; RemoveEditorLinks puts it back. Most calls go to the
 * view, its canvas or its panes and do nothing when these are absent, while some fall back to the
 * earlier views. The question panels find their parent window and course through the same object.
 */
#include "editor/view/EditorLinks.h"

#include "document/DocumentViews.h"
#include "document/MetaMPage.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentScreen.h"
#include "objects/EditorServices.h"
#include "platform/ui/framework/Document.h"
#include "qeditors/QuestionPanels.h"
#include "qeditors/activities/ActivityPanels.h"
#include "shell/CoursePage.h"

namespace kv::editor {
namespace {
// Answers what is the Edit view's and passes the other views' calls to the views registered before.
class EditViewLinks : public kv::ChainedDocumentViews, public kv::EditorServices {
public:
    // Not owned. Null means that no Edit view is installed, and the methods below test for it.
    CEditFrmVw* view = nullptr;
    // The editor services replaced at installation, kept so that removal can restore them.
    kv::EditorServices* previousEditor = nullptr;

    CScrollViewEx* Canvas() const { return view ? view->GetCanvas() : nullptr; }

    // kv::DocumentViews: the Edit view's part.
    bool HasEditView() override { return view != nullptr; }
    void SetCurrentScreen(CMetaMPage* screen) override {
        if (view) {
            view->SetCurrentPage(screen);
        }
    }
    CMetaMPage* GetCurrentScreen() override { return view ? view->GetCurrentPage() : nullptr; }
    void ClearCanvasSelection() override {
        if (view) {
            view->ClearCanvasSelection();
        }
    }
    void SetCanvasPageSize(int width, int height) override {
        // Canvas and layout are updated independently: a view whose canvas does not exist yet
        // still gets its background layout size.
        if (CScrollViewEx* canvas = Canvas()) {
            canvas->SetScrollSizes(MM_TEXT, CSize(width, height));
        }
        if (view) {
            view->Layout().SetBackgroundLayoutSize(width, height);
        }
    }
    void FreeBackgroundBitmap() override {
        if (CScrollViewEx* canvas = Canvas()) {
            canvas->FreeBackgroundBitmap();
        }
    }
    void BuildBackgroundScreen() override {
        if (view) {
            view->Layout().BuildBackgroundScreen();
        }
    }
    void BuildBackgroundBitmap() override {
        if (CScrollViewEx* canvas = Canvas()) {
            canvas->BuildBackgroundBitmap();
        }
    }
    void AddGlossaryScreen(const CString& term, const CString& text) override {
        if (view) {
            view->Inserts().AddGlossaryScreen(term, text);
        } else {
            // Without an Edit view the call goes down the chain, so the earlier views can still
            // handle it. The next three methods do the same.
            ChainedDocumentViews::AddGlossaryScreen(term, text);
        }
    }
    void RescaleCourseLayout(int oldWidth, int oldHeight, int width, int height) override {
        if (view) {
            view->Layout().RescaleCourseLayout(oldWidth, oldHeight, width, height);
        } else {
            ChainedDocumentViews::RescaleCourseLayout(oldWidth, oldHeight, width, height);
        }
    }
    void RepositionThemeButtons() override {
        if (view) {
            view->Layout().RepositionThemeButtons();
        } else {
            ChainedDocumentViews::RepositionThemeButtons();
        }
    }
    void RebuildThumbnails() override {
        if (view) {
            view->PaneOps()->BuildThumbnails();
        } else {
            ChainedDocumentViews::RebuildThumbnails();
        }
    }
    int GetThumbnailIndex(const CMetaMPage* screen) override {
        // The cast is there because FindThumbIndex takes a non-const pointer. Without a view the
        // answer is -1.
        return view ? view->PaneOps()->FindThumbIndex(const_cast<CMetaMPage*>(screen)) : -1;
    }
    void InsertTopicContent() override {
        if (view) {
            view->PaneOps()->InsertTopicContent();
        }
    }
    void UpdateAllViews() override {
        // The earlier views come first, and the view's own document is used when there are none.
        // The null sender means that no view is left out of the update.
        if (previous) {
            previous->UpdateAllViews();
        } else if (view && view->GetDocument()) {
            view->GetDocument()->UpdateAllViews(nullptr);
        }
    }

    // kv::EditorServices.
    CScrollViewEx* GetCanvas() override { return Canvas(); }
    void ResetShownComponents() override {
        if (CScrollViewEx* canvas = Canvas()) {
            canvas->ResetShownComponents();
        }
    }
    void AddShownComponent(CComponentBase* component) override {
        if (CScrollViewEx* canvas = Canvas()) {
            canvas->AddShownComponent(component);
        }
    }
    void InvalidateCanvas() override {
        // Invalidating needs a real window, and the canvas object can exist without one.
        if (CScrollViewEx* canvas = Canvas(); canvas && canvas->m_hWnd) {
            canvas->Invalidate(TRUE);
        }
    }
    void ScrollCanvasToOrigin() override {
        if (CScrollViewEx* canvas = Canvas(); canvas && canvas->m_hWnd) {
            canvas->ScrollToPosition(CPoint(0, 0));
        }
    }
    void UpdateScreenTreeItem(kv::ComponentScreen* screen, BOOL valid) override {
        if (view) {
            // A screen that is not a CMetaMPage turns into null here, and the pane receives that
            // null.
            view->PaneOps()->UpdateScreenTreeItem(dynamic_cast<CMetaMPage*>(screen), valid);
        }
    }
    void UpdateThumb(kv::ComponentScreen* screen) override {
        if (view) {
            view->PaneOps()->UpdateThumb(dynamic_cast<CMetaMPage*>(screen));
        }
    }
};

// Built on first use and kept until the program ends, so the registered pointers to it stay valid
// while views come and go.
EditViewLinks& Links() {
    static EditViewLinks links;
    return links;
}

// The question panels lie on the canvas of the objects' view, or on the Edit view's canvas for
// objects read from a file.
CWnd* PanelParent(CScrollViewEx* canvas) {
    return canvas ? canvas : Links().Canvas();
}
CKestrovaDoc* PanelCourse() {
    // Looked up at each call instead of being stored, so the panels follow a change of view.
    return Links().view ? Links().view->GetCourse() : nullptr;
}
} // namespace

void InstallQuestionFormatTarget();

void InstallEditorLinks(CEditFrmVw* view) {
    EditViewLinks& links = Links();
    // Already registered, so the view is swapped and nothing else. Registering again would return
    // this object as its own predecessor, and a call handed down the chain would come back to it
    // without end.
    if (links.view != nullptr) {
        links.view = view;
        return;
    }
    links.view = view;
    links.previous = kv::SetDocumentViews(&links);
    links.previousEditor = kv::SetEditorServices(&links);
    kv::qeditors::RegisterQuestionPanels(&PanelParent, &PanelCourse);
    kv::qeditors::RegisterActivityPanels(&PanelParent);
    InstallQuestionFormatTarget();
}

void RemoveEditorLinks(CEditFrmVw* view) {
    EditViewLinks& links = Links();
    // Ignores a view that has been replaced. If A is installed and then B, removing A changes
    // nothing, and removing B takes the links out.
    if (links.view != view) {
        return;
    }
    links.view = nullptr;
    // The predecessor is restored if this object is still the registered one; a later registration
    // by someone else is left in place.
    if (&kv::GetDocumentViews() == &links) {
        kv::SetDocumentViews(links.previous);
    }
    if (kv::GetEditorServices() == &links) {
        kv::SetEditorServices(links.previousEditor);
    }
    links.previous = nullptr;
    links.previousEditor = nullptr;
}
} // namespace kv::editor
