#include "importview/ImportViewLinks.h"

#include "document/DocumentViews.h"
#include "document/ui/KestrovaDocument.h"
#include "importview/ImportFrmVw.h"

namespace kv::importview {
namespace {
// Answers the Import view's refresh and passes everything else to the views registered before.
class ImportViewLinks : public kv::ChainedDocumentViews {
public:
    CImportFrmVw* view = nullptr;

    void UpdateImportView() override {
        if (view) {
            view->UpdateFromDocument();
        }
        ChainedDocumentViews::UpdateImportView();
    }
    void UpdateAllViews() override {
        if (previous) {
            previous->UpdateAllViews();
        } else if (view && view->GetDocument()) {
            view->GetDocument()->UpdateAllViews(nullptr);
        }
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

void SetImportViewLinksView(CImportFrmVw* view) {
    Links().view = view;
}

void ClearImportViewLinksView(CImportFrmVw* view) {
    if (Links().view == view) {
        Links().view = nullptr;
    }
}
} // namespace kv::importview
