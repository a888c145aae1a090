// The Edit view's showing of a newly inserted screen and the screen lists brought up to date.
#include "editor/view/EditFrmVw.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/ScrollViewEx.h"

// Leaves the screen being edited, adds the new one to the panes, shows it and marks the course
// modified. The old screen's thumbnail is updated before its components are hidden and the canvas
// selection is cleared. The labels, numbers and tree wait for updateLists, so a run of insertions
// can pass false and finish with one UpdateScreenLists call.
void CEditFrmVw::ShowInsertedScreen(CMetaMPage* screen, int selectType, bool questionFlow, bool updateLists) {
    if (m_pCurrentPage != nullptr) {
        PaneOps()->UpdateThumb(m_pCurrentPage);
        m_pCurrentPage->HideComponents();
        ClearCanvasSelection();
    }
    PaneOps()->AddScreenToPanes(screen);
    if (updateLists) {
        PaneOps()->LabelThumbs();
    }
    screen->ShowComponents();
    if (selectType >= 0 && m_pCanvas != nullptr) {
        // The loop stops after its first component, so one object at most is selected; a negative
        // selectType skips the search.
        for (CComponentBase* c : screen->ComponentsOfType(selectType)) {
            m_pCanvas->SetSelectedDirectly(c);
            break;
        }
    }
    if (updateLists) {
        PaneOps()->NumberScreens();
        PaneOps()->TreeChanged();
    }
    if (questionFlow) {
        PaneOps()->UpdateCurrentThumb();
    }
    if (CKestrovaDoc* course = GetCourse()) {
        course->SetModifiedFlag(TRUE);
    }
    if (questionFlow && updateLists) {
        Layout().UpdateMenuLinks();
    }
}

void CEditFrmVw::UpdateScreenLists(bool questionFlow) {
    PaneOps()->LabelThumbs();
    PaneOps()->NumberScreens();
    PaneOps()->TreeChanged();
    if (questionFlow) {
        Layout().UpdateMenuLinks();
    }
}
