// CWndTextbox: the edit window of a text box (and topic label). It paints the box's frame, holds
// the rich edit over the object's own text inside the frame's insets, shows a tooltip naming the
// fade effects, passes the selection's font to the main window's font boxes, and draws the box
// into other device contexts for thumbnails and printing. Its popup menu is the text box's own.
#pragma once

#include "editor/windows/ObjectEditWindow.h"
#include "objects/text/TextboxWindow.h"
#include "richtext/RichEditCtrlEx.h"

#include <memory>

class CComponentTextbox;
class CToolTipCtrl;

class CWndTextbox : public CObjectEditWindow<kv::TextboxWindow> {
public:
    explicit CWndTextbox(CComponentBase* object);
    ~CWndTextbox() override;

    BOOL CreateObjectWindow(CScrollViewEx* parent, const RECT& rect, bool topmost) override;
    void EnableTextEditing(BOOL enable) override;
    void ClearTextSelection() override;
    CRichEditCtrlEx* GetRichEdit() override { return m_edit.m_hWnd ? &m_edit : nullptr; }
    void RefreshFrame() override;

    // The rich edit's background: the box's background colour while it is on, else white.
    void ApplyBackColor();
    // Rebuilds the effects tooltip ("Fade in/Fade out"); deactivated without a fade.
    void ApplyFade();
    const CString& GetTooltipText() const { return m_tooltipText; }

    // Frame and a sketch of the text (every other character blank) for thumbnails.
    void DrawPreview(CDC* dc, const CRect& rect) override;
    // Frame and formatted text for printing, on a page of the course size at rect's corner.
    void PrintToDC(CDC* dc, const CRect& rect);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSelChange(NMHDR* pNotify, LRESULT* pResult);
    afx_msg LRESULT OnSelectFromEdit(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CComponentTextbox* Box() const;
    void LayOut();

    CRichEditCtrlEx m_edit;
    std::unique_ptr<CToolTipCtrl> m_tooltip;
    CString m_tooltipText;
};
