// The Edit view's drop-down menus under the Edit toolbar, and the speech bubble insertion.
#include "editor/view/EditFrmVw.h"

#include "dialogs/graphics/DlgSpeechBubbleShape.h"

#include "document/KestrovaDoc.h"
#include "document/builders/DefaultObjects.h"
#include "editor/pane/EditMenus.h"

namespace {
// Opens the Edit toolbar's drop-down menus, each from a context that describes the course and the
// selected component at the moment of the click. The handlers build that context here afresh and
// pass it with a menu id to ShowEditMenu, so nothing is cached between clicks. Without a course,
// the import and device fields keep their defaults and the selection is still described. The
// speech bubble takes another path: a shape dialog, then AddSpeechBubble.
kv::editor::EditMenuContext MenuContext(const CEditFrmVw& view, const CKestrovaDoc* course) {
    kv::editor::EditMenuContext context;
    if (course != nullptr) {
        context.importPending = course->ImportAllowed;
        context.deviceCourse = CEditFrmVw::StartsWithNoCase(course->DeviceName, u"ipad") ||
                               CEditFrmVw::StartsWithNoCase(course->DeviceName, u"iphone");
    }
    context.selection = kv::editor::DescribeSelection(view.GetSelectedComponent());
    return context;
}
} // namespace

void CEditFrmVw::OnAddScreens() {
    kv::editor::EditMenuContext context = MenuContext(*this, GetCourse());
    // Filled in here and not in MenuContext because the question goes to the left pane, and the
    // other menus do not ask it.
    context.canAddScreen = CanAddScreenAtSelection();
    kv::editor::ShowEditMenu(this, kv::editor::IDR_ADD_SCREENS_MENU, context);
}

void CEditFrmVw::OnAddQuestion() {
    kv::editor::ShowEditMenu(this, kv::editor::IDR_QUESTIONS_MENU, MenuContext(*this, GetCourse()));
}

void CEditFrmVw::OnAddActivity() {
    kv::editor::ShowEditMenu(this, kv::editor::IDR_ACTIVITIES_MENU, MenuContext(*this, GetCourse()));
}

void CEditFrmVw::OnAddTableButton() {
    // Tables go on a screen, so without a current one the menu does not open.
    if (m_pCurrentPage == nullptr) {
        return;
    }
    kv::editor::ShowEditMenu(this, kv::editor::IDR_TABLE_MENU, MenuContext(*this, GetCourse()));
}

void CEditFrmVw::OnAddMediaButton() {
    if (m_pCurrentPage == nullptr) {
        return;
    }
    kv::editor::ShowEditMenu(this, kv::editor::IDR_MEDIA_MENU, MenuContext(*this, GetCourse()));
}

void CEditFrmVw::OnEditGraphic() {
    kv::editor::ShowEditMenu(this, kv::editor::IDR_GRAPHIC_MENU, MenuContext(*this, GetCourse()));
}

void CEditFrmVw::OnAddLinkButton() {
    kv::editor::ShowEditMenu(this, kv::editor::IDR_LINKS_MENU, MenuContext(*this, GetCourse()));
}

void CEditFrmVw::OnAddSpeechBubble() {
    CDlgSpeechBubbleShape dlg(this);
    if (dlg.DoModal() == IDOK) {
        AddSpeechBubble(dlg.m_nShape);
    }
}

void CEditFrmVw::AddSpeechBubble(int shape) {
    // The current screen is tested although only the course is passed on: a bubble needs a screen
    // to land on.
    if (CKestrovaDoc* course = GetCourse(); course != nullptr && m_pCurrentPage != nullptr) {
        kv::InsertSpeechBubble(*course, shape);
    }
}
