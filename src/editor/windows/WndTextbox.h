// CWndTextbox: the edit window of a text box (and topic label). It paints the box's frame, holds
// the rich edit over the object's own text inside the frame's insets, shows a tooltip naming the
// fade effects, passes the selection's font to the main window's font boxes, and draws the box
// into other device contexts for thumbnails and printing. Its popup menu (213) carries the text
// box's commands (WndTextboxCommands.cpp), which the Edit view, the main frame and the builders
// also call.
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

    // Formatting of the rich edit's selection.
    void SetFontName(const CString& face);
    void SetFontSize(int points);
    void OnBold();
    void OnItalic();
    void OnUnderline();
    void OnStrikeout();
    void OnBulleted();
    void OnNumbers();
    void OnNumberingArabic();
    void OnNumberingUpperLetter();
    void OnNumberingLowerLetter();
    void OnNumberingUpperRoman();
    void OnNumberingLowerRoman();
    // 2 arabic, 3 lower letter, 4 upper letter, 5 lower roman, 6 upper roman.
    int GetNumberingStyle() const { return m_numberingStyle; }
    void OnAlignLeft();
    void OnAlignCentre();
    void OnAlignRight();
    void OnAlignJustify();
    void OnIndentIncrease();
    void OnIndentDecrease();
    void ToggleLink();
    void OnCutText();
    void OnCopyText();
    void OnPasteText();
    void OnLeftToRight();
    void OnRightToLeft();
    void OnBringToTop();

    // The dialogs; the Edit view's link menu reaches the two link commands too.
    void OnInsertLink() override;
    void OnDeleteLink() override;
    void OnFormatTextbox();
    // The font dialog; face, size, colour, underline and strikeout are applied, bold and italic not.
    void OnFont();
    void OnKenBurnsEffect();

    // The main window's Format and Edit commands.
    bool FormatTextbox() override {
        OnFormatTextbox();
        return true;
    }
    bool FormatFont() override {
        OnFont();
        return true;
    }
    bool FormatKenBurns() override {
        OnKenBurnsEffect();
        return true;
    }
    bool PasteText() override;
    bool UndoText() override;

protected:
    void PrepareMenu(CMenu& popup) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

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
    int m_numberingStyle = 2;
};
