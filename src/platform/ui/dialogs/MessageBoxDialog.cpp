/*
 * Shows message boxes as a dialog whose size is worked out from its text, icon and buttons.
 * MessageBoxDialogService::Show builds a MessageBoxDialog from the request: the constructor
 * measures everything and fills a template without items, and OnInitDialog creates the controls by
 * the same measures. A click, a key or a label's letter ends the modal loop with the id of a
 * button, which Show returns. CWnd::MessageBox only passes a request to whichever service is
 * installed.
 */
#include "platform/ui/dialogs/MessageBoxDialog.h"

#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/window/NativePeer.h"

#include <wx/artprov.h>

#include <algorithm>
#include <cwctype>
#include <vector>

namespace kv::ui {
namespace {
// The buttons' labels; the letter after "&" answers the box (Cancel's "C" belongs to Continue
// when both are there).
const char* ButtonText(int id, bool withContinue) {
    switch (id) {
    case IDOK:
        // No letter is marked here, so MnemonicOf gives 0, which no typed character matches.
        return "OK";
    case IDCANCEL:
        return withContinue ? "Cancel" : "&Cancel";
    case IDYES:
        return "&Yes";
    case IDNO:
        return "&No";
    case IDABORT:
        return "&Abort";
    case IDRETRY:
        return "&Retry";
    case IDIGNORE:
        return "&Ignore";
    case IDTRYAGAIN:
        return "&Try Again";
    case IDCONTINUE:
        return "&Continue";
    default:
        return "?";
    }
}

wxArtID IconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return wxART_ERROR;
    case MB_ICONQUESTION:
        return wxART_QUESTION;
    case MB_ICONEXCLAMATION:
        return wxART_WARNING;
    case MB_ICONASTERISK:
        return wxART_INFORMATION;
    default:
        // An empty id means no icon; the dialog then reserves no room for one.
        return wxArtID();
    }
}

// The letter a label marks with "&" (not "&&"), upper-cased; 0 for none.
char16_t MnemonicOf(const CString& label) {
    // Stops one short of the end so that label[i + 1] exists. A doubled "&&" is stepped over as a
    // pair: "Save && &Exit" gives E.
    for (int i = 0; i + 1 < label.GetLength(); ++i) {
        if (label[i] == u'&') {
            if (label[i + 1] != u'&') {
                return static_cast<char16_t>(towupper(label[i + 1]));
            }
            ++i;
        }
    }
    return 0;
}

