// CRichEditCtrlEx: the rich edit control under every text box, table cell and question text.
// Adds to the framework's control the owner (the page or question object), the direction flag,
// RTF in and out of a string, the append and overflow operations of the importer, the Format
// toolbar's commands, keyboard shortcuts that never reach the frame's accelerators, and mouse
// handling that selects the owner on the canvas. Every operation but the window's own also works
// without a window, on the control's model.
#pragma once

#include "objects/text/CopiedLinks.h"
#include "platform/ui/richedit/RichEditCtrl.h"
#include "richtext/core/OwnerRouting.h"

#include <functional>

class CComponentBase;
class CDC;

// The course's right-to-left setting, as the rich edits read it when they are created; the
// application installs the query (none: left to right).
namespace kv::richtext {
void SetCourseRightToLeftQuery(std::function<bool()> query);
bool CourseRightToLeft();
} // namespace kv::richtext

class CRichEditCtrlEx : public CRichEditCtrl {
    DECLARE_DYNAMIC(CRichEditCtrlEx)

public:
    // The style of the control: child, visible, disabled, vertical scroll bar, multi-line,
    // automatic vertical scrolling, selection kept without the focus, Enter typed.
    static constexpr DWORD kStyle = 0x58201144;

    CRichEditCtrlEx();
    ~CRichEditCtrlEx() override;

    using CRichEditCtrl::CreateEx;
    virtual BOOL CreateEx(const RECT& rect, CWnd* pParentWnd, UINT nID, CComponentBase* owner);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CComponentBase* GetOwnerObject() const { return m_owner; }
    void SetOwnerObject(CComponentBase* owner) { m_owner = owner; }
    BOOL GetRightToLeftFlag() const { return m_rightToLeft; }

    // Content
    CString GetRTF();
    void SetRTF(CString rtf);
    void SetAllText(const CString& text);
    void AppendText(const CString& text, int flag);
    void AppendFormattedText(const CString& text, const CString& face, int points);
    void AppendBulletParagraph();
    void GetAllText(CString& text);
    CString GetSelText() const { return CRichEditCtrl::GetSelText(); }
    void ClearAll();
    void CutAll();
    CString GetTrailingRun(CString& text, const CString& face, int points);
    // The text of every line, each followed by "\n", in the control's font, top left in rect.
    void DrawPlainText(CDC* pDC, const CRect& rect);

    // Overflow
    int CountOverflowLines();
    BOOL HasOverflow();
    void ScrollToTop();
    void GetOverflowText(CString& text);
    // Cuts from the split point (less leading blanks and breaks) to the end; 0 when there is
    // nothing to cut.
    int CutOverflowText();
    void DeleteOverflowText();

    // Character formats
    void OnBold();
    void OnItalic();
    void OnUnderline();
    void OnStrikeout();
    void SetSelColor(COLORREF colour);
    void SetSelFontName(const CString& face);
    void SetSelFontSize(int points);
    void ResetSelFormat();
    void HideRange(long start, long end);
    void UnlinkRange(long start, long end);
    void OnFont();

    // Paragraph formats
    void ToggleBullets();
    void ToggleNumbering(int style);
    void AlignLeft();
    void AlignCenter();
    void AlignRight();
    void AlignJustify();
    void IncreaseIndent();
    void DecreaseIndent();
    void ResetIndent();
    void SetRightToLeft(BOOL on);

    // Queries
    BOOL IsNumbered() const;
    BOOL IsLastLineBulleted();

    // Clipboard
    void OnCutText() { SendOrCall(WM_CUT); }
    void OnCopyText() { SendOrCall(WM_COPY); }
    void OnPasteText() { SendOrCall(WM_PASTE); }

    // The window that gets a table cell's messages (its owner's table window); tests may set it.
    CWnd* TableWindow() const;
    void SetTableWindow(CWnd* w) { m_tableWindow = w; }

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    void OnCutTable();
    void OnCopyTable();
    void OnUpdateTable();
    void OnDeleteLinkCommand();
    void OnBringToTop();
    void OnSendToBack();
    void OnBringForward();
    void OnSendBackward();
    void SendCommandToTable(UINT command);
    // Before the delete-link command reaches the table window: this cell becomes its current one.
    virtual void BecomeCurrentCell() {}
    // The link records kept with this text: a text box's rich edit keeps its box's.
    virtual kv::TextLinkRecords LinkRecords();
    // Copied links take their records with them, and pasted ones get records of this text's own.
    void AddCopiedFormats(kv::ui::ClipboardContent& content, long start, long end) override;
    void RichTextPasted(long start, long end) override;
    void SendToTable(UINT message);
    DECLARE_MESSAGE_MAP()

private:
    void SendOrCall(UINT message);

    CString m_rtf;
    BOOL m_rightToLeft = FALSE;
    CComponentBase* m_owner = nullptr;
    CWnd* m_tableWindow = nullptr;
};
