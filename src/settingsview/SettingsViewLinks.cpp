/*
 * Links the document's view callbacks to the current Settings view by putting one shared object at
 * the head of a chain. Calls are handled by the view or its profile page, passed to the previous
 * registration, or both. Install and remove calls are paired by view pointer, and the object
 * outlives the views it points to.
 */
#include "settingsview/SettingsViewLinks.h"

#include "document/DocumentViews.h"
#include "document/ui/KestrovaDocument.h"
#include "settingsview/ChildDlgInternationalisation.h"
#include "settingsview/SettingsFrmVw.h"

namespace kv::settings {
namespace {
// Answers what is the Settings view's and passes everything else to the views registered before.
class SettingsViewLinks : public kv::ChainedDocumentViews {
public:
    CSettingsFrmVw* view = nullptr;

    void RefreshThemes(BOOL redraw) override {
        if (view) {
            view->RefreshThemes(redraw);
        }
        ChainedDocumentViews::RefreshThemes(redraw);
    }
    // An open profile page takes the load over completely; only without one does the call go down
    // the chain. ShowProfileFilename, by contrast, does both.
    void LoadProfile(CKestrovaDoc& doc, const CString& path) override {
        if (CChildDlgInternationalisation* page = ProfilePage()) {
            page->SetProfilePath(path);
            page->LoadProfile(path);
        } else {
            ChainedDocumentViews::LoadProfile(doc, path);
        }
    }
    void ShowProfileFilename(const CString& path) override {
        if (CChildDlgInternationalisation* page = ProfilePage()) {
            page->SetProfilePath(path);
        }
        ChainedDocumentViews::ShowProfileFilename(path);
    }
    // The document is updated directly only at the end of the chain; with a previous registration,
    // that one does the work.
    void UpdateAllViews() override {
        if (previous) {
            previous->UpdateAllViews();
        } else if (view && view->GetDocument()) {
            view->GetDocument()->UpdateAllViews(nullptr);
        }
    }

private:
    CChildDlgInternationalisation* ProfilePage() const {
        auto* page =
            view ? dynamic_cast<CChildDlgInternationalisation*>(view->Page(kInternationalisation)) : nullptr;
        // A page object whose window does not exist counts as absent, so the callers fall back to
        // the chain.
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
    // If the object is already registered, only the view pointer changes. Registering it again
    // would make it its own previous, and forwarded calls would never end.
    if (links.view == nullptr && &kv::GetDocumentViews() != &links) {
        links.previous = kv::SetDocumentViews(&links);
    }
    links.view = view;
}

void RemoveSettingsViewLinks(CSettingsFrmVw* view) {
    SettingsViewLinks& links = Links();
    // A view that has been replaced by a newer one must not unlink its successor.
    if (links.view != view) {
        return;
    }
    links.view = nullptr;
    // Unhooked only when at the head. Otherwise a later registration may still point here, so the
    // object stays in the chain, keeps previous and forwards with a null view.
    if (&kv::GetDocumentViews() == &links) {
        kv::SetDocumentViews(links.previous);
        links.previous = nullptr;
    }
}
} // namespace kv::settings
