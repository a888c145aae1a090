// The Edit view's upkeep as the importer asks for it, over the Edit view that exists when asked.
#include "importview/ImportServicesInstall.h"

#include "dialogs/progress/DlgCancelWait.h"
#include "document/MetaMPage.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/DocumentImporters.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "import/EditViewImporters.h"
#include "import/ImportServices.h"
#include "import/LeaveImportedScreen.h"
#include "import/SourcePageBuilders.h"
#include "importview/ImportViewLinks.h"
#include "platform/ui/framework/Frame.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/framework/WinApp.h"

#include <memory>

namespace kv::importview {
namespace {
// Looks the Edit view up afresh on each call and keeps no pointer to it, so the view may come and
// go between calls. Steps that need the view are skipped while there is none; steps that work on
// the screen or the course still run.
class EditViewImportUpkeep : public kv::import::ImportEditView {
public:
    void AddScreenToPanes(CMetaMPage* screen) override {
        if (CEditFrmVw* v = CEditFrmVw::Instance()) {
            v->SetCurrentPage(screen);
            v->PaneOps()->AddScreenToPanes(screen);
        }
    }
    void LeaveScreen(CMetaMPage* screen) override {
        // Outside the view test on purpose: the screen is left even when no Edit view exists, and
        // only the canvas selection depends on the view.
        kv::import::LeaveImportedScreen(screen);
        if (CEditFrmVw* v = CEditFrmVw::Instance()) {
            v->ClearCanvasSelection();
        }
    }
    void RefreshThumbnail(CMetaMPage* screen) override {
        if (CEditFrmVw* v = CEditFrmVw::Instance()) {
            v->PaneOps()->UpdateThumb(screen);
        }
    }
    void RefreshTreeText(CMetaMPage* screen) override {
        if (CEditFrmVw* v = CEditFrmVw::Instance()) {
            v->PaneOps()->UpdateScreenTreeItem(screen, TRUE);
        }
    }
    void RedrawCanvas() override {
        // The canvas is tested as well as its window handle, because the view can exist before its
        // canvas window does.
        if (CEditFrmVw* v = CEditFrmVw::Instance();
            v != nullptr && v->GetCanvas() != nullptr && v->GetCanvas()->m_hWnd != nullptr) {
            v->GetCanvas()->Invalidate(TRUE);
            // Paints at once instead of waiting for the next paint message, which would come late
            // while an import keeps the thread busy.
            v->GetCanvas()->UpdateWindow();
        }
    }
    void MakeCurrentScreen(CMetaMPage* screen) override {
        if (CEditFrmVw* v = CEditFrmVw::Instance()) {
            v->SetCurrentPage(screen);
        }
    }
    void ShowOnlyCurrent(CKestrovaDoc& doc, CMetaMPage* current) override {
        // The other screens are hidden in the course itself, with or without a view. A null
        // current screen leaves the view's page as it was, and the canvas is redrawn in both
        // cases.
        kv::import::HideOtherScreens(doc, current);
        if (CEditFrmVw* v = CEditFrmVw::Instance(); v != nullptr && current != nullptr) {
            v->SetCurrentPage(current);
        }
        RedrawCanvas();
    }
    // Only marks the thumbnail as out of date, which needs no view. The screen must not be null
    // here.
    void RefreshQuestionLayout(CMetaMPage* screen) override { screen->SetThumbDirty(TRUE); }
    void AddPopupsOnlyFolder() override {
        if (CEditFrmVw* v = CEditFrmVw::Instance()) {
            v->PaneOps()->AddPopupsOnlyFolder();
        }
    }
    void MakeGlossaryScreen(const CString& term, const CString& description) override {
        if (CEditFrmVw* v = CEditFrmVw::Instance()) {
            v->Inserts().AddGlossaryScreen(term, description);
        }
    }
    void ShowProgress(const CString& text) override {
        // The cast gives null when there is no main window or it is not a frame, and the text is
        // then dropped.
        if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd())) {
            frame->SetMessageText(text);
            // Lets the message appear while the import holds the thread. Other pending events are
            // handled here too, so handlers can run in the middle of an import.
            kv::ui::PumpEvents();
        }
    }
};

// The wait of a slide extractor run: the message with a Cancel button, events pumped while it runs.
class ExtractorCancelWait : public kv::import::ExtractorWait {
public:
    void Begin(const CString& text) override {
        // Each run gets a new dialog, so a Cancel from an earlier run does not carry over.
        m_dialog = std::make_unique<CDlgCancelWait>();
        m_dialog->SetText(text);
        // If the window cannot be created, the run goes on without a visible message; the object
        // stays, and End checks the handle before destroying a window.
        if (m_dialog->Create()) {
            m_dialog->ShowWindow(SW_SHOW);
            kv::ui::PumpEvents();
        }
    }
    // TRUE means carry on. Events are pumped before the flag is read, so a click on Cancel that
    // was already waiting counts in this same call. Without a dialog the answer is TRUE.
    BOOL Pump() override {
        kv::ui::PumpEvents();
        return m_dialog == nullptr || !m_dialog->IsCancelled();
    }
    // Destroys the window before its object. A second call, or one without Begin, does nothing.
    void End() override {
        if (m_dialog != nullptr && m_dialog->m_hWnd != nullptr) {
            m_dialog->DestroyWindow();
        }
        m_dialog.reset();
    }

private:
    std::unique_ptr<CDlgCancelWait> m_dialog;
};

// The import and editor modules are handed the addresses of these members, so the object must stay
// in one place while they are registered. The step-view switch is kept apart from the installed
// flag: installing and removing leave it alone.
struct ImportServicesState {
    EditViewImportUpkeep upkeep;
    ExtractorCancelWait wait;
    kv::import::ImporterFactory factory;
    std::function<void(bool)> change;
    bool installed = false;
};

ImportServicesState& Services() {
    static ImportServicesState state;
    return state;
}
} // namespace

void InstallImportServices() {
    ImportServicesState& s = Services();
    if (s.installed) {
        return;
    }
    kv::import::SetImportEditView(&s.upkeep);
    kv::import::SetPageBuilders(&kv::import::TheSourcePageBuilders());
    kv::import::SetExtractorWait(&s.wait);
    kv::editor::SetDocumentImporterFactory(&s.factory);
    // RemoveImportServices does not undo this one. The links register themselves a single time, so
    // installing again after a removal is harmless to the chain.
    InstallImportViewLinks();
    s.installed = true;
}

void RemoveImportServices() {
    ImportServicesState& s = Services();
    if (!s.installed) {
        return;
    }
    // Each slot is cleared only if it still holds this module's own object, so a service that
    // someone else has put there since stays registered.
    if (kv::import::GetImportEditView() == &s.upkeep) {
        kv::import::SetImportEditView(nullptr);
    }
    if (kv::import::GetPageBuilders() == &kv::import::TheSourcePageBuilders()) {
        kv::import::SetPageBuilders(nullptr);
    }
    if (kv::import::GetExtractorWait() == &s.wait) {
        kv::import::SetExtractorWait(nullptr);
    }
    if (kv::editor::GetDocumentImporterFactory() == &s.factory) {
        kv::editor::SetDocumentImporterFactory(nullptr);
    }
    s.installed = false;
}

// Replaces the former switch. Passing an empty function turns ShowStepView into a no-op.
void SetStepViewSwitch(std::function<void(bool edit)> change) {
    Services().change = std::move(change);
}

void ShowStepView(bool edit) {
    if (Services().change) {
        Services().change(edit);
    }
}
} // namespace kv::importview
