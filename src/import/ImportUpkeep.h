// The Edit view's upkeep as the importer's files call it: each call does nothing without an Edit view.
#pragma once

#include "import/ImportServices.h"

namespace kv::import {
// The view is looked up at each call, so one registered or withdrawn during a run counts from the
// next call on. A null screen is ignored too, which lets a caller pass on the result of a creation
// that failed.
inline void ShowAddedScreen(CMetaMPage* screen) {
    if (ImportEditView* view = GetImportEditView(); view != nullptr && screen != nullptr) {
        view->AddScreenToPanes(screen);
        // The redraw comes after the panes know the screen.
        view->RedrawCanvas();
    }
}
inline void RefreshThumbnail(CMetaMPage* screen) {
    if (ImportEditView* view = GetImportEditView(); view != nullptr && screen != nullptr) {
        view->RefreshThumbnail(screen);
    }
}
inline void RefreshTreeText(CMetaMPage* screen) {
    if (ImportEditView* view = GetImportEditView(); view != nullptr && screen != nullptr) {
        view->RefreshTreeText(screen);
    }
}
// Without a view this removes and hides nothing; LeaveImportedScreen does that work on the screen
// itself.
inline void LeaveScreen(CMetaMPage* screen) {
    if (ImportEditView* view = GetImportEditView(); view != nullptr && screen != nullptr) {
        view->LeaveScreen(screen);
    }
}
inline void RefreshQuestionLayout(CMetaMPage* screen) {
    if (ImportEditView* view = GetImportEditView(); view != nullptr && screen != nullptr) {
        view->RefreshQuestionLayout(screen);
    }
}
inline void MakeCurrentScreen(CMetaMPage* screen) {
    if (ImportEditView* view = GetImportEditView(); view != nullptr && screen != nullptr) {
        view->MakeCurrentScreen(screen);
    }
}
// No screen is involved, so only the view is tested.
inline void RedrawCanvas() {
    if (ImportEditView* view = GetImportEditView()) {
        view->RedrawCanvas();
    }
}
} // namespace kv::import
