// The Edit view's screen commands that add a screen after the current one: Ctrl+F1 .. Ctrl+F12
// (a content screen of one of twelve layouts) and copy and paste of a screen. What is added is
// ScreenPresenter's; the view shows it.
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/presenters/ScreenPresenter.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ViewScreenInsertion.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/itemviews/TreeCtrl.h"
#include "platform/ui/window/Messages.h"

namespace {
// Lets ScreenPresenter read the tree selection, get outline ids and show screens without knowing
// the view. Layout and paste commands build this object on the stack and pass it to a temporary
// presenter, which calls back through it. Copying bypasses the presenter and fills
// m_screenClipboard, which a later paste hands over.
class ScreenCommandsOverView : public kv::editor::ViewScreenInsertion<kv::editor::ScreenCommandsView> {
public:
    using ViewScreenInsertion::ViewScreenInsertion;
    CMetaMPage* SelectedTreeScreen() const override {
        CEditFrmVw& view = View();
        CTreeCtrl* tree = view.GetCourseTree();
        if (tree == nullptr || view.m_hCurrentTreeItem == nullptr) {
            return nullptr;
        }
        // The item data of a tree item is the pointer to its screen, so an item without data
        // yields null.
        return reinterpret_cast<CMetaMPage*>(tree->GetItemData(view.m_hCurrentTreeItem));
    }
    CString NextOutlineId(const CString& id) override { return View().NextOutlineId(id); }
    CString NextChildId() override { return View().NextChildId(); }
    void Tell(const CString& text) override { AfxMessageBox(text); }
    void ShowNewScreen(CMetaMPage* screen, bool rebuildBackground) override {
        // The old screen has to be left before the new one is shown and takes its place.
        View().LeaveCurrentScreen(rebuildBackground);
        View().ShowAddedScreen(screen);
    }
    void UpdateMenuLinks() override { View().UpdateMenuLinks(); }
    void UpdateThumb(CMetaMPage* screen) override { View().UpdateThumb(screen); }
};
} // namespace

void CEditFrmVw::AddLayoutScreen(UINT key) {
    CKestrovaDoc* course = GetCourse();
    if (course == nullptr || key < VK_F1 || key > VK_F12) {
        return;
    }
    ScreenCommandsOverView view(*this);
    // The function key codes are consecutive, so F1 gives layout 0, F5 gives 4 and F12 gives 11.
    kv::editor::ScreenPresenter(*course, view).AddLayoutScreen(static_cast<int>(key - VK_F1));
}

void CEditFrmVw::OnCopyScreen() {
    // Runs before the copy, so whatever it clears cannot include the screen copied next.
    ClearClipboard();
    m_screenClipboard.Copy(m_pCurrentPage);
}

// Drops the view's pointers to a screen, in the clipboard and as the current page. Another current
// page is kept.
void CEditFrmVw::ForgetScreen(CMetaMPage* screen) {
    m_screenClipboard.Forget(screen);
    if (screen != nullptr && screen == m_pCurrentPage) {
        m_pCurrentPage = nullptr;
    }
}

void CEditFrmVw::OnPasteScreen() {
    CKestrovaDoc* course = GetCourse();
    if (course == nullptr) {
        // Without a course there is nowhere to paste, and the copied screen is dropped too.
        m_screenClipboard.Clear();
        return;
    }
    ScreenCommandsOverView view(*this);
    kv::editor::ScreenPresenter(*course, view).PasteScreen(m_screenClipboard);
}
