// TXWrapper: the host window of the second text box's rich-text control. It makes the text
// window (id 9999) over a RichTextControl, our own ruler (id 9998, 21 pixels, disabled), routes
// the text window's events to virtual handlers, and offers the content operations the text box,
// the publisher and the importer use. MyTXWrapper adds what the second text box needs: events
// passed on to its parent and the canvas, the HTML body, height estimate and overflow split.
#pragma once

#include "platform/ui/richedit/RichEditCtrl.h"
#include "richtext/TextRuler.h"
#include "richtext/core/RichTextHost.h"

#include <functional>
#include <string>

class TXWrapper : public CWnd {
    DECLARE_DYNAMIC(TXWrapper)

public:
    static constexpr UINT kWrapperId = 9995;
    static constexpr UINT kRulerId = 9998;
    static constexpr UINT kTextId = 9999;
    static constexpr int kRulerHeight = 21;

    // The control is the wrapper's own, or one the caller keeps alive (a page object's).
    explicit TXWrapper(kv::rtf::RichTextControl* external = nullptr);
    ~TXWrapper() override;

    BOOL CreateWrapper(CWnd* parent, const RECT& rect, DWORD style);
    BOOL CreateRuler(const RECT& rect, DWORD style);
    BOOL CreateTextControl(const RECT& rect, DWORD style);
    void ResetMargins();

    kv::rtf::RichTextControl& Control() { return m_control; }
    CRichEditCtrl& TextWindow() { return m_text; }
    CTextRuler& Ruler() { return m_ruler; }
    bool HasRuler() const { return m_hasRuler; }
    kv::richtext::RichTextHost& Host() { return m_host; }

    int GetTextLength();
    bool LoadFromBytes(const char* data, size_t size, int format, bool selectionOnly);
    bool LoadFromString(const std::string& bytes, int format, bool selectionOnly);
    bool SaveToBytes(std::string& out, int format, bool selectionOnly);
    void GetLineRect(int line, CRect& rect);

    // The control's clipboard (1 cut, 2 copy, 3 paste), undo and undo count.
    void Clipboard(int action);
    void Undo();
    int UndoCount() const { return m_control.UndoStepCount(); }
    // The control's own dialogs: the font, the list attributes of the selected paragraphs and
    // the properties of the table at the caret (nothing outside a table). TRUE when applied.
    void FontDialog();
    BOOL ListAttributesDialog();
    BOOL TablePropertiesDialog();

    // Events of the text window (button 1 left, 2 right; x, y in the wrapper's client area).
    virtual void OnTxChange() {}
    virtual void OnTxClick() {}
    virtual void OnTxKeyDown(UINT& /*key*/, UINT /*shift*/) {}
    virtual void OnTxKeyPress(UINT& /*key*/) {}
    virtual void OnTxKeyUp(UINT& /*key*/, UINT /*shift*/) {}
    virtual void OnTxMouseDown(int /*button*/, UINT /*shift*/, int /*x*/, int /*y*/) {}
    virtual void OnTxMouseMove(int /*button*/, UINT /*shift*/, int /*x*/, int /*y*/) {}
    virtual void OnTxMouseUp(int /*button*/, UINT /*shift*/, int /*x*/, int /*y*/) {}
    virtual void OnTxEvent53() {}
    virtual void OnTxEvent36() {}
    virtual void OnTxEvent57(int /*objectId*/) {}
    // The control shows its own error message.
    virtual void OnTxError(int /*number*/, const CString& /*description*/, bool& cancelDisplay) {
        cancelDisplay = false;
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    class TextPane;
    friend class TextPane;
    kv::rtf::RichTextControl m_ownControl;
    kv::rtf::RichTextControl& m_control;
    kv::richtext::RichTextHost m_host{m_control};
    std::unique_ptr<CRichEditCtrl> m_textOwner;
    CRichEditCtrl& m_text;
    CTextRuler m_ruler;
    bool m_hasRuler = false; // the system makes no button bar or status bar
    CRect m_rulerRect;
    DWORD m_rulerStyle = 0;
    CRect m_textRect;
    DWORD m_textStyle = 0;
};

class MyTXWrapper : public TXWrapper {
    DECLARE_DYNAMIC(MyTXWrapper)

public:
    explicit MyTXWrapper(kv::rtf::RichTextControl* external = nullptr);
    ~MyTXWrapper() override;

    // What the parent (the second text box window) is told.
    void SetTextChangedHandler(std::function<void()> h) { m_textChanged = std::move(h); }
    void SetRightButtonHandler(std::function<void(UINT flags, CPoint point)> h) {
        m_rightButton = std::move(h);
    }

    void SetText(const CString& text);
    void ClearText();
    CString GetTrailingRun(CString& text, const CString& face, int points);
    bool IsLastLineBulleted();
    void ExtractBody(CString& body);
    bool FitToContent();
    void SplitOverflow(CString& text);
    // Cuts the overflow to the clipboard; false when nothing overflows.
    bool MoveOverflow();

    void OnTxChange() override;
    void OnTxEvent53() override;
    void OnTxMouseDown(int button, UINT shift, int x, int y) override;
    void OnTxMouseMove(int button, UINT shift, int x, int y) override;
    void OnTxMouseUp(int button, UINT shift, int x, int y) override;
    void OnTxEvent57(int objectId) override;

private:
    int ClientHeight() const;
    std::function<void()> m_textChanged;
    std::function<void(UINT, CPoint)> m_rightButton;
};
