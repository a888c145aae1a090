// CComponentButton (type 5): a captioned button; the page-file writers publish it as the course's
// print button from print_button.txt.
#pragma once

#include "objects/simple/WindowedComponent.h"

// A button whose fields hold the caption and font, with or without an edit window to show them.
// Change them through the setters, which keep that window in step.
class CComponentButton : public CComponentWindowed {
    DECLARE_SERIAL(CComponentButton)

public:
    CComponentButton();
    explicit CComponentButton(CScrollViewEx* parentView);

    void SetFont(const CString& face, int pointSize);
    void SetCaption(const CString& caption);
    const CString& GetCaption() const { return m_strCaption; }
    const CString& GetFontFace() const { return m_strFontFace; }
    int GetFontSize() const { return m_nFontSize; }

    // TRUE reads the caption from the window; FALSE writes it there and moves the window to the
    // rectangle.
    void UpdateData(BOOL fromWindow) override;
    void Draw(CDC* dc) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;

private:
    CString m_strFontFace;
    // In points; 0 until SetFont is called.
    int m_nFontSize = 0;
    CString m_strCaption;
};
