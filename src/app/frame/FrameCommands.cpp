// The main frame's own commands: closing and composition mode, publishing and saving from the
// frame, help, the screen recorder, the bar and display toggles, the course-setting toggles, the
// drawing tools and text-format controls, and the page-object clipboard.
#include "app/commands/UpdateRules.h"
#include "app/frame/HelpFile.h"
#include "app/frame/MainFrame.h"
#include "app/frame/ScreenRecorder.h"
#include "app/frame/ShellIds.h"
#include "dialogs/options/DlgPublishSettings.h"
#include "document/MetaMPage.h"
#include "document/NewCourseDefaults.h"
#include "document/PageTypes.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/SelectionCommandTarget.h"
#include "objects/ComponentBase.h"
#include "objects/text/ComponentHTMLEditor.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/system/MessageBox.h"
#include "platform/base/system/Process.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/framework/WinApp.h"

using namespace kv::app;

namespace {
// The Publish view's Publish now buttons.
constexpr UINT kPublishStandalone = 1160;
constexpr UINT kPublishLan = 1386;
constexpr UINT kPublishWeb = 1161;
constexpr UINT kPublishLms = 1162;

// Gives null without a view or when its document is of another class, so callers test one pointer
// for both cases.
CKestrovaDocument* DocumentOf(CEditFrmVw* ev) {
    return ev ? dynamic_cast<CKestrovaDocument*>(ev->GetDocument()) : nullptr;
}

// The components are hidden while the old mode is still set and shown again under the new one, so
// the flag never changes while they are on display. The screen must not be null.
void SwitchScreenMode(CMetaMPage* screen, BOOL composition) {
    screen->HideComponents();
    screen->CompositionMode = composition;
    screen->ShowComponents();
}
} // namespace

// Composition mode.

void CMainFrame::OnClose() {
    CEditFrmVw* ev = CEditFrmVw::Instance();
    CMetaMPage* screen = ev ? ev->GetCurrentPage() : nullptr;
    // A question screen is put back into editing mode before the base class closes the frame,
    // while the view and its screen still exist.
    if (screen && kv::IsQuestionScreenType(screen->Type) && screen->CompositionMode) {
        SwitchScreenMode(screen, FALSE);
    }
    CFrameWndEx::OnClose();
}

// Does nothing unless the current screen is in composition mode. Unlike OnToggleComposition it
// does not ask for a question screen, so it can end the mode on a screen of any type.
void CMainFrame::ExitCompositionView() {
    CEditFrmVw* ev = CEditFrmVw::Instance();
    CMetaMPage* screen = ev ? ev->GetCurrentPage() : nullptr;
    if (screen && screen->CompositionMode) {
        SwitchScreenMode(screen, FALSE);
    }
}

void CMainFrame::OnToggleComposition() {
    CEditFrmVw* ev = CEditFrmVw::Instance();
    CMetaMPage* screen = ev ? ev->GetCurrentPage() : nullptr;
    // Other screen types cannot enter composition mode through this command.
    if (screen && kv::IsQuestionScreenType(screen->Type)) {
        SwitchScreenMode(screen, !screen->CompositionMode);
    }
}

// The toolbars are refreshed after the toggle so that they are chosen for the new mode; this
// happens even if the toggle changed nothing.
void CMainFrame::OnViewCompositionView() {
    OnToggleComposition();
    UpdateToolbarsForView(TRUE);
}

void CMainFrame::OnFormatCompose() {
    OnToggleComposition();
    UpdateToolbarsForView(TRUE);
}

// File.

void CMainFrame::PublishFor(UINT publishButton) {
    // The Publish step is opened first, because the button command that follows belongs to its
    // view. The application's result is not checked.
    if (CWinApp* app = AfxGetApp()) {
        app->OnCmdMsg(ID_WINDOWS_PUBLISH, CN_COMMAND, nullptr, nullptr);
    }
    // SendMessage returns only after the command has been handled. The zero high word and zero
    // lParam make it look like a menu command with the button's id.
    SendMessage(WM_COMMAND, MAKEWPARAM(publishButton, 0), 0);
}

