// The Edit view's left pane: a child property sheet of two tabs, the thumbnail page (0) and the
// course-tree page (1). Until their pages are given it shows two empty pages; a page given
// replaces the one at its place, before or after the pane's window exists. The active page sits
// 5 pixels in from the left, right and bottom and 24 down from the top; the active tab is white,
// the other one in the main window's colour; the editor's shortcuts typed in the pane reach the
// key target (the Edit view).
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/ui/dialogs/PropertySheet.h"

#include <array>
#include <memory>

namespace kv::editor {
enum LeftPanePage { kThumbnailPage = 0, kCourseTreePage = 1 };
// The placeholder pages' templates.
constexpr UINT IDD_LEFT_PANE_THUMBNAILS = 9211;
constexpr UINT IDD_LEFT_PANE_TREE = 9212;
// Where the active page goes inside the pane.
constexpr int kPaneInsetSide = 5;
constexpr int kPaneInsetTop = 24;
} // namespace kv::editor

class CPropertySheetView : public CMFCPropertySheet {
    DECLARE_DYNAMIC(CPropertySheetView)

public:
    CPropertySheetView();
    ~CPropertySheetView() override;

    // Takes the page for index 0 or 1 (other indexes are refused: FALSE) and shows it in place of
    // the page there; the active tab stays where it was.
    BOOL ReplacePage(int index, std::unique_ptr<CPropertyPage> page);
    // The page at index 0 or 1, or null.
    CPropertyPage* PageAt(int index) const;
    // Where Ctrl+F1..F12, Ctrl+C, Ctrl+V, F1, F5 and F6 typed in the sheet go (the parent when unset).
    void SetKeyTarget(CWnd* target) { m_keyTarget = target; }

    BOOL OnInitDialog() override;
    // The frame's shortcuts work in the pane; the clipboard keys stay with the pane's controls and
    // F12 reaches the sheet's key handler.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnActivatePage(CPropertyPage* pPage) override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    void ColourTabs();
    void PlacePages();
    std::array<std::unique_ptr<CPropertyPage>, 2> m_owned;
    CBrush m_white;
    CWnd* m_keyTarget = nullptr;
};
