// CWndButton and CWndLink: a button face with its caption, and a one-line text link whose menu
// (281) replaces its text. Neither has Properties, arrow keys or message 0x13AA.
#pragma once

#include "editor/windows/ObjectEditWindow.h"
#include "platform/gfx/CGdiObject.h"

namespace kv::editor {
// The caption centred on one line in the box, in the face at the pixel height (a negative LOGFONT
// height; an empty face or height 0 keeps the context's font).
void PaintCaption(CDC& dc, const CRect& box, const CString& caption, const CString& face, int height);
} // namespace kv::editor

class CCaptionEditWindow : public CObjectEditWindow<kv::CaptionWindow> {
public:
    void SetCaption(const CString& caption) override;
    CString GetCaption() const override { return m_caption; }
    void SetCaptionFont(const CString& face, int height) override;
    CSize MeasureCaption(const CString& caption) override;
    const CString& GetFontFace() const { return m_face; }
    int GetFontHeight() const { return m_height; }

protected:
    using CObjectEditWindow<kv::CaptionWindow>::CObjectEditWindow;

    CString m_caption;
    CString m_face;
    int m_height = 0;
};

class CWndButton : public CCaptionEditWindow {
public:
    explicit CWndButton(CComponentBase* object);
    // The caption without the frame the canvas shows.
    void DrawPreview(CDC* dc, const CRect& rect) override;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

class CWndLink : public CCaptionEditWindow {
public:
    explicit CWndLink(CComponentBase* object);
    void DrawPreview(CDC* dc, const CRect& rect) override;
    // "&Replace Link Text...": the new text for the link object, which fits itself to it.
    void OnReplaceLinkText();

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
