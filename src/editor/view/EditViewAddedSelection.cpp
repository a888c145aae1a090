// The selection of what a paste or an insertion added to the current screen.
#include "editor/view/EditFrmVw.h"

#include "document/MetaMPage.h"
#include "objects/ComponentBase.h"

#include <set>

// Takes the set of objects on the screen, runs the insertion, then selects an object that was not
// in the set. Without a current screen the insertion still runs, but no selection follows.
void CEditFrmVw::SelectAdded(const std::function<void()>& insert) {
    CMetaMPage* screen = m_pCurrentPage;
    std::set<CComponentBase*> before;
    if (screen != nullptr) {
        for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
            before.insert(screen->Components.GetNext(pos));
        }
    }
    insert();
    if (screen == nullptr || screen != m_pCurrentPage) {
        return;
    }
    CComponentBase* added = nullptr;
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* object = screen->Components.GetNext(pos);
        if (object != nullptr && before.count(object) == 0) {
            // Later matches overwrite earlier ones, so an insertion of several objects ends with
            // the last in list order selected.
            added = object;
        }
    }
    if (added != nullptr) {
        SelectComponent(added);
    }
}
