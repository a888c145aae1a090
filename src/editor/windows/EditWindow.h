// CEditWindow: what every edit window of a page object on the canvas shares. A plain (light)
// child of the canvas over the object's rectangle that hands left-button presses, moves and
// releases to the canvas, opens its popup menu, runs the menu's Cut, Copy, Paste and layer items
// on its own object, opens the element-properties dialog, answers message 0x13AA and nudges its
// object with the arrow keys. Each kind chooses which of these it has; kinds with links override
// the link commands the Edit view sends to the selected object's window, and kinds with text,
// tables or effects the main window's Format and Edit commands.
#pragma once

#include "editor/view/LinkCommandTarget.h"
#include "editor/view/SelectionCommandTarget.h"
#include "editor/windows/WindowMenus.h"
#include "platform/ui/window/Wnd.h"

class CComponentBase;
class CDC;
class CMenu;
class CScrollViewEx;

class CEditWindow : public CWnd,
                    public kv::editor::LinkCommandTarget,
                    public kv::editor::SelectionCommandTarget {
public:
    // Mouse messages handed to the canvas.
    enum : unsigned { kForwardDown = 1, kForwardMove = 2, kForwardUp = 4, kForwardAll = 7 };
    enum class RightButton { Default, Menu, SelectThenMenu };
    // What message 0x13AA and the Properties command apply of the new rectangle.
    enum class Placement { None, Size, PositionOnly };

    struct Kind {
        unsigned forwarded = kForwardAll;
        RightButton rightButton = RightButton::Default;
        UINT menu = 0;
        kv::editor::WindowCommandIds commands;
        Placement moveResize = Placement::None;
        Placement properties = Placement::None;
        bool arrowKeys = false;
    };

    CEditWindow(CComponentBase* object, const Kind& kind);
    ~CEditWindow() override;

    // Creates the window hidden on the canvas (WS_CHILD alone, no name, id 1), with topmost the
    // extended style WS_EX_TOPMOST; FALSE when the window cannot be made.
    BOOL CreateOnCanvas(CScrollViewEx* canvas, const RECT& rect, bool topmost);
    void MoveOnCanvas(const RECT& rect);
    void ShowOnCanvas(BOOL show);

    CComponentBase* GetComponent() const { return m_pObject; }
    CScrollViewEx* GetCanvas() const { return m_pCanvas; }
    const Kind& GetKind() const { return m_kind; }

    // The object painted into any device context (thumbnails, printing); nothing by default.
    virtual void DrawPreview(CDC* dc, const CRect& rect);

    // The Edit view's link menu; a kind without links does nothing.
    void OnInsertLink() override {}
    void OnEditLink() override {}
    void OnDeleteLink() override {}

    // The Properties command: the element-properties dialog on the object's rectangle; OK applies
    // its numbers, Cancel puts the object back where it was.
    void OnProperties();
    // Message 0x13AA: lParam a WINDOWPOS of the new rectangle in page pixels.
    LRESULT OnMoveResize(WPARAM wParam, LPARAM lParam);
    // An arrow key moves the object by the repeat count, kept inside the page; FALSE for another
    // key or a kind without arrow keys.
    BOOL NudgeByKey(UINT key, UINT repeat);

    // Escape in the window's text ends the editing: the canvas takes the focus back.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The menu before it opens (the kinds disable items here).
    virtual void PrepareMenu(CMenu& popup);
    // Whether the arrow keys move the object now (kinds with arrow keys only).
    virtual bool CanNudge() const { return true; }
    // Places the window and the object at the rectangle and selects the object on the canvas.
    void ApplyRect(const CRect& rect);
    void SelectOwnObject();

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnMoveResizeMessage(WPARAM wParam, LPARAM lParam);

    CComponentBase* m_pObject;
    CScrollViewEx* m_pCanvas = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    void Forward(UINT message, UINT flags, CPoint point);
    void RunLayerCommand(void (CScrollViewEx::*operation)());
    void OnCutObject();
    void OnCopyObject();

    Kind m_kind;
};
