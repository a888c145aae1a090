// The Edit view's side of a presenter command that adds screens: Interface (a kind of
// kv::editor::ScreenInsertionView) with its screen-insertion part answered by the view.
#pragma once

#include "document/MetaMPage.h"
#include "editor/view/EditFrmVw.h"

namespace kv::editor {
template <class Interface> class ViewScreenInsertion : public Interface {
public:
    explicit ViewScreenInsertion(CEditFrmVw& view) : m_view(view) {}
    CMetaMPage* CurrentScreen() const override { return m_view.GetCurrentPage(); }
    bool NewScreenId(CString& id) override {
        CMetaMPage* current = m_view.GetCurrentPage();
        return m_view.GetNewScreenId(current != nullptr ? current->GetOutlineKey() : CString(), id) != FALSE;
    }
    void ShowInsertedScreen(CMetaMPage* screen, int selectType) override {
        m_view.ShowInsertedScreen(screen, selectType, true);
    }

protected:
    CEditFrmVw& View() const { return m_view; }

private:
    CEditFrmVw& m_view;
};
} // namespace kv::editor
