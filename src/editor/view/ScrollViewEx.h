// CScrollViewEx: the editing canvas. It shows the Edit view's current screen at full course-page
// size (painted by the editor's CanvasRenderer), keeps the selection with its trackers, moves and
// resizes page objects with the mouse and the arrow keys, draws lines, rectangles and ellipses
// with the drawing tools, and renders screens into bitmaps for thumbnails, printing and pictures.
#pragma once

#include "dialogs/controls/AspectKeeperRectTracker.h"
#include "dialogs/controls/LineTracker.h"
#include "editor/CanvasRenderer.h"
#include "editor/view/EditorFrame.h"
#include "platform/ui/canvas/CanvasView.h"
#include "shell/widgets/MultiRectTracker.h"

#include <functional>
#include <memory>
#include <vector>

class CComponentBase;
class CEditFrmVw;
class CKestrovaDoc;
class CMetaMPage;

class CScrollViewEx : public CCanvasView {
    DECLARE_DYNCREATE(CScrollViewEx)

public:
    CScrollViewEx();
    ~CScrollViewEx() override;

    // The Edit view around the canvas (the parent's parent chain is not walked: the view says so).
    void SetEditView(CEditFrmVw* view) { m_pEditView = view; }
    CEditFrmVw* GetEditView() const { return m_pEditView; }

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;
    // The trackers and the drawing tools' feedback, over the objects' windows.
    void DrawOverWindows(CDC* pDC) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The canvas lives as long as its window.
    void PostNcDestroy() override;

    // The shown objects, bottom first (not owned: the current screen owns them).
    void SetShownComponents(const std::vector<CComponentBase*>& objects);
    void ResetShownComponents();
    void AddShownComponent(CComponentBase* object);
    const std::vector<CComponentBase*>& GetShownComponents();
    // Hides the object and forgets it (deleting it too with bDelete); FALSE when it is not shown.
    BOOL RemoveComponentWindow(CComponentBase* object, BOOL bDelete);

    // The screen renderers.
    BOOL BuildBackgroundBitmap();
    BOOL RefreshBackgroundBitmap();
    void FreeBackgroundBitmap();
    void RenderPage(CMetaMPage* screen, CDC* dc);
    void RenderBackgroundPage(CMetaMPage* screen, CDC* dc, int withoutButtons, int withoutBars);
    void DrawComponents(CDC* dc);
    void DrawPageComponents(CMetaMPage* screen, CDC* dc, int withoutButtons, int withoutBars);
    void DrawPageForPrint(CMetaMPage* screen, CDC* dc);
    void RenderScreen(CMetaMPage* screen, CDC* dc, int left, int top, int right, int bottom);
    BOOL RenderScreenBitmap(CMetaMPage* screen, CBitmap& out, int left, int top, int right, int bottom);
    BOOL RenderBackgroundToBitmap(CBitmap& out, int withoutBars, int withoutButtons);
    BOOL RenderThumbnail(CMetaMPage* screen, CBitmap& out);
    BOOL RenderThumbnail2(CMetaMPage* screen, CBitmap& out);
    kv::editor::CanvasRenderer& Renderer();

    // Selection.
    CComponentBase* GetSelectedComponent() const { return m_pSelected; }
    // The selected object becomes null without a repaint.
    void ClearSelection() { m_pSelected = nullptr; }
    // Selects without a tracker (a new question screen's first blank object).
    void SetSelectedDirectly(CComponentBase* object) { m_pSelected = object; }
    // Message 0x13A2: lParam the object to select, or 0.
    LRESULT OnSelectComponent(WPARAM wParam, LPARAM lParam);
    // Deletes both trackers, with clearMulti the multi-selection too, and repaints.
    void RemoveTracker(BOOL clearMulti);
    void DeleteComponent(CComponentBase* object);
    CMultiRectTracker& GetMultiTracker() { return m_multiTracker; }
    // Adds an object to the multi-selection unless it is there already; FALSE then.
    BOOL AddToMultiSelection(CComponentBase* object, const CRect& clientRect);
    // Makes the objects the selected group (a tracker around each).
    void SelectGroup(const std::vector<CComponentBase*>& objects);
    void OffsetMultiSelection(int dx, int dy);
    CAspectKeeperRectTracker* GetTracker() const { return m_pTracker.get(); }
    CLineTracker* GetLineTracker() const { return m_pLineTracker.get(); }