void CMainFrame::OnFilePublishStandalone() {
    PublishFor(kPublishStandalone);
}
void CMainFrame::OnFilePublishLan() {
    PublishFor(kPublishLan);
}
void CMainFrame::OnFilePublishWeb() {
    PublishFor(kPublishWeb);
}
void CMainFrame::OnFilePublishLms() {
    PublishFor(kPublishLms);
}

void CMainFrame::OnFileSave() {
    CEditFrmVw* ev = CEditFrmVw::Instance();
    if (!ev) {
        return;
    }
    // Composition mode is left before saving, so the document is written with the screen in
    // editing mode. The mode is not restored afterwards.
    ExitCompositionView();
    SetActiveView(ev, TRUE);
    if (CDocument* doc = ev->GetDocument()) {
        // The command goes straight to the document, not through the frame's own command routing.
        doc->OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr);
    }
}

// The four publish locations of the course: on OK all eight values go back and the course is
// modified; Cancel changes nothing.
void CMainFrame::OnFilePreferencesPublishSettings() {
    CKestrovaDocument* document = DocumentOf(CEditFrmVw::Instance());
    if (document == nullptr) {
        return;
    }
    CKestrovaDoc& doc = document->Course();
    // The dialog works on copies of the four flags and folders, so the course keeps its values
    // until they are written back after OK.
    CDlgPublishSettings dlg;
    dlg.m_bStandaloneDefault = doc.StandaloneUseDefaultFolder;
    dlg.m_strStandaloneFolder = doc.StandalonePublishFolder;
    dlg.m_bLANDefault = doc.LanUseDefaultFolder;
    dlg.m_strLANFolder = doc.LanPublishFolder;
    dlg.m_bWebDefault = doc.WebUseDefaultFolder;
    dlg.m_strWebFolder = doc.WebPublishFolder;
    dlg.m_bLMSDefault = doc.LmsUseDefaultFolder;
    dlg.m_strLMSFolder = doc.LmsPublishFolder;
    // Passed by address, so the dialog works on the course's own field; that is why it is missing
    // from the values copied back below.
    dlg.m_pLastPublishFolder = &doc.LastPublishFolder;
    if (dlg.DoModal() != IDOK) {
        return;
    }
    doc.StandaloneUseDefaultFolder = dlg.m_bStandaloneDefault;
    doc.StandalonePublishFolder = dlg.m_strStandaloneFolder;
    doc.LanUseDefaultFolder = dlg.m_bLANDefault;
    doc.LanPublishFolder = dlg.m_strLANFolder;
    doc.WebUseDefaultFolder = dlg.m_bWebDefault;
    doc.WebPublishFolder = dlg.m_strWebFolder;
    doc.LmsUseDefaultFolder = dlg.m_bLMSDefault;
    doc.LmsPublishFolder = dlg.m_strLMSFolder;
    // Set on every OK, even if no value differs from before.
    document->SetModifiedFlag(TRUE);
}

void CMainFrame::OnSetCurrentSettingsAsDefault() {
    CKestrovaDocument* doc = DocumentOf(CEditFrmVw::Instance());
    // Without an open course the function is called with null.
    kv::SaveCurrentSettingsAsDefaults(doc != nullptr ? &doc->Course() : nullptr);
}

void CMainFrame::OnResetSettings() {
    kv::ResetDefaultSettings();
}

// Flips a flag of the current course and marks the document as modified. The reference must point
// into the course of the Edit view's document, since that is the document marked. A value other
// than 0 or 1 is normalised: 5 becomes 0, and the next call gives 1.
void CMainFrame::ToggleCourseSetting(BOOL& setting) {
    setting = setting == 0 ? 1 : 0;
    if (CKestrovaDocument* doc = DocumentOf(CEditFrmVw::Instance())) {
        doc->SetModifiedFlag(TRUE);
    }
}

