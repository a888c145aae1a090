// The canvas's context menu (resource 241): its table, what greys or removes its items when it
// opens, and where its commands go.
#include "editor/CanvasMenuRules.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentTypes.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/menus/Menu.h"

namespace kv::editor {
namespace {
// The static bool's initialiser does the registering, so the table is built on the first right
// click and later calls do nothing. The items are static too, so the array lives on after the
// lambda returns.
void RegisterCanvasMenuTable() {
    static const bool done = [] {
        // The order matters as well as the ids, because OnRButtonDown deletes entries by position.
        // The outer popup counts from 0 and a nested popup counts as one entry: the six items from
        // Cut to Search words are 0 to 5, Align is 7 and Center is 9, with separators at 6, 8 and
        // 10. An entry added or removed above these shifts them, and the position constants must
        // then change too.
        static const kv::ui::MenuTableItem items[] = {
            KV_MENU_POPUP("POPUP_SCROLL_VIEW"),
            KV_MENU_ITEM(ID_CUT_OBJECTS, "Cu&t KV object(s)"),
            KV_MENU_ITEM(ID_COPY_OBJECTS, "&Copy KV object(s)"),
            KV_MENU_ITEM(ID_PASTE_OBJECTS, "&Paste KV object(s)"),
            KV_MENU_ITEM(ID_PASTE_CLIPBOARD, "Paste"),
            KV_MENU_ITEM(ID_BRANCHING_SETUP, "Branching setup..."),
            KV_MENU_ITEM(ID_SEARCH_WORDS, "Search words..."),
            KV_MENU_SEPARATOR(),
            KV_MENU_POPUP("Align selected objects..."),
            KV_MENU_ITEM(ID_ALIGN_LEFTS, "Lefts"),
            KV_MENU_ITEM(ID_ALIGN_CENTERS, "Centers"),
            KV_MENU_ITEM(ID_ALIGN_RIGHTS, "Rights"),
            KV_MENU_ITEM(ID_ALIGN_TOPS, "Tops"),
            KV_MENU_ITEM(ID_ALIGN_MIDDLES, "Middles"),
            KV_MENU_ITEM(ID_ALIGN_BOTTOMS, "Bottoms"),
            KV_MENU_END(),
            KV_MENU_SEPARATOR(),
            KV_MENU_POPUP("Center in screen..."),
            KV_MENU_ITEM(ID_CENTER_VERTICAL, "Vertical"),
            KV_MENU_ITEM(ID_CENTER_HORIZONTAL, "Horizontal"),
            KV_MENU_ITEM(ID_CENTER_BOTH, "Both"),
            KV_MENU_END(),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(ID_ADD_SCREEN, "Add new screen..."),
            KV_MENU_ITEM(ID_IMPORT_DOCUMENT, "Import new document..."),
            KV_MENU_POPUP("Add question"),
            KV_MENU_ITEM(32856, "Complete the paragraph"),
            KV_MENU_ITEM(32857, "Fill in the blanks"),
            KV_MENU_ITEM(32858, "Match the pairs"),
            KV_MENU_ITEM(32859, "Multiple choice"),
            KV_MENU_ITEM(33007, "True false"),
            KV_MENU_ITEM(32860, "Part identification"),
            KV_MENU_ITEM(32986, "Free form text"),
            KV_MENU_ITEM(32999, "Flash question"),
            KV_MENU_ITEM(33027, "Likert (slider) question"),
            KV_MENU_ITEM(33337, "Dropdown question"),
            KV_MENU_ITEM(33383, "Branching question"),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(33340, "Import questions from csv file..."),
            KV_MENU_END(),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(ID_ADD_GRAPHIC_FILE, "Add graphic from file..."),
            KV_MENU_ITEM(ID_ADD_GRAPHIC_LIBRARY, "Add graphic from library..."),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(ID_ADD_TABLE, "Add table..."),
            KV_MENU_POPUP("Add media"),
            KV_MENU_ITEM(32974, "Audio"),
            KV_MENU_ITEM(32975, "Video"),
            KV_MENU_ITEM(33013, "YouTube"),
            KV_MENU_ITEM(33365, "Facebook comments"),
            KV_MENU_ITEM(33369, "HTML5 Activity"),
            KV_MENU_ITEM(ID_MEDIA_FLASH, "Flash"),
            KV_MENU_ITEM(ID_MEDIA_FLASH_VIDEO, "Flash Video"),
            KV_MENU_ITEM(32977, "Animated GIF"),
            KV_MENU_ITEM(ID_MEDIA_ACROBAT, "Acrobat"),
            KV_MENU_ITEM(32979, "Record narration"),
            KV_MENU_ITEM(ID_ADD_SLIDESHOW, "Slideshow"),
            KV_MENU_ITEM(ID_ADD_EXCEL_CHART, "Microsoft Excel chart"),
            KV_MENU_END(),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(ID_ADD_SPEECH_BUBBLE, "Add speech bubble..."),
            KV_MENU_SEPARATOR(),
            KV_MENU_ITEM(ID_CAPTURE_SCREENSHOT, "Capture screenshot..."),
            KV_MENU_END(),
        };
        kv::ui::RegisterMenu(kCanvasMenuId, items);
        return true;
    }();
    (void)done;
}

// While another window holds the clipboard open, OpenClipboard fails and the answer is false, the
// same as for a clipboard without a picture. Once it has been opened, each path must reach
// CloseClipboard, or other programs stay locked out.
bool SystemClipboardHasPicture(CWnd& owner) {
    if (!::OpenClipboard(owner.m_hWnd)) {
        return false;
    }
    // CF_HDROP stands for copied files, whose names are not looked at here, so a copied text file
    // also counts.
    const bool has = ::IsClipboardFormatAvailable(CF_ENHMETAFILE) || ::IsClipboardFormatAvailable(CF_DIB) ||
                     ::IsClipboardFormatAvailable(CF_HDROP);
    ::CloseClipboard();
    return has;
}
} // namespace
} // namespace kv::editor

