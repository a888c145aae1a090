/*
 * Connects a settings page, a child dialog, to its presenter. Loading goes from the document to
 * the presenter and then to the bound controls; a click travels the other way, through OnCommand
 * into m_controls. The page has nothing to load until SetPresenter has run, so LoadFromDocument
 * does nothing before that. Two free functions supply page fonts and the key filter used by
 * PreTranslateMessage.
 */
#include "settingsview/SettingsPage.h"

#include "document/ui/KestrovaDocument.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/framework/View.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Messages.h"
#include "settingsview/presenters/PagePresenter.h"
#include "shell/widgets/WindowHelpers.h"

#include <algorithm>
#include <string_view>

namespace kv::settings {
IMPLEMENT_DYNAMIC(CSettingsPage, CDialog)

BEGIN_MESSAGE_MAP(CSettingsPage, CDialog)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CSettingsPage::CSettingsPage(UINT templateId, CWnd* view) : CDialog(templateId, view) {}

CSettingsPage::~CSettingsPage() = default;

BOOL CSettingsPage::CreatePage() {
    return CDialog::Create(m_nIDTemplate, m_pParentWnd);
}

void CSettingsPage::LoadFromDocument() {
    if (PagePresenter* presenter = Presenter()) {
        presenter->LoadFromDocument();
        ShowState();
    }
}

CKestrovaDoc* CSettingsPage::Course() const {
    // Null if the parent is no CView, has no document, or has one of another class, so callers
    // must check the result.
    auto* view = dynamic_cast<CView*>(m_pParentWnd);
    auto* document = view ? dynamic_cast<CKestrovaDocument*>(view->GetDocument()) : nullptr;
    return document ? &document->Course() : nullptr;
}

void CSettingsPage::SetPresenter(std::unique_ptr<PagePresenter> presenter, std::vector<Binding> bindings) {
    m_controls.Set(std::move(presenter), std::move(bindings));
}

void CSettingsPage::ShowState() {
    m_controls.Show(*this);
}

BOOL CSettingsPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (m_controls.Command(*this, static_cast<int>(LOWORD(wParam)), HIWORD(wParam))) {
        return TRUE;
    }
    // Setting a control can send a notification of its own; swallowing it while m_showing is true
    // keeps handlers behind CDialog::OnCommand from taking it for user input.
    if (m_showing) {
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

HBRUSH CSettingsPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
}

void CreatePageFont(CFont& font, const char16_t* face, int points, int weight) {
    LOGFONT lf{};
    // A negative height asks GDI for character height instead of cell height: 12 points give -(12
    // * 96 / 72) = -16.
    lf.lfHeight = -MulDiv(points, 96, 72);
    lf.lfWeight = weight;
    const std::u16string_view name = face;
    // Copies at most LF_FACESIZE - 1 characters; the zeroed LOGFONT supplies the terminator, so a
    // longer name is cut.
    std::copy(name.begin(), name.begin() + std::min<size_t>(name.size(), LF_FACESIZE - 1), lf.lfFaceName);
    font.CreateFontIndirect(&lf);
}

int FilterPageKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN) {
        return -1;
    }
    const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    if (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE) {
        return TRUE;
    }
    // Digit keys have virtual-key codes equal to their characters, hence the comparison with '1'
    // to '4'.
    if (msg.wParam == VK_F1 || (ctrl && msg.wParam >= '1' && msg.wParam <= '4')) {
        return FALSE;
    }
    return -1;
}

BOOL CSettingsPage::PreTranslateMessage(MSG* pMsg) {
    if (m_filterKeys && pMsg) {
        const int filtered = FilterPageKey(*pMsg);
        // FALSE is returned as well as TRUE, which skips CDialog::PreTranslateMessage, so the
        // dialog's own key handling never sees F1 or Ctrl+1..4.
        if (filtered != -1) {
            return filtered;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}
} // namespace kv::settings