void CMainFrame::OnPreviewUsingHtm() {
    // The setting lives inside the course, so there is nothing to toggle without a document.
    if (CKestrovaDocument* doc = DocumentOf(CEditFrmVw::Instance())) {
        ToggleCourseSetting(doc->Course().PreviewUsingHTM);
    }
}
void CMainFrame::OnPublishImagesStandardResolution() {
    if (CKestrovaDocument* doc = DocumentOf(CEditFrmVw::Instance())) {
        ToggleCourseSetting(doc->Course().PublishImagesAtStandardResolution);
    }
}
void CMainFrame::OnPreferLegacyTextboxes() {
    if (CKestrovaDocument* doc = DocumentOf(CEditFrmVw::Instance())) {
        ToggleCourseSetting(doc->Course().KeepClassicTextboxes);
    }
}

// Edit.

void CMainFrame::OnEditUndo() {
    // Only the text boxes' editing windows undo; the update rule greys the item for other kinds.
    if (kv::editor::SelectionCommandTarget* target = SelectionCommands()) {
        target->UndoText();
    }
}

void CMainFrame::OnEditCut() {
    CEditFrmVw* ev = CEditFrmVw::Instance();
    if (!ev || !ev->GetCurrentPage()) {
        return;
    }
    kv::commands::UpdateState s = TakeUpdateState();
    // A single selected object takes precedence. If it is not of a kind that can be cut, nothing
    // happens, and the multiple selection is not tried instead.
    if (ev->GetSelectedComponent()) {
        // This is the term shared with the update rules, tested again here because a command can
        // arrive without its menu item having been updated.
        if (kv::commands::SelectionIsCutKind(s)) {
            ev->Clipboard().OnCutObjects();
        }
    } else if (ev->GetMultiSelectionCount() > 0) {
        ev->Clipboard().OnCutObjects();
    }
}

void CMainFrame::OnEditCopy() {
    CEditFrmVw* ev = CEditFrmVw::Instance();
    if (!ev || !ev->GetCurrentPage()) {
        return;
    }
    kv::commands::UpdateState s = TakeUpdateState();
    // The same choice as in OnEditCut, except that a single object is handed over explicitly while
    // a multiple selection is left for the clipboard code to collect.
    if (ev->GetSelectedComponent()) {
        if (kv::commands::SelectionIsCutKind(s)) {
            ev->Clipboard().CopyComponent(ev->GetSelectedComponent(), TRUE);
        }
    } else if (ev->GetMultiSelectionCount() > 0) {
        ev->Clipboard().OnCopyObjects();
    }
}

void CMainFrame::OnEditPaste() {
    CEditFrmVw* ev = CEditFrmVw::Instance();
    if (!ev || !ev->GetCurrentPage()) {
        return;
    }
    // A text box takes the text first; then the page objects of the internal clipboard; then an
    // HTML text box the text.
    CComponentBase* selected = ev->GetSelectedComponent();
    kv::editor::SelectionCommandTarget* target = kv::editor::SelectionCommandsOf(selected);
    const bool textFirst = selected != nullptr && (selected->IsKindOf(RUNTIME_CLASS(CComponentTextbox)) ||
                                                   selected->IsKindOf(RUNTIME_CLASS(CComponentTextbox2)));
    // When PasteText returns false, the text box has taken nothing and the paste goes on to the
    // page objects.
    if (textFirst && target != nullptr && target->PasteText()) {
        return;
    }
    // Copied page objects win over text for an HTML text box; it receives text only when the
    // internal clipboard is empty.
    if (ev->Clipboard().GetClipboardCount() > 0) {
        ev->Clipboard().OnPasteObjects();
    } else if (target != nullptr && selected->IsKindOf(RUNTIME_CLASS(CComponentHTMLEditor))) {
        target->PasteText();
    }
}