// Loads a new menu for each click, so greying and deletions start from the full table and never
// carry over from the last time. The facts are gathered into a CanvasMenuState,
// CanvasMenuChangesFor decides from them alone, and this method only applies the result to the
// menu.
void CScrollViewEx::OnRButtonDown(UINT nFlags, CPoint point) {
    using namespace kv::editor;
    RegisterCanvasMenuTable();
    CMenu menu;
    if (!menu.LoadMenu(kCanvasMenuId)) {
        return;
    }
    // The table's outermost popup is entry 0 of the loaded menu, and it is what is shown on the
    // canvas. It belongs to menu and goes when menu is destroyed.
    CMenu* popup = menu.GetSubMenu(0);
    CanvasMenuState state;
    state.anySelected = m_pSelected != nullptr;
    // -1 marks that no object is selected.
    state.selectedType = m_pSelected ? m_pSelected->GetType() : -1;
    state.groupCount = m_multiTracker.GetCount();
    state.clipboardCount = m_pEditView ? m_pEditView->Clipboard().GetClipboardCount() : 0;
    state.systemClipboardHasPicture = SystemClipboardHasPicture(*this);
    // Without a current screen, or below without a course, the matching fields keep the defaults
    // of CanvasMenuState.
    if (CMetaMPage* screen = CurrentScreen()) {
        state.hasCurrentScreen = true;
        state.screenType = screen->GetType();
        state.screenHasSlideshow = screen->HasComponentOfType(kv::kSlideshow) != FALSE;
    }
    if (CKestrovaDoc* course = Course()) {
        state.deviceName = course->DeviceName;
        state.hasBranchingOrRemediation = course->HasBranchingOrRemediation() != FALSE;
    }
    const CanvasMenuChanges changes = CanvasMenuChangesFor(state);
    // Greying goes by command id, which also finds items inside nested popups and does not depend
    // on positions.
    for (UINT id : changes.greyed) {
        popup->EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
    }
    // Center goes before Align because it lies lower: deleting entry 9 leaves Align at 7. Within
    // each pair the second position applies to the menu as it stands after the first deletion,
    // when everything below has moved up by one.
    if (changes.removeCentre) {
        popup->DeleteMenu(kCentrePosition, MF_BYPOSITION);
        popup->DeleteMenu(kCentreSeparatorPosition, MF_BYPOSITION);
    }
    if (changes.removeAlign) {
        popup->DeleteMenu(kAlignPosition, MF_BYPOSITION);
        popup->DeleteMenu(kAlignSeparatorPosition, MF_BYPOSITION);
    }
    // TrackPopupMenu wants screen coordinates, while the base class below still needs the client
    // point, so a copy is converted.
    CPoint at = point;
    ClientToScreen(&at);
    // Waits until the menu closes. No TPM_RETURNCMD is passed, so the choice comes to this window
    // as WM_COMMAND and is handled in OnCommand.
    popup->TrackPopupMenu(TPM_LEFTALIGN, at.x, at.y, this);
    CCanvasView::OnRButtonDown(nFlags, point);
    menu.DestroyMenu();
}

