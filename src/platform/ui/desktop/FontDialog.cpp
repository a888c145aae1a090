/*
 * Runs the font chooser over two records that describe one font: m_lf, and m_cf with the size in
 * tenths of a point and the colour. The constructor fills both from the caller's font or a
 * default. DoModal offers them to a queued handler first and otherwise to the wxWidgets dialog,
 * and writes the answer back only on OK. The size is held twice, as pixels in lfHeight and as
 * tenths in iPointSize, so a change must set both.
 */
#include "platform/ui/desktop/FontDialog.h"

#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/window/NativePeer.h"

#include <wx/fontdlg.h>

#include <cmath>
#include <cstring>

IMPLEMENT_DYNAMIC(CFontDialog, CCommonDialog)

namespace {
// Screen fonts: lfHeight is minus the character height in pixels at 96 dots per inch.
int TenthsOfHeight(LONG height) {
    // A zero height counts as 10 points; the sign is ignored, so -16 and 16 both give 120 tenths.
    return height == 0 ? 100 : static_cast<int>(std::lround(std::abs(height) * 720.0 / 96.0));
}
LONG HeightOfTenths(int tenths) {
    // Rounds to whole pixels, so a size may shift on the way back: 100 tenths give -13, which
    // reads as 98.
    return -static_cast<LONG>(std::lround(tenths * 96.0 / 720.0));
}

void SetFace(LOGFONT& lf, const CString& face) {
    std::memset(lf.lfFaceName, 0, sizeof(lf.lfFaceName));
    // One place is held back, so a long face name is cut and still ends in the zero left by
    // memset.
    const int n = std::min(face.GetLength(), LF_FACESIZE - 1);
    std::memcpy(lf.lfFaceName, face.GetString(), static_cast<size_t>(n) * sizeof(char16_t));
}
} // namespace

CFontDialog::CFontDialog(const LOGFONT* lplfInitial, DWORD dwFlags, CDC*, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd) {
    m_cf.Flags = dwFlags;
    m_cf.lpLogFont = &m_lf;
    if (lplfInitial) {
        m_lf = *lplfInitial;
        m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
    } else {
        m_lf.lfWeight = FW_NORMAL;
        m_lf.lfHeight = HeightOfTenths(100);
        SetFace(m_lf, "Arial");
    }
    m_cf.iPointSize = TenthsOfHeight(m_lf.lfHeight);
}

INT_PTR CFontDialog::DoModal() {
    kv::ui::CommonDialogHandler handler;
    if (kv::ui::TakeCommonDialogHandler(handler)) {
        kv::ui::CommonDialogRequest request;
        request.kind = kv::ui::CommonDialogRequest::Font;
        request.fontFace = GetFaceName();
        // Rounds tenths to whole points for the handler: 98 becomes 10.
        request.fontPoints = (m_cf.iPointSize + 5) / 10;
        request.color = m_cf.rgbColors;
        request.fontBold = IsBold() != FALSE;
        request.fontItalic = IsItalic() != FALSE;
        request.fontUnderline = IsUnderline() != FALSE;
        request.fontStrikeOut = IsStrikeOut() != FALSE;
        if (!handler(request)) {
            return IDCANCEL;
        }
        // The weight changes only when boldness does, so a light or semibold font keeps its exact
        // weight otherwise.
        if (request.fontBold != (IsBold() != FALSE)) {
            m_lf.lfWeight = request.fontBold ? FW_BOLD : FW_NORMAL;
        }
        m_lf.lfItalic = request.fontItalic ? 1 : 0;
        m_lf.lfUnderline = request.fontUnderline ? 1 : 0;
        m_lf.lfStrikeOut = request.fontStrikeOut ? 1 : 0;
        SetFace(m_lf, request.fontFace);
        m_cf.iPointSize = request.fontPoints * 10;
        m_lf.lfHeight = HeightOfTenths(m_cf.iPointSize);
        m_cf.rgbColors = request.color;
        return IDOK;
    }
    // Checked after the handler, so a queued answer works even where no window can be shown.
    if (kv::ui::IsUnattended() || !kv::ui::EnsureToolkit()) {
        kv::ui::NoteUnansweredDialog();
        return IDCANCEL;
    }
    wxFontData data;
    wxFont initial(wxFontInfo(m_cf.iPointSize / 10.0)
                       .FaceName(kv::ui::ToWx(GetFaceName()))
                       .Bold(IsBold())
                       .Italic(IsItalic())
                       .Underlined(IsUnderline())
                       .Strikethrough(IsStrikeOut()));
    data.SetInitialFont(initial);
    data.SetColour(kv::ui::ToWxColour(m_cf.rgbColors));
    data.EnableEffects((m_cf.Flags & CF_EFFECTS) != 0);
    CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    wxFontDialog dlg(kv::ui::NativeOf(owner ? owner->GetTopLevelParent() : nullptr), data);
    kv::ui::NoteShownDialog(CString("Font"));
    if (dlg.ShowModal() != wxID_OK) {
        return IDCANCEL;
    }
    const wxFont chosen = dlg.GetFontData().GetChosenFont();
    SetFace(m_lf, kv::ui::FromWx(chosen.GetFaceName()));
    m_cf.iPointSize = static_cast<int>(std::lround(chosen.GetFractionalPointSize() * 10));
    m_lf.lfHeight = HeightOfTenths(m_cf.iPointSize);
    m_lf.lfWeight = chosen.GetNumericWeight();
    // A slanted style counts as italic too, since LOGFONT has a single flag for both.
    m_lf.lfItalic = chosen.GetStyle() != wxFONTSTYLE_NORMAL;
    m_lf.lfUnderline = chosen.GetUnderlined();
    m_lf.lfStrikeOut = chosen.GetStrikethrough();
    m_cf.rgbColors = kv::ui::FromWxColour(dlg.GetFontData().GetColour());
    return IDOK;
}
