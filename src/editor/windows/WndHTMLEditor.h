// CWndHTMLEditor: the edit window of an HTML text box. A rich edit over the whole window holds the
// box's HTML as plain text, enabled while the box is selected; the author's changes go back to the
// object as they are made. It paints a frame, drags and layers through the shared edit-window
// behaviour, and its popup menu (213) copies and pastes text and makes the text a bulleted or
// numbered list; the menu's other items are greyed (Cut and Copy Textbox too: the box cannot be
// copied, so a cut would only delete it).
#pragma once

#include "editor/windows/ObjectEditWindow.h"
#include "objects/text/HtmlTextWindow.h"
#include "richtext/RichEditCtrlEx.h"

class CComponentHTMLEditor;

class CWndHTMLEditor : public CObjectEditWindow<kv::HtmlTextWindow> {
public:
    explicit CWndHTMLEditor(CComponentBase* object);
    ~CWndHTMLEditor() override;

    BOOL CreateObjectWindow(CScrollViewEx* parent, const RECT& rect, bool topmost) override;
    void SetHtml(const CString& html) override;
    HRESULT GetHtml(CString& html) override;
    void EnableEditing() override;
    void DisableEditing() override;

    CRichEditCtrlEx* GetEdit() { return m_edit.m_hWnd ? &m_edit : nullptr; }
    // Edit > Paste: the clipboard's text into the markup.
    bool PasteText() override {
        if (!m_edit.m_hWnd) {
            return false;
        }
        m_edit.OnPasteText();
        return true;
    }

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

    CRichEditCtrlEx m_edit;
    CString m_html;
    bool m_showing = false;
};
