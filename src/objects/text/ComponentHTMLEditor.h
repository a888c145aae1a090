// CComponentHTMLEditor (type 19): a box of HTML text. The object keeps the HTML it was loaded or
// given with, and stores exactly that until an editor hands it a new text. It cannot be copied.
#pragma once

#include "objects/ComponentBase.h"

class CComponentHTMLEditor : public CComponentBase {
    DECLARE_DYNAMIC(CComponentHTMLEditor)

public:
    static constexpr const char16_t* kNewText = u"Click here to add text";

    explicit CComponentHTMLEditor(CScrollViewEx* canvas);

    void UpdateData(BOOL fromWindow) override;
    void Show() override {}
    void Hide() override {}
    CWnd* GetWnd() override { return nullptr; }
    void Draw(CDC* dc) override;
    // This kind cannot be copied.
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;

    void SetFileName(const CString& name) { m_fileName = name; }
    const CString& GetFileName() const { return m_fileName; }
    void SetHtml(const CString& html) { m_html = html; }
    const CString& GetHtml() const { return m_html; }

private:
    CScrollViewEx* m_parentView;
    CString m_fileName;
    CString m_html;
};
