// The Edit view's drop-down menus under the Edit toolbar, and the speech bubble insertion.
#include "dialogs/graphics/DlgSpeechBubbleShape.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/builders/DefaultObjects.h"
#include "editor/pane/EditMenus.h"
#include "editor/pane/LeftPane.h"
#include "editor/presenters/ScreenPresenter.h"
#include "editor/tree/TreeQueries.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScreenCommandsOverView.h"
#include "editor/view/ScrollViewEx.h"
#include "editor/view/ViewScreenInsertion.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/itemviews/TreeCtrl.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/window/Messages.h"

namespace {
// Opens the Edit toolbar's drop-down menus and carries out the text box, speech bubble and layout
// screen insertions. Each menu button builds a fresh context from the course and the selected
// object and passes it to ShowEditMenu with the menu's id. The insertions check for the course,
// and mostly for a current screen, before they call the document's builders or the screen
// presenter.
kv::editor::EditMenuContext MenuContext(const CEditFrmVw& view, const CKestrovaDoc* course) {
    kv::editor::EditMenuContext context;
    // Without a course both flags keep their defaults, while the selection is described either
    // way.
    if (course != nullptr) {
        context.importPending = course->ImportAllowed;
        // Only the start of the name counts, in upper or lower case: "iPad Air" makes a device
        // course, "My iPad" does not.
        context.deviceCourse = CEditFrmVw::StartsWithNoCase(course->DeviceName, u"ipad") ||
                               CEditFrmVw::StartsWithNoCase(course->DeviceName, u"iphone");
    }
    context.selection = kv::editor::DescribeSelection(view.GetSelectedComponent());
    return context;
}
} // namespace

void kv::editor::InsertCommands::OnAddScreens() {
    kv::editor::EditMenuContext context = MenuContext(m_view, m_view.GetCourse());
    // Set for this menu alone; the other menus pass the context with its default here.
    context.canAddScreen = m_view.CanAddScreenAtSelection();
    kv::editor::ShowEditMenu(&m_view, kv::editor::IDR_ADD_SCREENS_MENU, context);
}

void kv::editor::InsertCommands::OnAddQuestion() {
    kv::editor::ShowEditMenu(&m_view, kv::editor::IDR_QUESTIONS_MENU,
                             MenuContext(m_view, m_view.GetCourse()));
}

void kv::editor::InsertCommands::OnAddActivity() {
    kv::editor::ShowEditMenu(&m_view, kv::editor::IDR_ACTIVITIES_MENU,
                             MenuContext(m_view, m_view.GetCourse()));
}

void kv::editor::InsertCommands::OnAddTableButton() {
    if (m_view.GetCurrentPage() == nullptr) {
        return;
    }
    kv::editor::ShowEditMenu(&m_view, kv::editor::IDR_TABLE_MENU, MenuContext(m_view, m_view.GetCourse()));
}

void kv::editor::InsertCommands::OnAddMediaButton() {
    if (m_view.GetCurrentPage() == nullptr) {
        return;
    }
    kv::editor::ShowEditMenu(&m_view, kv::editor::IDR_MEDIA_MENU, MenuContext(m_view, m_view.GetCourse()));
}

void kv::editor::GraphicCommands::OnEditGraphic() {
    // MenuContext is local to this source file, which is why this GraphicCommands method is
    // defined beside the InsertCommands ones.
    kv::editor::ShowEditMenu(&m_view, kv::editor::IDR_GRAPHIC_MENU, MenuContext(m_view, m_view.GetCourse()));
}

void kv::editor::InsertCommands::OnAddLinkButton() {
    kv::editor::ShowEditMenu(&m_view, kv::editor::IDR_LINKS_MENU, MenuContext(m_view, m_view.GetCourse()));
}

void kv::editor::InsertCommands::OnAddSpeechBubble() {
    CDlgSpeechBubbleShape dlg(&m_view);
    if (dlg.DoModal() == IDOK) {
        // The check for a course and a current screen is left to AddSpeechBubble.
        AddSpeechBubble(dlg.m_nShape);
    }
}

void kv::editor::InsertCommands::AddSpeechBubble(int shape) {
    if (CKestrovaDoc* course = m_view.GetCourse(); course != nullptr && m_view.GetCurrentPage() != nullptr) {
        kv::InsertSpeechBubble(*course, shape);
    }
}

void kv::editor::InsertCommands::OnAddText() {
    CKestrovaDoc* course = m_view.GetCourse();
    if (course == nullptr || m_view.GetCurrentPage() == nullptr) {
        return;
    }
    // The classic text box needs both conditions: the course keeps classic text boxes and the
    // screen is not a background. A background screen gets the newer kind even in a course that
    // keeps the classic one.
    if (!course->KeepClassicTextboxes || m_view.GetCurrentPage()->GetType() == kv::pt_background) {
        kv::InsertTextbox(*course);
    } else {
        kv::InsertClassicTextbox(*course);
    }
}

void kv::editor::InsertCommands::OnInsertHtmlTextbox() {
    if (m_view.GetCourse() != nullptr && m_view.GetCurrentPage() != nullptr) {
        kv::InsertHTMLEditorComponent(*m_view.GetCourse());
    }
}

void kv::editor::InsertCommands::AddLayoutScreen(UINT key) {
    CKestrovaDoc* course = m_view.GetCourse();
    // The range is checked before the subtraction below, so the layout index stays within 0 to 11:
    // VK_F1 gives 0 and VK_F12 gives 11. Other keys do nothing.
    if (course == nullptr || key < VK_F1 || key > VK_F12) {
        return;
    }
    // A named object, because the presenter works through it for the whole call.
    ScreenCommandsOverView view(m_view);
    kv::editor::ScreenPresenter(*course, view).AddLayoutScreen(static_cast<int>(key - VK_F1));
}