    // Drawing tools.
    void SetLineTool() { ArmTool(kv::editor::kLineTool); }
    void SetRectangleTool() { ArmTool(kv::editor::kRectangleTool); }
    void SetEllipseTool() { ArmTool(kv::editor::kEllipseTool); }
    BOOL IsToolArmed() const { return m_bToolArmed; }
    int GetToolKind() const { return m_nToolKind; }
    CPoint GetLastMousePosition() const { return m_ptLastMouse; }

    BOOL SaveClipboardImage(const CString& file, int& width, int& height);

    // The printing protocol goes through the Edit view.
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

    // Keys of the canvas (also called by the Edit view's forwards).
    void MoveSelectionByKey(UINT nChar, UINT nRepCnt);
    void DeleteSelection();

    // Arrangement (ScrollViewExArrange.cpp): the selected object's layer in the current screen,
    // the group aligned to its first member (mode 0 lefts .. 5 bottoms), the selection centred.
    void BringToTop();
    void SendToBack();
    void BringForward();
    void SendBackward();
    BOOL AlignSelection(int mode);
    void CentreSelection(bool vertically);
    // The last mouse position plus the scroll, with an axis outside the page at 10; it becomes
    // the last mouse position.
    CPoint PastePoint();
    void SetLastMousePosition(CPoint point) { m_ptLastMouse = point; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The context menu's commands; FALSE for another id.
    BOOL RunCanvasMenuCommand(UINT id);

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg LRESULT OnSelectComponentMessage(WPARAM wParam, LPARAM lParam);
    // Deletes an object of the current screen that asked for it from its own window's handler.
    afx_msg LRESULT OnDeleteComponentLater(WPARAM wParam, LPARAM lParam);
    // The context menu (resource 241) of the canvas.
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);

protected:
    DECLARE_MESSAGE_MAP()

private:
    class Painter;
    friend class Painter;

    CKestrovaDoc* Course() const;
    CMetaMPage* CurrentScreen() const;
    CSize PageSize() const;
    // Brings the renderer up to the Edit view's document, screen and options.
    void SyncRenderer();
    void ArmTool(int kind);
    void DrawOverlays(CDC* dc);
    void ScrollAround(const std::function<void()>& change);
    // The tracker of the rule around the rectangle (client coordinates); FALSE when none.
    BOOL BuildTracker(CComponentBase& object, const CRect& rect, bool withExclusion);
    void DrawTrackersNow();
    void ShowInStatusBar(const CRect& pageRect);
    void ResetStatusBar();
    void MarkChanged(CMetaMPage* screen);
    BOOL TrackMultiSelection(UINT nFlags, CPoint point);
    void MoveMultiSelectionTo(const std::vector<CRect>& clientRects);
    void DeleteOne(CComponentBase* object, bool pairing);
    void ShowUncoveredPanels();
    int ScrollBarStep(int nBar, UINT nSBCode, UINT nPos);
    CRect ClientRectOf(CComponentBase& object) const;
    // An object about to be freed leaves the selection and the group.
    void ForgetObject(CComponentBase* object);

    std::unique_ptr<Painter> m_painter;
    std::unique_ptr<CAspectKeeperRectTracker> m_pTracker;
    std::unique_ptr<CLineTracker> m_pLineTracker;
    CMultiRectTracker m_multiTracker;
    CEditFrmVw* m_pEditView = nullptr;
    CComponentBase* m_pSelected = nullptr;
    // Drawing-tool state (client coordinates).
    BOOL m_bToolArmed = FALSE;
    int m_nToolKind = kv::editor::kLineTool;
    BOOL m_bDragging = FALSE;
    CPoint m_ptStart;
    CPoint m_ptEnd;
    CRect m_rcFeedback;
    CPoint m_ptLastMouse;
    int m_nPageHeight = 0;
    CWnd* m_pMainFrame = nullptr;
    BOOL m_bTracking = FALSE;
    // The objects a group Delete has still to free.
    std::vector<CComponentBase*> m_pendingDeletes;
};
