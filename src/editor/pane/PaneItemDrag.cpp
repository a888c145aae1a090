/*
 * Carries a picture of the dragged item with the mouse and shows the cursor that fits the target.
 * The control drives it: Begin takes over the picture and the mouse capture, Move follows each
 * client point, and End gives both back. The picture is placed in screen coordinates, so it can
 * follow the mouse out of the control. The shortcut menu below is independent of any drag.
 */
#include "editor/pane/PaneItemDrag.h"

#include "editor/pane/PaneIds.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/Wnd.h"

namespace kv::editor {
PaneItemDrag::PaneItemDrag() {
    arrow = kv::ui::LoadStandardCursor(IDC_ARROW);
    noDrop = kv::ui::LoadStandardCursor(IDC_NO);
    dropInto = kv::ui::LoadCursorResource(IDC_DROP_INTO);
    dropAfter = kv::ui::LoadCursorResource(IDC_DROP_AFTER);
    if (dropInto == nullptr) {
        dropInto = kv::ui::DropIntoCursor();
    }
    if (dropAfter == nullptr) {
        dropAfter = kv::ui::DropAfterCursor();
    }
}

PaneItemDrag::~PaneItemDrag() {
    if (m_active) {
        CImageList::EndDrag();
    }
}

void PaneItemDrag::Begin(CWnd& wnd, std::unique_ptr<CImageList> image, CPoint point, HCURSOR cursor) {
    m_image = std::move(image);
    if (m_image != nullptr) {
        // The hot spot lies outside the picture, so the picture is drawn 15 pixels right of and
        // below the pointer: with the mouse at (100, 100) its corner is at (115, 115).
        m_image->BeginDrag(0, CPoint(-15, -15));
        CPoint screen = point;
        wnd.ClientToScreen(&screen);
        CImageList::DragEnter(nullptr, screen);
    }
    m_active = TRUE;
    wnd.SetCapture();
    ShowCursor(cursor);
}

void PaneItemDrag::Move(CWnd& wnd, CPoint point) const {
    CPoint screen = point;
    wnd.ClientToScreen(&screen);
    CImageList::DragMove(screen);
}

void PaneItemDrag::End() {
    // Cleared first: ReleaseCapture sends WM_CAPTURECHANGED, and Active() already reads FALSE by
    // then.
    m_active = FALSE;
    CImageList::DragLeave(nullptr);
    CImageList::EndDrag();
    ReleaseCapture();
    m_image.reset();
}

void PaneItemDrag::ShowCursor(HCURSOR cursor) {
    m_shown = cursor;
    ::SetCursor(cursor);
}

void PaneItemDrag::ShowCursor(DropCursor cursor) {
    switch (cursor) {
    case DropCursor::NoDrop:
        ShowCursor(noDrop);
        break;
    case DropCursor::Into:
        ShowCursor(dropInto);
        break;
    case DropCursor::After:
        ShowCursor(dropAfter);
        break;
    case DropCursor::Unchanged:
        break;
    }
}

void TrackPaneShortcutMenu(CWnd* wnd, CPoint point, bool editEnabled) {
    CMenu menu;
    if (!menu.LoadMenu(IDR_POPUP_THUMB_AND_TREE)) {
        return;
    }
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr) {
        return;
    }
    popup->EnableMenuItem(ID_EDIT_REMEDIATION, MF_BYCOMMAND | (editEnabled ? MF_ENABLED : MF_GRAYED));
    CPoint screenPoint = point;
    wnd->ClientToScreen(&screenPoint);
    // Without TPM_RETURNCMD the chosen command reaches wnd as a WM_COMMAND message.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, wnd);
}
} // namespace kv::editor
