#include "settingsview/SettingsPage.h"

#include "document/ui/KestrovaDocument.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Messages.h"
#include "platform/ui/View.h"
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

BOOL CSettingsPage::CreatePage() { return CDialog::Create(m_nIDTemplate, m_pParentWnd); }

void CSettingsPage::LoadFromDocument() {
    if (m_presenter) {
        m_presenter->LoadFromDocument();
        ShowState();
    }
}

CKestrovaDoc* CSettingsPage::Course() const {
    auto* view = dynamic_cast<CView*>(m_pParentWnd);
    auto* document = view ? dynamic_cast<CKestrovaDocument*>(view->GetDocument()) : nullptr;
    return document ? &document->Course() : nullptr;
}

void CSettingsPage::SetPresenter(std::unique_ptr<PagePresenter> presenter, std::vector<Binding> bindings) {
    m_presenter = std::move(presenter);
    m_bindings = std::move(bindings);
}

void CSettingsPage::ShowState() {
    if (!m_presenter || !m_hWnd) {
        return;
    }
    m_showing = true;
    for (const Binding& b : m_bindings) {
        CWnd* control = GetDlgItem(b.id);
        if (!control) {
            continue;
        }
        const ControlView& view = m_presenter->View(b.control);
        control->EnableWindow(view.enabled ? TRUE : FALSE);
        switch (b.kind) {
        case Bound::Button:
            CheckDlgButton(b.id, view.checked ? BST_CHECKED : BST_UNCHECKED);
            break;
        case Bound::Text:
        case Bound::Number:
            if (GetDlgItemText(b.id) != view.text) {
                SetDlgItemText(b.id, view.text);
            }
            break;
        case Bound::List:
            // A drop-down list that also takes typed text keeps a number it has no row for.
            if (view.selection >= 0 || view.text.IsEmpty()) {
                static_cast<CComboBox*>(control)->SetCurSel(view.selection);
            } else if (GetDlgItemText(b.id) != view.text) {
                SetDlgItemText(b.id, view.text);
            }
            break;
        case Bound::Other:
            break;
        }
    }
    m_showing = false;
}

BOOL CSettingsPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = static_cast<int>(LOWORD(wParam));
    const UINT code = HIWORD(wParam);
    if (m_presenter && !m_showing && code == BN_CLICKED) {
        for (const Binding& b : m_bindings) {
            if (b.id == id && b.kind == Bound::Button) {
                m_presenter->Click(b.control, IsDlgButtonChecked(id) != 0);
                ShowState();
                return TRUE;
            }
        }
    }
    if (m_presenter && !m_showing && (code == EN_CHANGE || code == EN_KILLFOCUS)) {
        for (const Binding& b : m_bindings) {
            if (b.id != id || b.kind != Bound::Number) {
                continue;
            }
            if (code == EN_CHANGE) {
                m_presenter->Type(b.control, GetDlgItemText(id));
            } else if (!m_presenter->Leave(b.control)) {
                AfxMessageBox(CString(u"Please enter an integer."), MB_OK | MB_ICONEXCLAMATION);
            } else {
                ShowState();
            }
            break;
        }
    }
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
    lf.lfHeight = -MulDiv(points, 96, 72);
    lf.lfWeight = weight;
    const std::u16string_view name = face;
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
    if (msg.wParam == VK_F1 || (ctrl && msg.wParam >= '1' && msg.wParam <= '4')) {
        return FALSE;
    }
    return -1;
}

BOOL CSettingsPage::PreTranslateMessage(MSG* pMsg) {
    if (m_filterKeys && pMsg) {
        const int filtered = FilterPageKey(*pMsg);
        if (filtered != -1) {
            return filtered;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}
} // namespace kv::settings
