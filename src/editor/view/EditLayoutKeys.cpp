// Ctrl+F1 .. Ctrl+F12 of the Edit view: a content screen of one of twelve layouts after the
// current screen.
#include "document/ui/KestrovaDocument.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/builders/ScreenLayouts.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/Messages.h"

namespace {
using LayoutBuilder = CMetaMPage* (*)(CKestrovaDoc&, const CString&, const CString&, CMetaMPage*, int, int);

// The position in the table is the function key: F1 is entry 0, so Ctrl+F3 builds the bottom-left
// graphic layout at entry 2. Reordering the entries changes the shortcuts.
const LayoutBuilder kGraphicLayouts[] = {
    kv::AddScreenGraphicTopLeft,     kv::AddScreenGraphicTopRight,
    kv::AddScreenGraphicBottomLeft,  kv::AddScreenGraphicBottomRight,
    kv::AddScreenTwoGraphicsTopLeftBottomRight, kv::AddScreenTwoGraphicsTopRightBottomLeft,
    kv::AddScreenGraphicTop,         kv::AddScreenGraphicLeft,
    kv::AddScreenGraphicBottom,      kv::AddScreenGraphicRight,
};

// On these types a new screen gets a child id; on others it gets the next id after the current
// screen.
bool IsFolderLike(int type) {
    return type == kv::pt_container || type == kv::pt_popups_only || type == kv::pt_remediation ||
           type == kv::pt_glossary;
}
} // namespace

void CEditFrmVw::AddLayoutScreen(UINT key) {
    CKestrovaDoc* course = GetCourse();
    if (course == nullptr || key < VK_F1 || key > VK_F12) {
        return;
    }
    // Only a multiple-topic course limits where a screen may go. The test looks at the type of the
    // selected tree item, with -1 when there is none, and also needs a current screen.
    if (course->MultipleTopicCourse == 1) {
        CMetaMPage* itemScreen = nullptr;
        CTreeCtrl* tree = GetCourseTree();
        if (tree && m_hCurrentTreeItem) {
            itemScreen = reinterpret_cast<CMetaMPage*>(tree->GetItemData(m_hCurrentTreeItem));
        }
        const int type = itemScreen ? itemScreen->GetType() : -1;
        const bool allowed = m_pCurrentPage && itemScreen &&
                             (type == kv::pt_container || type == kv::pt_document || type == kv::pt_popups_only ||
                              type == kv::pt_remediation || type == kv::pt_glossary);
        if (!allowed) {
            AfxMessageBox(CString(u"You may not add new screen at current location"));
            return;
        }
    }
    CString id;
    // With no current screen this branch is taken too, and NextOutlineId is given an empty key.
    if (m_pCurrentPage == nullptr || !IsFolderLike(m_pCurrentPage->GetType())) {
        id = NextOutlineId(m_pCurrentPage ? m_pCurrentPage->OutlineKey : CString());
    } else {
        id = NextChildId();
    }
    const CString label(u"Click to change the label");
    CMetaMPage* screen = nullptr;
    const UINT index = key - VK_F1;
    // The limit must equal the number of entries in kGraphicLayouts. The range test at the top
    // leaves only F11 and F12 beyond it, whose builders take no graphic size.
    if (index < 10) {
        screen = kGraphicLayouts[index](*course, label, id, m_pCurrentPage, course->GraphicSize, TRUE);
    } else if (key == VK_F11) {
        screen = kv::AddScreenTextOnly(*course, label, id, m_pCurrentPage, TRUE);
    } else {
        screen = kv::AddScreenBlank(*course, label, id, m_pCurrentPage, TRUE);
    }
    if (screen == nullptr) {
        return;
    }
    // The old screen is left only once the new one exists, so a failed build returns with the
    // author still on the current screen.
    LeaveCurrentScreen(true);
    ShowAddedScreen(screen);
    UpdateMenuLinks();
}