// Draws the box's icon.
class IconWnd : public CWnd {
public:
    wxArtID art;

protected:
    afx_msg void OnPaint() {
        if (PaintSession* p = CurrentPaint(m_hWnd)) {
            // Cleared to the parent's colour first, since the icon is drawn with its mask and its
            // transparent parts show what lies beneath.
            p->dc->SetBackground(wxBrush(ToWxColour(ParentBackground(m_hWnd))));
            p->dc->Clear();
            wxBitmap bmp = wxArtProvider::GetBitmap(art, wxART_MESSAGE_BOX, wxSize(32, 32));
            if (bmp.IsOk()) {
                p->dc->DrawBitmap(bmp, 0, 0, true);
            }
        }
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(IconWnd, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

class MessageBoxDialog : public CDialog {
public:
    // Does all the measuring before any window exists; OnInitDialog relies on these numbers. The
    // toolkit must be running, as fonts and a DC are used, and Show makes sure of that.
    explicit MessageBoxDialog(const MessageBoxRequest& request) : m_request(request) {
        m_buttons = MessageBoxButtons(request.type);
        m_default = MessageBoxDefaultButton(request.type);
        m_caption = MessageBoxCaption(request).ToUtf8();
        // Measure in pixels with the box's font, then give the size in dialog units.
        m_font = MakeDialogFont("Segoe UI", 9);
        wxSize base = DialogBaseUnits(m_font);
        wxBitmap probe(8, 8);
        wxMemoryDC dc(probe);
        dc.SetFont(m_font);
        m_lineHeight = dc.GetCharHeight();
        m_text = request.text;
        CString t(m_text);
        // Done on a copy used for measuring; the text control gets m_text with its line ends as
        // they came.
        t.Replace(CString("\r\n"), CString("\n"));
        int widest = 0;
        int lines = 0;
        int start = 0;
        // Each paragraph takes the lines the text static breaks it into, so no line is cut off.
        while (true) {
            int nl = t.Find(u'\n', start);
            CString line = nl < 0 ? t.Mid(start) : t.Mid(start, nl - start);
            const std::vector<wxString> wrapped = WrapWords(dc, ToWx(line), kMaxText);
            lines += static_cast<int>(wrapped.size());
            for (const wxString& piece : wrapped) {
                // A single word can be wider than the limit, so the width is capped here too.
                widest = std::max(widest, std::min(dc.GetTextExtent(piece).x, kMaxText));
            }
            if (nl < 0) {
                break;
            }
            start = nl + 1;
        }
        m_hasIcon = !IconOf(request.type).empty();
        m_textSize = wxSize(widest + 8, lines * m_lineHeight);
        int iconWidth = m_hasIcon ? 32 + kMargin : 0;
        // There is one gap fewer than there are buttons: two take 2 * 88 - 8 = 168 pixels.
        int buttonsWidth = static_cast<int>(m_buttons.size()) * (kButtonWidth + kGap) - kGap;
        // The wider of the text row and the button row decides. With no icon, text measured at 108
        // by 16 and one button of 80, the box is 108 + 24 = 132 wide and 12 + 16 + 12 + 26 + 12 =
        // 78 high.
        int width = std::max(iconWidth + m_textSize.x, buttonsWidth) + 2 * kMargin;
        int textHeight = std::max(m_textSize.y, m_hasIcon ? 32 : 0);
        int height = kMargin + textHeight + kMargin + kButtonHeight + kMargin;
        m_pixels = wxSize(width, height);
        // A pointer into m_caption, which must not change from here on.
        m_template.caption = m_caption.c_str();
        m_template.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER;
        // The extra unit makes up for rounding. With a base width of 7, 132 pixels give 75 units,
        // which turn back into only 131 pixels; 76 units give 133.
        m_template.cx = static_cast<short>(MulDiv(width, 4, base.x) + 1);
        m_template.cy = static_cast<short>(MulDiv(height, 8, base.y) + 1);
        m_template.fontFace = "Segoe UI";
        m_template.fontSize = 9;
        // CDialog keeps the address of this member, so the dialog object must stay where it is
        // until DoModal returns. With a null parent, DoModal takes the main window as owner.
        InitModalIndirect(m_template, nullptr);
    }

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        CRect client;
        GetClientRect(&client);
        int textLeft = kMargin;
        int textHeight = std::max(m_textSize.y, m_hasIcon ? 32 : 0);
        if (m_hasIcon) {
            m_icon.art = IconOf(m_request.type);
            m_icon.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE,
                          CRect(kMargin, kMargin, kMargin + 32, kMargin + 32), this, kMessageBoxIconId);
            textLeft += 32 + kMargin;
        }
        // Centres the text against the icon: one line of 16 pixels beside 32 starts at 12 + 8 =
        // 20. Text taller than the icon starts at the margin.
        int textTop = kMargin + (textHeight - m_textSize.y) / 2;
        // SS_NOPREFIX keeps an "&" in the message as a plain character.
        m_textWnd.Create(m_text.GetString(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                         CRect(textLeft, textTop, client.right - kMargin, textTop + m_textSize.y), this,
                         kMessageBoxTextId);
        int buttonsWidth = static_cast<int>(m_buttons.size()) * (kButtonWidth + kGap) - kGap;
        int x = (client.Width() - buttonsWidth) / 2;
        int y = client.bottom - kMargin - kButtonHeight;
        m_buttonWnds.resize(m_buttons.size());
        for (size_t i = 0; i < m_buttons.size(); ++i) {
            int id = m_buttons[i];
            DWORD style =
                WS_CHILD | WS_VISIBLE | WS_TABSTOP | (id == m_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
            if (i == 0) {
                // The first button opens a group, so that the arrow keys move among the buttons.
                style |= WS_GROUP;
            }
            m_buttonWnds[i] = std::make_unique<CButton>();
            m_buttonWnds[i]->Create(Label(id).GetString(), style,
                                    CRect(x, y, x + kButtonWidth, y + kButtonHeight), this,
                                    static_cast<UINT>(id));
            x += kButtonWidth + kGap;
        }
        // The template has no items, so BuildDialogWindow found no default button; the id has to
        // be recorded here.
        SetDefID(static_cast<UINT>(m_default));
        if (CWnd* def = GetDlgItem(m_default)) {
            GotoDlgCtrl(def);
        }
        // The focus is already on the default button, and FALSE stops BuildDialogWindow from
        // moving it.
        return FALSE;
    }

    // A button's letter answers the box, typed alone or with Alt, as the system's message box does.
    BOOL PreTranslateMessage(MSG* pMsg) override {
        // Characters up to the space are left out, so Enter, Escape and the space bar keep their
        // usual work in a dialog.
        if ((pMsg->message == WM_CHAR || pMsg->message == WM_SYSCHAR) && pMsg->wParam > u' ') {
            const auto typed = static_cast<char16_t>(towupper(static_cast<wint_t>(pMsg->wParam)));
            for (int id : m_buttons) {
                if (MnemonicOf(Label(id)) == typed) {
                    EndDialog(id);
                    return TRUE;
                }
            }
        }
        return CDialog::PreTranslateMessage(pMsg);
    }

    // Ends the box with any id it offers, without going through OnOK or OnCancel.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        int id = LOWORD(static_cast<DWORD>(wParam));
        for (int b : m_buttons) {
            if (b == id) {
                EndDialog(id);
                return TRUE;
            }
        }
        // Escape (IDCANCEL) works only when the box can be cancelled; an OK box answers OK.
        if (id == IDCANCEL && m_buttons.size() == 1 && m_buttons[0] == IDOK) {
            EndDialog(IDOK);
            return TRUE;
        }
        // Swallowed, since the box has no such button: passed on, Escape in a Yes/No box would
        // reach OnCancel and return an answer that was never offered.
        if (id == IDCANCEL || id == IDOK) {
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }

private:
    CString Label(int id) const {
        // Depends on the whole set of buttons, so the label shown and the letter matched in
        // PreTranslateMessage always agree.
        const bool withContinue =
            std::find(m_buttons.begin(), m_buttons.end(), IDCONTINUE) != m_buttons.end();
        return CString(ButtonText(id, withContinue));
    }

    static constexpr int kMargin = 12;
    static constexpr int kGap = 8;
    static constexpr int kButtonWidth = 80;
    static constexpr int kButtonHeight = 26;
    static constexpr int kMaxText = 420;

    MessageBoxRequest m_request;
    std::vector<int> m_buttons;
    int m_default = IDOK;
    std::string m_caption;
    CString m_text;
    wxFont m_font;
    int m_lineHeight = 16;
    bool m_hasIcon = false;
    wxSize m_textSize;
    wxSize m_pixels;
    DlgTemplate m_template;
    IconWnd m_icon;
    CStatic m_textWnd;
    // Held by pointer so that each CButton keeps its address while its window refers to it.
    std::vector<std::unique_ptr<CButton>> m_buttonWnds;
};
} // namespace

CString MessageBoxCaption(const MessageBoxRequest& request) {
    if (!request.caption.IsEmpty()) {
        return request.caption;
    }
    // Without a caption the program's name is used, and "Error" if that is empty too.
    CString app = AfxGetAppName();
    return app.IsEmpty() ? CString("Error") : app;
}

int MessageBoxDialogService::Show(const MessageBoxRequest& request) {
    if (!EnsureToolkit()) {
        // With no toolkit there can be no window, so the headless service answers instead.
        return HeadlessMessageBox().Show(request);
    }
    LogMessageBox(request);
    MessageBoxDialog dlg(request);
    INT_PTR result = dlg.DoModal();
    if (result <= 0) {
        // A box that could not be shown (or was not answered) takes its default button.
        return MessageBoxDefaultButton(request.type);
    }
    return static_cast<int>(result);
}

void InstallMessageBoxDialog() {
    // Static because the registry is given only its address. A second call installs the same
    // object again.
    static MessageBoxDialogService service;
    SetMessageBoxService(&service);
}
} // namespace kv::ui

// Message boxes of a window.
int CWnd::MessageBox(const CString& text, const CString& caption, UINT nType) {
    // The request carries text, caption and type but not this window, so the box is not tied to
    // the window it was called on.
    kv::MessageBoxRequest request;
    request.text = text;
    request.caption = caption;
    request.type = nType;
    return kv::GetMessageBoxService().Show(request);
}
