// CEditFrmVw: the Edit step of the main window. A form view that holds, in a splitter, the left
// pane (thumbnails and course tree) and the editing canvas. It owns the current screen, the
// editor's keys, the command groups (src/editor/view/commands) and the message map through which
// the main frame, the toolbars and the button bar reach them.
#pragma once

#include "editor/pane/PropertySheetView.h"
#include "editor/view/commands/ActivityCommands.h"
#include "editor/view/commands/ArrangeCommands.h"
#include "editor/view/commands/BranchingCommands.h"
#include "editor/view/commands/ClipboardCommands.h"
#include "editor/view/commands/DrawingCommands.h"
#include "editor/view/commands/DropCommands.h"
#include "editor/view/commands/GraphicCommands.h"
#include "editor/view/commands/InsertCommands.h"
#include "editor/view/commands/LibraryCommands.h"
#include "editor/view/commands/PrintCommands.h"
#include "editor/view/commands/QuestionCommands.h"
#include "editor/view/commands/ScreenLayout.h"
#include "editor/view/commands/TableLinkCommands.h"
#include "editor/view/commands/TextFormatCommands.h"
#include "editor/view/commands/ToolCommands.h"
#include "platform/gfx/GdiTypes.h"
#include "platform/ui/framework/FormView.h"
#include "platform/ui/itemviews/TreeCtrl.h"
#include "shell/widgets/SSplitter.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CPublish;
class CComponentBase;
namespace kv {
class ScreenLayoutService;
}
class CKestrovaDoc;
class CMetaMPage;
class COleDropTarget;
class CScrollViewEx;
namespace kv::editor {
class ScreenPictures;
class LeftPane;
class LeftPaneHost;

// What the canvas draws besides the screen (View > Background, View > Grid).
struct CanvasDisplay {
    bool background = true;
    bool grid = false;
};
// Index of the current screen's thumbnail, -1 for none; the selected course-tree item.
struct PanePlace {
    HTREEITEM treeItem = nullptr;
    int thumb = -1;
};
} // namespace kv::editor

class CEditFrmVw : public CFormView {
    DECLARE_DYNCREATE(CEditFrmVw)

public:
    CEditFrmVw();
    ~CEditFrmVw() override;
    // The Edit view of the program, null while none exists.
    static CEditFrmVw* Instance();

    // The course the view shows (null before the frame gives it a document).
    CKestrovaDoc* GetCourse() const;

    // The current screen (not owned; null allowed).
    void SetCurrentPage(CMetaMPage* screen);
    CMetaMPage* GetCurrentPage() const { return m_pCurrentPage; }

    // The left pane (its window exists from the first initial update) and the canvas (null
    // before the first initial update).
    CPropertySheetView* GetLeftPane() const { return m_pLeftPane.get(); }
    CScrollViewEx* GetCanvas() const { return m_pCanvas; }
    // The canvas tells the view when it goes with its window.
    void CanvasDestroyed(CScrollViewEx* canvas);
    CSSplitter& GetSplitter() { return m_wndSplitter; }
    // Puts the left pane's page at index (kv::editor::kThumbnailPage or kCourseTreePage) in place
    // of the one there, whether the pane exists yet or not (the page is kept for it until then).
    BOOL SetLeftPanePage(int index, std::unique_ptr<CPropertyPage> page);
    CPropertyPage* GetLeftPanePage(int index) const;

    // The canvas's selection, as the frame's commands read it.
    CComponentBase* GetSelectedComponent() const;
    int GetMultiSelectionCount() const;
    // Selects an object on the canvas as its edit window would (message 0x13A2); null clears.
    void SelectComponent(CComponentBase* object);

    // TRUE when prefix is strictly shorter than text and text begins with it, ignoring case.
    static BOOL StartsWithNoCase(const CString& text, const CString& prefix);

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Display options of the canvas (View > Background, View > Grid).
    kv::editor::CanvasDisplay& Display() { return m_display; }
    void RepaintCanvas();
    void SetPaneVisible(BOOL visible);
    // The current screen's place in the left pane.
    kv::editor::PanePlace& Place() { return m_place; }

    void RemoveCanvasTracker();
    CScrollViewEx* ClearCanvasSelection();
    // Tab between the panes: from the course tree or thumbnails to the canvas and back; false
    // when from is in no pane or no other pane can take the focus.
    bool FocusNextPane(CWnd* from, bool back);
    // Widens and heightens rect to the single-line extent of text plus one blank in the course's
    // font style (0 main body ... 5 footer); nothing is drawn.
    void MeasureTextInCourseFont(const CString& text, CRect& rect, int fontStyle);

    // Runs an insertion command and selects the object it added to the current screen, if any.
    void SelectAdded(const std::function<void()>& insert);

    // Questions of the update rules about the left pane (filled with the course tree).
    bool CanInsertScreen() const;
    bool FindAssessmentItem() const;
    bool FindPopupsOnlyItem() const;
    bool FindGlossaryItem() const;

