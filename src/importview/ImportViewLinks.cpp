#include "importview/ImportViewLinks.h"

#include "document/DocumentViews.h"
#include "document/ui/KestrovaDocument.h"
#include "importview/ImportFrmVw.h"

namespace kv::importview {
namespace {
// Answers the Import view's refresh and passes everything else to the views registered before.
class ImportViewLinks : public kv::DocumentViews {
public:
    CImportFrmVw* view = nullptr;
    kv::DocumentViews* previous = nullptr;

    void UpdateImportView() override {
        if (view) {
            view->UpdateFromDocument();
        }
        if (previous) {
            previous->UpdateImportView();
        }
    }
    void RefreshThemes(BOOL redraw) override {
        if (previous) {
            previous->RefreshThemes(redraw);
        }
    }
    void LoadProfile(CKestrovaDoc& doc, const CString& path) override {
        if (previous) {
            previous->LoadProfile(doc, path);
        } else {
            kv::DocumentViews::LoadProfile(doc, path);
        }
    }
    void ShowProfileFilename(const CString& path) override {
        if (previous) {
            previous->ShowProfileFilename(path);
        }
    }
    void UpdateAllViews() override {
        if (previous) {
            previous->UpdateAllViews();
        } else if (view && view->GetDocument()) {
            view->GetDocument()->UpdateAllViews(nullptr);
        }
    }

    bool HasEditView() override { return previous && previous->HasEditView(); }
    void SetCurrentScreen(CMetaMPage* screen) override {
        if (previous) {
            previous->SetCurrentScreen(screen);
        }
    }
    CMetaMPage* GetCurrentScreen() override { return previous ? previous->GetCurrentScreen() : nullptr; }
    void ClearCanvasSelection() override {
        if (previous) {
            previous->ClearCanvasSelection();
        }
    }
    void SetCanvasPageSize(int width, int height) override {
        if (previous) {
            previous->SetCanvasPageSize(width, height);
        }
    }
    void FreeBackgroundBitmap() override {
        if (previous) {
            previous->FreeBackgroundBitmap();
        }
    }
    void BuildBackgroundScreen() override {
        if (previous) {
            previous->BuildBackgroundScreen();
        }
    }
    void BuildBackgroundBitmap() override {
        if (previous) {
            previous->BuildBackgroundBitmap();
        }
    }
    int GetThumbnailIndex(const CMetaMPage* screen) override {
        return previous ? previous->GetThumbnailIndex(screen) : -1;
    }
    void AddGlossaryScreen(const CString& term, const CString& text) override {
        if (previous) {
            previous->AddGlossaryScreen(term, text);
        }
    }
    void RescaleCourseLayout(int oldWidth, int oldHeight, int width, int height) override {
        if (previous) {
            previous->RescaleCourseLayout(oldWidth, oldHeight, width, height);
        }
    }
    void RepositionThemeButtons() override {
        if (previous) {
            previous->RepositionThemeButtons();
        }
    }
    void RebuildThumbnails() override {
        if (previous) {
            previous->RebuildThumbnails();
        }
    }
    void InsertTopicContent() override {
        if (previous) {
            previous->InsertTopicContent();
        }
    }
    std::unique_ptr<kv::ProgressDialog> OpenProgress(int count) override {
        return previous ? previous->OpenProgress(count) : nullptr;
    }

};

ImportViewLinks& Links() {
    static ImportViewLinks links;
    return links;
}
} // namespace

void InstallImportViewLinks() {
    // Registered once, below the views made later, and never taken out: a link left in the middle
    // of the chain by a view that went first would otherwise be inserted a second time.
    ImportViewLinks& links = Links();
    static bool registered = false;
    if (!registered) {
        links.previous = kv::SetDocumentViews(&links);
        registered = true;
    }
}

void SetImportViewLinksView(CImportFrmVw* view) { Links().view = view; }

void ClearImportViewLinksView(CImportFrmVw* view) {
    if (Links().view == view) {
        Links().view = nullptr;
    }
}
} // namespace kv::importview
