// CWndHTMLEditor: the edit window of an HTML text box. A web view over the window shows the box's
// HTML as it looks and lets the author edit it in place while the box is selected: typing, and
// from the popup menu (213) and the Format toolbar bold, italic, underline, lists, links,
// alignment and indents; Paste Text takes the clipboard's HTML (else its text). Each change goes
// back to the object as it is made. Where no web view can start, a rich edit holds the HTML as
// plain text instead, under a line that says why; it copies and pastes text and makes bulleted
// or numbered lists, and the menu's other text items are greyed. The window paints a frame, drags
// and layers through the shared edit-window behaviour, and cuts and copies the box as the
// canvas does.
#pragma once

#include "editor/windows/ObjectEditWindow.h"
#include "objects/text/HtmlTextWindow.h"
#include "platform/ui/webview/WebEditor.h"
#include "richtext/RichEditCtrlEx.h"

#include <memory>

class CComponentHTMLEditor;

class CWndHTMLEditor : public CObjectEditWindow<kv::HtmlTextWindow>, private kv::ui::WebEditorListener {
public:
    // The height of the line above the markup view that says why the HTML is not shown.
    static constexpr int kReasonHeight = 18;

    explicit CWndHTMLEditor(CComponentBase* object);
    ~CWndHTMLEditor() override;

    BOOL CreateObjectWindow(CScrollViewEx* parent, const RECT& rect, bool topmost) override;
    void SetHtml(const CString& html) override;
    HRESULT GetHtml(CString& html) override;
    void EnableEditing() override;
    void DisableEditing() override;
    bool ApplyEditCommand(kv::HtmlEditCommand command, const CString& value) override;
    // The web view's libraries start loading in the background.
    void PrepareToShow() override;

    // The web view, or null where the markup view stands in.
    kv::ui::WebEditor* GetWebEditor() { return m_web.get(); }
    // Why the markup view stands in; empty with the web view.
    const CString& GetWebViewUnavailable() const { return m_whyMarkup; }
    CRichEditCtrlEx* GetEdit() { return m_edit.m_hWnd ? &m_edit : nullptr; }
    // Edit > Paste: the clipboard's HTML (or text) into the box.
    bool PasteText() override;

protected:
    void PrepareMenu(CMenu& popup) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnEditChange();
    afx_msg LRESULT OnSelectFromEdit(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CComponentHTMLEditor* Box() const;
    // The text in the edit; the edit's own change notice is not taken as the author's.
    void ShowText(const CString& html);
    CRect EditorRect() const;
    // The selection as HTML and as text onto the clipboard.
    void CopySelection();
    void InsertLink();
    BOOL WebCommand(UINT id);

    void MarkupChanged(const CString& html) override;
    void PagePressed() override;
    void PageMenu(CPoint point) override;

    std::unique_ptr<kv::ui::WebEditor> m_web;
    CString m_whyMarkup;
    CRichEditCtrlEx m_edit;
    CString m_html;
    bool m_showing = false;
};