void CMainFrame::OnEditPastePicture() {
    CEditFrmVw* ev = CEditFrmVw::Instance();
    // OpenClipboard is tested last, so it is not opened when there is no view or screen, and every
    // successful opening reaches the CloseClipboard below.
    if (!ev || !ev->GetCurrentPage() || !OpenClipboard(GetSafeHwnd())) {
        return;
    }
    bool picture = IsClipboardFormatAvailable(CF_HDROP) || IsClipboardFormatAvailable(CF_ENHMETAFILE) ||
                   IsClipboardFormatAvailable(CF_DIB);
    // The clipboard was opened only to look at its formats. It is released before OnPaste, so this
    // function no longer holds it while the picture is pasted.
    CloseClipboard();
    if (picture) {
        ev->Clipboard().OnPaste();
    }
}

// Format: the dialogs of the selected page object.

kv::editor::SelectionCommandTarget* CMainFrame::SelectionCommands() {
    // Finds the command target of the selected object for Undo and the Format commands. The result
    // is null without a view or a current screen and can be null for the selection too, so each
    // handler checks it and otherwise does nothing.
    CEditFrmVw* ev = CEditFrmVw::Instance();
    if (!ev || !ev->GetCurrentPage()) {
        return nullptr;
    }
    return kv::editor::SelectionCommandsOf(ev->GetSelectedComponent());
}

void CMainFrame::OnFormatTextbox() {
    if (kv::editor::SelectionCommandTarget* target = SelectionCommands()) {
        target->FormatTextbox();
    }
}
void CMainFrame::OnFormatTable() {
    if (kv::editor::SelectionCommandTarget* target = SelectionCommands()) {
        target->FormatTable();
    }
}
void CMainFrame::OnFormatFont() {
    if (kv::editor::SelectionCommandTarget* target = SelectionCommands()) {
        target->FormatFont();
    }
}
void CMainFrame::OnFormatKenBurns() {
    if (kv::editor::SelectionCommandTarget* target = SelectionCommands()) {
        target->FormatKenBurns();
    }
}

void CMainFrame::OnFormatObjectProperties() {
    CEditFrmVw* ev = CEditFrmVw::Instance();
    if (ev && ev->GetCurrentPage() && ev->GetSelectedComponent()) {
        // Called on the object itself instead of a command target, so it also works for objects
        // that have no such target.
        ev->GetSelectedComponent()->ShowProperties();
    }
}

// View.

void CMainFrame::OnViewStandardToolbar() {
    // This bar has no flag of its own: the new state is the opposite of what the window shows now.
    // The other three bars flip a stored flag and leave the display to their ForView method.
    ShowPane(&m_wndStandardBar, !m_wndStandardBar.IsWindowVisible(), FALSE, TRUE);
    RecalcLayout();
}
void CMainFrame::OnViewEditToolbar() {
    // The flag is changed first because ShowEditToolbarForView takes no argument and has to find
    // the new choice in the member.
    m_bShowEditBar = !m_bShowEditBar;
    ShowEditToolbarForView();
}
void CMainFrame::OnViewFormatToolbar() {
    m_bShowFormatBar = !m_bShowFormatBar;
    ShowFormatToolbarForView();
}
void CMainFrame::OnViewAlignToolbar() {
    m_bShowAlignBar = !m_bShowAlignBar;
    ShowAlignToolbarForView();
}

void CMainFrame::OnViewSorter() {
    // The choice is kept in the frame even when there is no Edit view to apply it to.
    m_bShowSorter = !m_bShowSorter;
    if (CEditFrmVw* ev = CEditFrmVw::Instance()) {
        ev->SetPaneVisible(m_bShowSorter);
    }
}
void CMainFrame::OnViewBackground() {
    m_bShowBackground = !m_bShowBackground;
    if (CEditFrmVw* ev = CEditFrmVw::Instance()) {
        // The view holds its own copy of the flag, so it is updated before the repaint that uses
        // it.
        ev->Display().background = m_bShowBackground != FALSE;
        ev->RepaintCanvas();
    }
}
void CMainFrame::OnViewGrid() {
    m_bShowGrid = !m_bShowGrid;
    if (CEditFrmVw* ev = CEditFrmVw::Instance()) {
        ev->Display().grid = m_bShowGrid != FALSE;
        ev->RepaintCanvas();
    }
}

