// The framework's rich edit control (window class "RichEdit20W") over one RichEditModel. The
// model can be the control's own or one that an owner keeps (a text box's text); every content
// and format operation works on it with or without a window. The window paints through the rich
// text engine, shows a blinking caret and the selection, and edits from mouse and keys.
#pragma once

#include "platform/rtf/RichEditModel.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/window/Wnd.h"

#include <memory>

namespace kv::ui {
struct ClipboardContent;
}

// Rich edit messages the program sends
constexpr UINT EM_EXGETSEL = WM_USER + 52;
constexpr UINT EM_EXLINEFROMCHAR = WM_USER + 54;
constexpr UINT EM_EXSETSEL = WM_USER + 55;
constexpr UINT EM_GETCHARFORMAT = WM_USER + 58;
constexpr UINT EM_GETPARAFORMAT = WM_USER + 61;
constexpr UINT EM_GETSELTEXT = WM_USER + 62;
constexpr UINT EM_HIDESELECTION = WM_USER + 63;
constexpr UINT EM_SETBKGNDCOLOR = WM_USER + 67;
constexpr UINT EM_SETCHARFORMAT = WM_USER + 68;
constexpr UINT EM_SETPARAFORMAT = WM_USER + 71;
constexpr UINT EM_STREAMIN = WM_USER + 73;  // 0x449
constexpr UINT EM_STREAMOUT = WM_USER + 74; // 0x44A
constexpr UINT EM_FINDTEXTEX = WM_USER + 79;
constexpr UINT EM_REDO = WM_USER + 84;

constexpr WORD SEL_EMPTY = 0x0000;
constexpr WORD SEL_TEXT = 0x0001;

struct SELCHANGE {
    NMHDR nmhdr;
    CHARRANGE chrg;
    WORD seltyp = SEL_EMPTY;
};

// The name of the window class.
extern const char16_t* const kRichEditClass; // "RichEdit20W"

class CRichEditCtrl : public CWnd {
    DECLARE_DYNAMIC(CRichEditCtrl)

public:
    using CWnd::Create;
    CRichEditCtrl();
    ~CRichEditCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    using CWnd::CreateEx;
    BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The model edited: the control's own unless one is attached (null goes back to the own).
    // An attached model must outlive the control, or be detached before it goes.
    kv::rtf::RichEditModel& Model() { return *m_model; }
    const kv::rtf::RichEditModel& Model() const { return *m_model; }
    void AttachModel(kv::rtf::RichEditModel* model);
    // Lets go of an attached model for good, with no notice, layout or paint: for the owner's
    // destructor, which must not allocate.
    void DetachModel() noexcept;

    // Content
    long GetTextLength() const { return m_model->GetTextLength(); }
    CString GetTextRange(long first, long last) const { return m_model->GetTextRange(first, last); }
    void SetSel(long start, long end);
    void SetSel(const CHARRANGE& cr) { SetSel(cr.cpMin, cr.cpMax); }
    void GetSel(long& start, long& end) const { m_model->GetSel(start, end); }
    void GetSel(CHARRANGE& cr) const { cr = m_model->GetSel(); }
    CString GetSelText() const { return m_model->GetSelText(); }
    void ReplaceSel(const CString& text, BOOL bCanUndo = FALSE);
    void HideSelection(BOOL bHide, BOOL bPerm);
    long FindText(DWORD flags, FINDTEXTEX* find) const { return m_model->FindText(flags, find); }
    long StreamIn(int format, EDITSTREAM& es);
    long StreamOut(int format, EDITSTREAM& es) const {
        return m_model->StreamOut(static_cast<UINT>(format), es);
    }

    // Formats
    DWORD GetSelectionCharFormat(CHARFORMAT2& cf) const { return m_model->GetSelectionCharFormat(cf); }
    BOOL SetSelectionCharFormat(const CHARFORMAT2& cf);
    BOOL SetWordCharFormat(const CHARFORMAT2& cf) { return SetSelectionCharFormat(cf); }
    DWORD GetDefaultCharFormat(CHARFORMAT2& cf) const { return m_model->GetDefaultCharFormat(cf); }
    BOOL SetDefaultCharFormat(const CHARFORMAT2& cf);
    DWORD GetParaFormat(PARAFORMAT2& pf) const { return m_model->GetParaFormat(pf); }
    BOOL SetParaFormat(const PARAFORMAT2& pf);
    COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF colour);
    COLORREF GetBackgroundColor() const { return m_background; }
    DWORD GetEventMask() const { return m_model->GetEventMask(); }
    DWORD SetEventMask(DWORD mask) { return m_model->SetEventMask(mask); }
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);

    // Lines and scrolling
    int GetLineCount() const { return m_model->GetLineCount(); }
    int LineIndex(int nLine = -1) const { return m_model->LineIndex(nLine); }
    long LineFromChar(long nIndex) const { return m_model->LineFromChar(nIndex); }
    int GetLine(int nIndex, CString& text) const;
    int GetFirstVisibleLine() const { return m_model->GetFirstVisibleLine(); }
    void LineScroll(int nLines, int nChars = 0);
    CPoint PosFromChar(UINT nChar) const;
    int CharFromPos(CPoint pt) const;

    // Editing
    BOOL CanUndo() const { return m_model->CanUndo(); }
    BOOL Undo();
    BOOL Redo();
    void EmptyUndoBuffer() { m_model->EmptyUndoBuffer(); }
    BOOL GetModify() const { return m_model->GetModify(); }
    void SetModify(BOOL bModified = TRUE) { m_model->SetModify(bModified); }
    // The clipboard: "Rich Text Format" with hidden text and formats, and Unicode text.
    void Cut();
    void Copy();
    void Paste();
    void Clear();

    // The model changed outside these calls: repaints and keeps the caret in view.
    void ContentChanged();

    // The blink of the caret (tests and screenshots fix it).
    static void SetCaretBlinking(bool on);

    // Called by the window class.
    class Listener;
    void PaintInto(void* cairo, const CRect& client, bool focused);
    CRect TextRect() const;
    // The caret at the active end of the selection, in client coordinates.
    CRect CaretRect() const;
    void EnsureCaretVisible();
    bool CaretShown() const { return m_caretShown; }
    void SetCaretShown(bool on) { m_caretShown = on; }
    long& Anchor() { return m_anchor; }
    bool& Dragging() { return m_dragging; }

protected:
    // A control of a dialog template comes to this object after its first size: the model takes
    // the window's width (to wrap at) and read-only state here.
    void PreSubclassWindow() override;
    // A copy of [start, end) is about to go onto the clipboard: derived controls may add formats.
    virtual void AddCopiedFormats(kv::ui::ClipboardContent& /*content*/, long /*start*/, long /*end*/) {}
    // Rich text from the clipboard now stands at [start, end).
    virtual void RichTextPasted(long /*start*/, long /*end*/) {}

private:
    std::unique_ptr<kv::rtf::RichEditModel> m_own;
    kv::rtf::RichEditModel* m_model;
    std::unique_ptr<Listener> m_listener;
    COLORREF m_background = RGB(255, 255, 255);
    bool m_caretShown = true;
    long m_anchor = 0;
    bool m_dragging = false;
};