    // The left pane's pages and the operations on them (src/editor/pane); made on first use.
    kv::editor::LeftPane* PaneOps();

    void LeaveCurrentScreen(bool rebuildBackground);
    // A screen just made: into the panes and onto the canvas, the course modified, the tree
    // renumbered and the screen lists rebuilt.
    void ShowAddedScreen(CMetaMPage* screen);
    CString NextOutlineId(const CString& id) const;
    CString NextChildId() const;
    BOOL CanAddScreenAtSelection() const;
    BOOL GetNewScreenId(const CString& currentId, CString& newId);

    // The new screen leaves the old one, goes into the panes and onto the canvas; its first object
    // of selectType (-1 none) becomes the canvas's selection. The question flow also draws its
    // thumbnail and updates the sub-menu links.
    // With updateLists false the thumbnail labels, screen numbers, page lists and menu links are
    // left for UpdateScreenLists, after the last of several insertions.
    void ShowInsertedScreen(CMetaMPage* screen, int selectType, bool questionFlow, bool updateLists = true);
    void UpdateScreenLists(bool questionFlow);
    void OnPreview();
    // Test seam: run gets the preview's engine and screen in place of the preview run; null
    // restores the run.
    using PreviewRun = std::function<void(CPublish& engine, CMetaMPage* screen)>;
    void OverridePreviewRun(PreviewRun run) { m_previewRun = std::move(run); }

    // The command groups of the view; the message map forwards to them.
    kv::editor::TextFormatCommands& Formats() { return m_formats; }
    kv::editor::DrawingCommands& Drawing() { return m_drawing; }
    kv::editor::ArrangeCommands& Arrange() { return m_arrange; }
    kv::editor::QuestionCommands& Questions() { return m_questions; }
    kv::editor::ActivityCommands& Activities() { return m_activities; }
    kv::editor::ToolCommands& Tools() { return m_tools; }
    kv::editor::LibraryCommands& Library() { return m_library; }
    kv::editor::BranchingCommands& Branching() { return m_branching; }
    kv::editor::TableLinkCommands& TablesAndLinks() { return m_tablesAndLinks; }
    kv::editor::GraphicCommands& Graphics() { return m_graphics; }
    kv::editor::ClipboardCommands& Clipboard() { return m_clipboardCommands; }
    kv::editor::DropCommands& Drops() { return m_drops; }
    kv::editor::InsertCommands& Inserts() { return m_inserts; }
    kv::editor::PrintCommands& Print() { return m_print; }
    kv::editor::ScreenLayout& Layout() { return m_layout; }

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnUpdateNeedsPicture(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void CreatePanes();

    BOOL m_bFirstTime = TRUE;
    BOOL m_bSorterVisible = TRUE;
    PreviewRun m_previewRun;
    kv::editor::CanvasDisplay m_display;
    kv::editor::PanePlace m_place;
    // Destroyed after the pane's sheet and pages, which call into them.
    std::unique_ptr<kv::editor::LeftPaneHost> m_pPaneHost;
    std::unique_ptr<kv::editor::LeftPane> m_pPaneOps;
    std::unique_ptr<CPropertySheetView> m_pLeftPane;
    CScrollViewEx* m_pCanvas = nullptr;
    CMetaMPage* m_pCurrentPage = nullptr;
    // The builders ask the view's element layout while it exists (commands/ScreenLayout.cpp).
    void InstallLayoutService();
    void RemoveLayoutService();
    std::unique_ptr<kv::ScreenLayoutService> m_pLayoutService;
    // Screen pictures (app package screenshots) drawn by the canvas for as long as it lives.
    std::unique_ptr<kv::editor::ScreenPictures> m_pScreenPictures;
    CSSplitter m_wndSplitter;
    // Files from the desktop dropped on the view (commands/DropCommands.cpp).
    void RegisterDropTarget();
    std::unique_ptr<COleDropTarget> m_pDropTarget;
    // The command groups, made with the view.
    kv::editor::TextFormatCommands m_formats{*this};
    kv::editor::DrawingCommands m_drawing{*this};
    kv::editor::ArrangeCommands m_arrange{*this};
    kv::editor::QuestionCommands m_questions{*this};
    kv::editor::ActivityCommands m_activities{*this};
    kv::editor::ToolCommands m_tools{*this};
    kv::editor::LibraryCommands m_library{*this};
    kv::editor::BranchingCommands m_branching{*this};
    kv::editor::TableLinkCommands m_tablesAndLinks{*this};
    kv::editor::GraphicCommands m_graphics{*this};
    kv::editor::ClipboardCommands m_clipboardCommands{*this};
    kv::editor::DropCommands m_drops{*this};
    kv::editor::InsertCommands m_inserts{*this};
    kv::editor::PrintCommands m_print{*this};
    kv::editor::ScreenLayout m_layout{*this};
};
