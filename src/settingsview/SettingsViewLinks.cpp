#include "settingsview/SettingsViewLinks.h"

#include "document/DocumentViews.h"
#include "document/ui/KestrovaDocument.h"
#include "settingsview/ChildDlgInternationalisation.h"
#include "settingsview/SettingsFrmVw.h"

namespace kv::settings {
namespace {
// Answers what is the Settings view's and passes everything else to the views registered before.
class SettingsViewLinks : public kv::DocumentViews {
public:
    CSettingsFrmVw* view = nullptr;
    kv::DocumentViews* previous = nullptr;

    void RefreshThemes(BOOL redraw) override {
        if (view) {
            view->RefreshThemes(redraw);
        }
        if (previous) {
            previous->RefreshThemes(redraw);
        }
    }
    void LoadProfile(CKestrovaDoc& doc, const CString& path) override {
        if (CChildDlgInternationalisation* page = ProfilePage()) {
            page->SetProfilePath(path);
            page->LoadProfile(path);
        } else if (previous) {
            previous->LoadProfile(doc, path);
        } else {
            kv::DocumentViews::LoadProfile(doc, path);
        }
    }
    void ShowProfileFilename(const CString& path) override {
        if (CChildDlgInternationalisation* page = ProfilePage()) {
            page->SetProfilePath(path);
        }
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
    void UpdateImportView() override {
        if (previous) {
            previous->UpdateImportView();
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

private:
    CChildDlgInternationalisation* ProfilePage() const {
        auto* page = view ? dynamic_cast<CChildDlgInternationalisation*>(view->Page(kInternationalisation)) : nullptr;
        return page && page->m_hWnd ? page : nullptr;
    }
};

// One instance for the program's life: views registered after it keep a pointer to it.
SettingsViewLinks& Links() {
    static SettingsViewLinks links;
    return links;
}
} // namespace

void InstallSettingsViewLinks(CSettingsFrmVw* view) {
    SettingsViewLinks& links = Links();
    if (links.view == nullptr && &kv::GetDocumentViews() != &links) {
        links.previous = kv::SetDocumentViews(&links);
    }
    links.view = view;
}

void RemoveSettingsViewLinks(CSettingsFrmVw* view) {
    SettingsViewLinks& links = Links();
    if (links.view != view) {
        return;
    }
    links.view = nullptr;
    if (&kv::GetDocumentViews() == &links) {
        kv::SetDocumentViews(links.previous);
        links.previous = nullptr;
    }
}
} // namespace kv::settings