// Tools and Help.

void CMainFrame::OnRecordScreenMovie() {
    // A false result means the recorder did not start, and the user is told that it is not
    // installed.
    if (!StartScreenRecorder()) {
        AfxMessageBox(CString(kRecorderNotInstalled), MB_OK | MB_ICONINFORMATION);
    }
}

void CMainFrame::OnHelp() {
    ShowHelp();
}
void CMainFrame::ShowHelp() {
    kv::OpenWithDefaultApplication(HelpFilePath());
}

// Formatting and drawing toolbar.

void CMainFrame::OnDrawRectangle() {
    // The flag is set before the view starts the tool, and also when there is no view. The line
    // and circle commands follow the same order with flags of their own.
    m_bRectangleTool = TRUE;
    if (CEditFrmVw* ev = CEditFrmVw::Instance()) {
        ev->Drawing().OnRectangle();
    }
}
void CMainFrame::OnDrawLine() {
    m_bLineTool = TRUE;
    if (CEditFrmVw* ev = CEditFrmVw::Instance()) {
        ev->Drawing().OnLine();
    }
}
void CMainFrame::OnDrawCircle() {
    m_bCircleTool = TRUE;
    if (CEditFrmVw* ev = CEditFrmVw::Instance()) {
        ev->Drawing().OnCircle();
    }
}

void CMainFrame::OnTextColour() {
    CEditFrmVw* ev = CEditFrmVw::Instance();
    if (ev) {
        // The colour is looked up by command id, so the handler needs no pointer to the button or
        // its bar.
        ev->Formats().ApplyTextColour(CMFCColorMenuButton::GetColorByCmdID(ID_TEXT_COLOR));
    }
}

void CMainFrame::OnFontName() {
    UpdateData(TRUE);
    CEditFrmVw* ev = CEditFrmVw::Instance();
    CObList buttons;
    CMFCToolBar::GetCommandButtons(ID_FONT_NAME, buttons);
    CMFCToolBarFontComboBox* focused = nullptr;
    // Several toolbar buttons may carry this command id, each with its own selection. The one with
    // the focus is the one the user worked in, so only its font is applied; without a focused box
    // the command is ignored.
    for (POSITION pos = buttons.GetHeadPosition(); pos;) {
        auto* box = dynamic_cast<CMFCToolBarFontComboBox*>(buttons.GetNext(pos));
        if (box && box->HasFocus()) {
            focused = box;
        }
    }
    if (!focused) {
        return;
    }
    const CMFCFontInfo* font = focused->GetFontDesc();
    if (!font) {
        return;
    }
    // The name is copied before the box is changed, so the later steps do not depend on the font
    // entry it came from.
    CString face = font->m_strName;
    focused->SetFont(face, DEFAULT_CHARSET, FALSE);
    if (ev) {
        ev->Formats().SetFontName(face);
    }
    auto* size =
        dynamic_cast<CMFCToolBarFontSizeComboBox*>(CMFCToolBarComboBoxButton::GetByCmd(ID_FONT_SIZE));
    if (size) {
        // The sizes on offer depend on the font, so the list is rebuilt for the new face. The
        // current size is read before and set again after, otherwise the rebuild could lose it.
        int twips = size->GetTwipSize();
        size->RebuildFontSizes(face);
        size->SetTwipSize(twips);
    }
}

void CMainFrame::OnFontSize() {
    UpdateData(TRUE);
    auto* size =
        dynamic_cast<CMFCToolBarFontSizeComboBox*>(CMFCToolBarComboBoxButton::GetByCmd(ID_FONT_SIZE));
    if (size) {
        if (CEditFrmVw* ev = CEditFrmVw::Instance()) {
            // A twip is a twentieth of a point, so the division gives whole points: 240 twips
            // become size 12.
            ev->Formats().SetFontSize(size->GetTwipSize() / 20);
        }
    }
}
