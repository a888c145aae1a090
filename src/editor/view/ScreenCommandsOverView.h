// The Edit view's side of the screen commands that add a screen after the current one (the
// Ctrl+F1 .. Ctrl+F12 layouts and the paste of a copied screen): where the author is in the course
// tree and how the new screen is shown. What is added is ScreenPresenter's.
#pragma once

#include "editor/pane/DragDropTreeCtrl.h"
#include "editor/pane/LeftPane.h"
#include "editor/presenters/ScreenPresenter.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ViewScreenInsertion.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/itemviews/TreeCtrl.h"

namespace kv::editor {
class ScreenCommandsOverView : public ViewScreenInsertion<ScreenCommandsView> {
public:
    using ViewScreenInsertion::ViewScreenInsertion;
    CMetaMPage* SelectedTreeScreen() const override {
        CEditFrmVw& view = View();
        CTreeCtrl* tree = view.PaneOps()->TreeCtrl();
        if (tree == nullptr || view.Place().treeItem == nullptr) {
            return nullptr;
        }
        return reinterpret_cast<CMetaMPage*>(tree->GetItemData(view.Place().treeItem));
    }
    CString NextOutlineId(const CString& id) override { return View().NextOutlineId(id); }
    CString NextChildId() override { return View().NextChildId(); }
    void Tell(const CString& text) override { AfxMessageBox(text); }
    void ShowNewScreen(CMetaMPage* screen, bool rebuildBackground) override {
        View().LeaveCurrentScreen(rebuildBackground);
        View().ShowAddedScreen(screen);
    }
    void UpdateMenuLinks() override { View().Layout().UpdateMenuLinks(); }
    void UpdateThumb(CMetaMPage* screen) override { View().PaneOps()->UpdateThumb(screen); }
};
} // namespace kv::editor
