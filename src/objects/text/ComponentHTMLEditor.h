// CComponentHTMLEditor (type 19): a box of HTML text. On the canvas its edit window lets the author
// edit the HTML in place. The object keeps the HTML it was loaded or given with, and stores
// exactly that until the window hands it a text the author changed. It cannot be copied.
#pragma once

#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"

#include <memory>

namespace kv {
class HtmlTextWindow;
}

class CComponentHTMLEditor : public CComponentBase, public kv::TextControlRole {
    DECLARE_DYNAMIC(CComponentHTMLEditor)

public:
    static constexpr const char16_t* kNewText = u"Click here to add text";

    // With a canvas the edit window is made hidden and topmost (when a window kind is registered).
    explicit CComponentHTMLEditor(CScrollViewEx* canvas);
    ~CComponentHTMLEditor() override;

    // With FALSE an existing window moves to the rectangle and is invalidated; TRUE does nothing
    // (the window hands its edits over as they are made).
    void UpdateData(BOOL fromWindow) override;
    void SetPosition(const RECT& rect, BOOL repaint) override;
    // The first show makes the window.
    void Show() override;
    void Hide() override;
    CWnd* GetWnd() override;
    kv::HtmlTextWindow* GetHtmlWindow() const { return m_pWindow.get(); }
    void Draw(CDC* dc) override;
    // This kind cannot be copied.
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;

    // The window's editing follows the selection.
    void EnableTextEditing(BOOL enable) override;
    void ClearTextSelection() override {}
    CRichEditCtrlEx* GetSlotControl() override { return nullptr; }
    void AppendSpellCheckControls(std::vector<CRichEditCtrlEx*>&) override {}

    void SetFileName(const CString& name) { m_fileName = name; }
    const CString& GetFileName() const { return m_fileName; }
    // A new text, which the window (when there is one) shows for editing.
    void SetHtml(const CString& html);
    const CString& GetHtml() const { return m_html; }
    // The window's text after the author changed it; the window keeps showing it.
    void TakeEditedHtml(const CString& html) { m_html = html; }

private:
    CScrollViewEx* m_parentView;
    CString m_fileName;
    CString m_html;
    std::unique_ptr<kv::HtmlTextWindow> m_pWindow;
};