// Menu commands have an lParam of 0, whereas a control's notification carries its window handle
// there. The test keeps a control with the same id from starting a menu command.
BOOL CScrollViewEx::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (lParam == 0 && RunCanvasMenuCommand(LOWORD(static_cast<DWORD>(wParam)))) {
        return TRUE;
    }
    return CCanvasView::OnCommand(wParam, lParam);
}

// Aligning and centring work on this view and come first, so they run even without an Edit view.
// The other commands need m_pEditView. FALSE means the id was not handled here, and OnCommand then
// passes it to the base class.
BOOL CScrollViewEx::RunCanvasMenuCommand(UINT id) {
    using namespace kv::editor;
    // AlignModeOf gives a negative number for an id that is not an align command; 0 is a valid
    // mode.
    if (const int mode = AlignModeOf(id); mode >= 0) {
        AlignSelection(mode);
        return TRUE;
    }
    switch (id) {
    case ID_CENTER_VERTICAL:
        CentreSelection(true);
        return TRUE;
    case ID_CENTER_HORIZONTAL:
        CentreSelection(false);
        return TRUE;
    case ID_CENTER_BOTH:
        // Both is one pass for each axis.
        CentreSelection(true);
        CentreSelection(false);
        return TRUE;
    default:
        break;
    }
    if (m_pEditView == nullptr) {
        return FALSE;
    }
    switch (id) {
    case ID_CUT_OBJECTS:
        m_pEditView->Clipboard().OnCutObjects();
        return TRUE;
    case ID_COPY_OBJECTS:
        m_pEditView->Clipboard().OnCopyObjects();
        return TRUE;
    case ID_PASTE_OBJECTS:
        m_pEditView->Clipboard().OnPasteObjects();
        return TRUE;
    case ID_PASTE_CLIPBOARD:
        m_pEditView->Clipboard().OnPaste();
        return TRUE;
    case ID_BRANCHING_SETUP:
        m_pEditView->Branching().OnBranchingSetup();
        return TRUE;
    case ID_SEARCH_WORDS:
        m_pEditView->Tools().OnSearchWords();
        return TRUE;
    case ID_ADD_EXCEL_CHART:
        m_pEditView->Inserts().OnAddExcelChart();
        return TRUE;
    case ID_ADD_SPEECH_BUBBLE:
        m_pEditView->Inserts().OnAddSpeechBubble();
        return TRUE;
    case ID_CAPTURE_SCREENSHOT:
        m_pEditView->Graphics().OnCaptureScreenshot();
        return TRUE;
    default:
        break;
    }
    // The remaining items have counterparts among the Edit view's own commands. The id is
    // translated and sent on, with 0 meaning that there is none. SendMessage returns only when the
    // view has dealt with it, and its result is not used.
    if (const UINT viewCommand = EditViewCommandOf(id); viewCommand != 0) {
        m_pEditView->SendMessage(WM_COMMAND, viewCommand, 0);
        return TRUE;
    }
    return FALSE;
}
