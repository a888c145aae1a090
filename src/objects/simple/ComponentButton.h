// CComponentButton (type 5): a captioned button; published as the course's print button.
#pragma once

#include "objects/simple/WindowedComponent.h"

namespace kv {
// What the course gives the print button: its label, the script its click runs, and the size of
// the course's print-button picture or theme (0 or less: the button's own size).
struct PrintButtonSettings {
    CString label;
    CString action;
    int width = 0;
    int height = 0;
};
} // namespace kv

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

    void UpdateData(BOOL fromWindow) override;
    void Draw(CDC* dc) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;

    // The print button's snippet from print_button.txt: <~left~>, <~top~>, <~width~>, <~height~>,
    // <~label~> (HTML text) and <~action~> (the script, as an attribute value).
    void GenerateHTML(CString& out, const kv::PrintButtonSettings& course);

private:
    CString m_strFontFace;
    int m_nFontSize = 0;
    CString m_strCaption;
};
