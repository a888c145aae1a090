// The main window: menu bar, steps bar, the Standard, Formatting and drawing, Edit and Alignment
// toolbars and the status bar around the shown step view; it owns the application look.
#pragma once

#include "app/commands/UpdateState.h"
#include "app/frame/AppLooks.h"
#include "app/frame/FormatToolBar.h"
#include "app/frame/MFCToolBarEx.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/bars/StatusBar.h"
#include "platform/ui/bars/ToolBar.h"
#include "platform/ui/framework/Frame.h"
#include "shell/widgets/WindowHelpers.h"

namespace kv::editor {
class SelectionCommandTarget;
}

class CMainFrame : public CFrameWndEx {
    DECLARE_DYNCREATE(CMainFrame)

public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL m_bShowEditBar = TRUE;
    BOOL m_bShowFormatBar = TRUE;
    BOOL m_bShowAlignBar = FALSE;
    BOOL m_bShowSorter = TRUE;
    BOOL m_bShowBackground = TRUE;
    BOOL m_bShowGrid = FALSE;
    CMFCMenuBar m_wndMenuBar;
    CMFCToolBar m_wndEditBar;
    CMFCToolBarEx m_wndStepsBar;
    CFormatToolBar m_wndFormatBar;
    BOOL m_bLineTool = FALSE;
    BOOL m_bCircleTool = FALSE;
    BOOL m_bRectangleTool = FALSE;
    COLORREF m_crLook = RGB(193, 215, 245);
    CBrush m_brLook;
    CMFCStatusBar m_wndStatusBar;
    CMFCToolBar m_wndStandardBar;
    CMFCToolBar m_wndAlignBar;

    // The chosen look id (the application keeps it; the frame reads and writes it here).
    static UINT& AppLook();
    // The look the dialogs' control colours take (kv::app::SetWindowLookSource).
    static bool MainWindowLook(kv::app::WindowLook& look);
    const kv::app::LookScheme& Scheme() const { return m_scheme; }

    void OnApplicationLook(UINT id);
    BOOL OnShowPopupMenu(CMFCPopupMenu* pMenuPopup) override;
    void SetFontToolbarValues(CString fontName, int points);
    void ShowPositionInStatusBar(int x, int y);
    void ShowSizeInStatusBar(int cx, int cy);
    void ShowEditToolbarForView();
    void ShowFormatToolbarForView();
    void ShowAlignToolbarForView();
    void UpdateToolbarsForView(BOOL recalc);
    // Leaves composition mode of the Edit view's current screen; called before file commands.
    void ExitCompositionView();
    // The second entry of Help, for the Edit view's F1.
    void ShowHelp();
    // What the update rules read, taken from the Edit view, its document and this frame now.
    kv::commands::UpdateState TakeUpdateState();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnUpdateApplicationLook(CCmdUI* pCmdUI);
    afx_msg LRESULT OnToolbarReset(WPARAM toolbarId, LPARAM);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnSetGraphicsLibraryLocation();
    afx_msg void OnClose();
    afx_msg void OnNothing() {}
    afx_msg void OnUpdateByRule(CCmdUI* pCmdUI);

    // File.
    afx_msg void OnFileSave();
    afx_msg void OnFilePublishStandalone();
    afx_msg void OnFilePublishLan();
    afx_msg void OnFilePublishWeb();
    afx_msg void OnFilePublishLms();
    afx_msg void OnFilePreferencesPublishSettings();
    afx_msg void OnSetCurrentSettingsAsDefault();
    afx_msg void OnResetSettings();
    afx_msg void OnPreviewUsingHtm();
    afx_msg void OnPublishImagesStandardResolution();
    afx_msg void OnPreferLegacyTextboxes();
    // Edit.
    afx_msg void OnEditUndo();
    afx_msg void OnEditCut();
    afx_msg void OnEditCopy();
    afx_msg void OnEditPaste();
    afx_msg void OnEditPastePicture();
    // Format.
    afx_msg void OnFormatTextbox();
    afx_msg void OnFormatCompose();
    afx_msg void OnFormatTable();
    afx_msg void OnFormatFont();
    afx_msg void OnFormatKenBurns();
    afx_msg void OnFormatObjectProperties();
    // View.
    afx_msg void OnViewStandardToolbar();
    afx_msg void OnViewFormatToolbar();
    afx_msg void OnViewEditToolbar();
    afx_msg void OnViewAlignToolbar();
    afx_msg void OnViewSorter();
    afx_msg void OnViewBackground();
    afx_msg void OnViewGrid();
    afx_msg void OnViewCompositionView();
    // Tools and Help.
    afx_msg void OnRecordScreenMovie();
    afx_msg void OnHelp();
    // Formatting and drawing toolbar.
    afx_msg void OnDrawLine();
    afx_msg void OnDrawRectangle();
    afx_msg void OnDrawCircle();
    afx_msg void OnTextColour();
    afx_msg void OnFontName();
    afx_msg void OnFontSize();
    // Steps bar.
    afx_msg void OnToggleComposition();
    afx_msg void OnCompositionIndicator() {}

    DECLARE_MESSAGE_MAP()

private:
    bool EditViewIsCurrent();
    // The step view that holds the active view (the active view itself when it is one).
    CWnd* CurrentStepView();
    void ShowBarForView(CMFCToolBar& bar, BOOL wanted);
    void ShowInPane(UINT paneId, int a, int b);
    void NameButtons(CMFCToolBar& bar);
    void SwitchComposition(bool leaveOnly);
    void PublishFor(UINT publishButton);
    // The Edit view's selected object's commands, while the view has a current screen; else null.
    kv::editor::SelectionCommandTarget* SelectionCommands();
    void ToggleCourseSetting(BOOL& setting);

    kv::app::LookScheme m_scheme;
};
