/*
 * Provides a sheet of five font tabs that share one page class and differ by their kind. The sheet
 * hands each page its document and kind before adding it, since the page builds its presenter from
 * them when its window is created. User choices go to the presenter, and the sample text is then
 * redrawn from its face, height, weight and colour. The sheet opens every page once at the start,
 * so that a later reload reaches all five.
 */
#include "settingsview/FontsPropertySheet.h"

#include "document/KestrovaDoc.h"
#include "platform/base/system/MessageBox.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/FontMap.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/LookPageIds.h"
#include "settingsview/SettingsPage.h"
#include "settingsview/presenters/FontPagePresenter.h"
#include "shell/widgets/FontBoxes.h"
#include "shell/widgets/WindowHelpers.h"

#include <algorithm>

using namespace kv::settings;
using FP = FontPagePresenter;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// There is no CBS_SORT, so rows stay in the order they are added; the presenter is given row
// numbers and depends on that order.
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// The family list is the one combo box with CBS_DROPDOWN, so it also takes typed text and needs
// the edit and focus handling in OnCommand. The face list is owner-drawn, and CBS_HASSTRINGS makes
// it keep its strings all the same.
const DlgItem kFontPageItems[] = {
    {DlgItemKind::LText, IDC_FNT_FACE_LABEL, "", 10, 8, 100, 8},
    {DlgItemKind::ComboBox, IDC_FNT_FACE, "", 10, 18, 150, 150,
     kDropList | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS},
    {DlgItemKind::LText, IDC_FNT_SIZE_LABEL, "", 170, 8, 40, 8},
    {DlgItemKind::ComboBox, IDC_FNT_SIZE, "", 170, 18, 40, 150, kDropList},
    {DlgItemKind::LText, IDC_FNT_SAMPLE_LABEL, "", 220, 8, 100, 8},
    {DlgItemKind::CText, IDC_FNT_SAMPLE, "", 220, 18, 180, 40, SS_CENTERIMAGE},
    {DlgItemKind::LText, IDC_FNT_COLOUR_LABEL, "", 10, 42, 60, 8},
    {DlgItemKind::PushButton, IDC_FNT_COLOUR, "", 10, 52, 50, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_FNT_FAMILY_HINT, "", 10, 76, 390, 18},
    {DlgItemKind::ComboBox, IDC_FNT_FAMILY, "", 10, 96, 250, 100,
     CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_FNT_WEIGHT_LABEL, "", 10, 116, 60, 8},
    {DlgItemKind::ComboBox, IDC_FNT_WEIGHT, "", 10, 126, 80, 100, kDropList},
    {DlgItemKind::AutoCheckBox, IDC_FNT_IMPORT, "", 10, 148, 200, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_FNT_KIND_TEXT, "", 10, 164, 390, 18},
    {DlgItemKind::LText, IDC_FNT_NOTE, "", 10, 188, 390, 8},
};

const PageCaption kFontPageCaptions[] = {
    {IDC_FNT_FACE_LABEL, u"Font"},
    {IDC_FNT_SIZE_LABEL, u"Size"},
    {IDC_FNT_SAMPLE_LABEL, u"Sample Text"},
    {IDC_FNT_SAMPLE, u"Sample Text"},
    {IDC_FNT_COLOUR_LABEL, u"Color"},
    {IDC_FNT_FAMILY_HINT,
     u"If the font you select above is not available on an end user's computer choose the default font families "
     u"which can be used instead."},
    {IDC_FNT_WEIGHT_LABEL, u"Weight"},
    {IDC_FNT_IMPORT, u"For Import - use source document fonts"},
};

// A fixed resolution for the sample's height, so the sample does not follow the screen's actual
// setting.
constexpr int kFontPageScreenDpi = 96;
} // namespace

KV_DIALOG_TEMPLATE(IDD_FONTS_PAGE, nullptr, WS_CHILD | DS_SETFONT, 0, 0, 410, 205, "MS Sans Serif", 8,
                   kFontPageItems);

BEGIN_MESSAGE_MAP(CPropPageFonts, CPropertyPage)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CPropPageFonts::CPropPageFonts() : CPropertyPage(IDD_FONTS_PAGE) {}

// Null before OnInitDialog and on a page without a document; the other methods use this to tell
// whether the page is live.
FontPagePresenter* CPropPageFonts::Fonts() const {
    return static_cast<FontPagePresenter*>(m_controls.Presenter());
}

// Works both before and after the page has a presenter. Once there is one, it decides and m_kind
// takes over its result. Before that, only 0 to 5 are accepted: a call with 7 keeps the earlier
// kind, and the caption is set for whichever kind then holds.
void CPropPageFonts::SetPageType(int kind) {
    if (FontPagePresenter* page = Fonts()) {
        page->SetPageType(kind);
        m_kind = page->Kind();
        return;
    }
    if (kind >= 0 && kind <= 5) {
        m_kind = kind;
    }
    m_strCaption = FontTabLabel(m_kind);
}

BOOL CPropPageFonts::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    SetPageCaptions(*this, kFontPageCaptions);
    // OnCtlColor returns these brushes to Windows, which paints with them after the call, so they
    // are members and not locals.
    m_white.CreateSolidBrush(RGB(255, 255, 255));
    m_face.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    // Attaches the member objects to windows the template has already created. This has to come
    // before the list is filled or the colour is set through them.
    m_faces.SubclassDlgItem(IDC_FNT_FACE, this);
    m_colour.SubclassDlgItem(IDC_FNT_COLOUR, this);
    m_colour.SetColumnsNumber(10);
    m_colour.EnableOtherButton(u"More", TRUE);
    // Without a document the page keeps its captions but gets no lists or presenter, and its
    // commands go to the base class.
    if (!m_pDoc) {
        return TRUE;
    }
    auto presenter = std::make_unique<FontPagePresenter>(*m_pDoc, GetInstalledFontFaces());
    presenter->SetPageType(m_kind);
    presenter->showMessage = [](const CString& message) { AfxMessageBox(message, MB_OK); };
    // MapFaceName works on UTF-8, so the face name is converted on the way in and back again on
    // the way out.
    presenter->resolveFace = [](const CString& face) {
        return CString::FromUtf8(kv::gfx::MapFaceName(face.ToUtf8()));
    };
    // Only the main body tab passes its font on to ShowSelectionFont; the other tabs leave this
    // callback unset.
    if (m_kind == kFontMainBody) {
        presenter->setFontToolbar = [](const CString& face, int points) {
            kv::app::ShowSelectionFont(face, points);
        };
    }
    m_faces.Fill(presenter->Faces());
    for (const CString& size : FontSizeRows()) {
        static_cast<CComboBox*>(GetDlgItem(IDC_FNT_SIZE))->AddString(size);
    }
    for (const CString& family : FontFamilyRows()) {
        static_cast<CComboBox*>(GetDlgItem(IDC_FNT_FAMILY))->AddString(family);
    }
    for (const CString& weight : FontWeightRows()) {
        static_cast<CComboBox*>(GetDlgItem(IDC_FNT_WEIGHT))->AddString(weight);
    }
    if (m_kind == kFontBanner) {
        SetDlgItemText(IDC_FNT_KIND_TEXT,
                       CString(u"A banner name is the topic name (of a multiple topic course) that "
                               u"may appear on the top bar when the user is within the topic."));
    } else if (m_kind == kFontFooter) {
        SetDlgItemText(IDC_FNT_KIND_TEXT,
                       CString(u"A footer is, in this case, the numbering that appears for an "
                               u"assessable question within an assessment topic eg. 'Question 3 "
                               u"of 6'."));
    }
    // Controls that the presenter does not show for this kind are hidden here. The loop still uses
    // the local pointer, so it must run before the presenter is moved into m_controls, which
    // leaves that pointer null.
    struct Shown {
        int id;
        int control;
    } const shown[] = {{IDC_FNT_FAMILY_HINT, FP::kFamilyHint},
                       {IDC_FNT_FAMILY, FP::kFamily},
                       {IDC_FNT_WEIGHT_LABEL, FP::kWeightLabel},
                       {IDC_FNT_WEIGHT, FP::kWeight},
                       {IDC_FNT_COLOUR_LABEL, FP::kColourLabel},
                       {IDC_FNT_COLOUR, FP::kColour},
                       {IDC_FNT_IMPORT, FP::kImport}};
    for (const Shown& s : shown) {
        if (!presenter->Shows(s.control)) {
            GetDlgItem(s.id)->ShowWindow(SW_HIDE);
        }
    }
    // The colour button is not in this table; ShowState sets it and OnCommand reads it directly.
    m_controls.Set(std::move(presenter), {{IDC_FNT_FACE, FP::kFace, Bound::List},
                                          {IDC_FNT_SIZE, FP::kSize, Bound::List},
                                          {IDC_FNT_FAMILY, FP::kFamily, Bound::List},
                                          {IDC_FNT_WEIGHT, FP::kWeight, Bound::List},
                                          {IDC_FNT_IMPORT, FP::kImport, Bound::Button},
                                          {IDC_FNT_NOTE, FP::kNote, Bound::Text}});
    // From here on the presenter is reached through Fonts(), as m_controls owns it. The defaults
    // come first, so that ShowState displays them.
    Fonts()->SetDefaults();
    ShowState();
    return TRUE;
}

void CPropPageFonts::LoadFromDocument() {
    if (Fonts()) {
        Fonts()->LoadFromDocument();
        ShowState();
    }
}

// Brings the bound controls up to date, then the colour button and the sample, which lie outside
// the binding table.
void CPropPageFonts::ShowState() {
    m_controls.Show(*this);
    if (FontPagePresenter* page = Fonts()) {
        m_colour.SetColor(page->Colour());
        m_colour.Invalidate();
        RebuildSample();
    }
}

void CPropPageFonts::RebuildSample() {
    FontPagePresenter* page = Fonts();
    CWnd* sample = GetDlgItem(IDC_FNT_SAMPLE);
    if (!page || !sample) {
        return;
    }
    // The old font has to be released before the same CFont can create a new one.
    m_sampleFont.DeleteObject();
    LOGFONT lf{};
    lf.lfHeight = page->SampleHeight(kFontPageScreenDpi);
    lf.lfWeight = page->SampleWeight();
    const CString face = page->SampleFace();
    // Copies at most 31 characters, as LF_FACESIZE is 32. The structure starts zeroed, so the last
    // place stays a terminator: a face name of 40 characters is cut to 31 and still ends properly.
    std::copy_n(face.GetString(), std::min(face.GetLength(), LF_FACESIZE - 1), lf.lfFaceName);
    m_sampleFont.CreateFontIndirect(&lf);
    sample->SetFont(&m_sampleFont);
    sample->Invalidate();
}

// The sample shows the chosen colour on the button-face background, while the other labels, the
// check box and the page itself are black on white. The text background is set to match the
// returned brush, or the letters would stand in boxes of another colour. Remaining control types
// go to the shared handler.
HBRUSH CPropPageFonts::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    if (pWnd && pWnd->GetDlgCtrlID() == IDC_FNT_SAMPLE) {
        pDC->SetTextColor(Fonts() ? Fonts()->Colour() : RGB(0, 0, 0));
        pDC->SetBkColor(GetSysColor(COLOR_BTNFACE));
        return static_cast<HBRUSH>(m_face);
    }
    if (nCtlColor == CTLCOLOR_STATIC || nCtlColor == CTLCOLOR_DLG || nCtlColor == CTLCOLOR_BTN) {
        pDC->SetTextColor(RGB(0, 0, 0));
        pDC->SetBkColor(RGB(255, 255, 255));
        return static_cast<HBRUSH>(m_white);
    }
    return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
}

BOOL CPropPageFonts::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = static_cast<int>(LOWORD(wParam));
    const UINT code = HIWORD(wParam);
    FontPagePresenter* page = Fonts();
    // Notifications that arrive while the controls are being filled are not user choices and must
    // not reach the presenter.
    if (!page || m_controls.showing) {
        return CPropertyPage::OnCommand(wParam, lParam);
    }
    // The binding table gets the first chance; the cases below handle what it leaves.
    if (m_controls.Command(*this, id, code)) {
        return TRUE;
    }
    auto selected = [this](int control) { return static_cast<CComboBox*>(GetDlgItem(control))->GetCurSel(); };
    // These choices rebuild only the sample, without running ShowState over the other controls.
    if (code == CBN_SELCHANGE) {
        switch (id) {
        case IDC_FNT_FACE:
            page->ChooseFace(selected(id));
            break;
        case IDC_FNT_SIZE:
            page->ChooseSize(selected(id));
            break;
        case IDC_FNT_FAMILY:
            page->ChooseFamily(selected(id));
            break;
        case IDC_FNT_WEIGHT:
            page->ChooseWeight(selected(id));
            break;
        default:
            return CPropertyPage::OnCommand(wParam, lParam);
        }
        RebuildSample();
        return TRUE;
    }
    // Picking a family from the list arrives as CBN_SELCHANGE above, while typing arrives here
    // with each change of the text. Leaving the field is reported separately, through Leave.
    if (id == IDC_FNT_FAMILY && code == CBN_EDITCHANGE) {
        page->TypeFamily(GetDlgItemText(IDC_FNT_FAMILY));
        return TRUE;
    }
    if (id == IDC_FNT_FAMILY && code == CBN_KILLFOCUS) {
        page->Leave(FP::kFamily);
        return TRUE;
    }
    if (id == IDC_FNT_COLOUR && code == BN_CLICKED) {
        page->ChooseColour(m_colour.GetColor());
        RebuildSample();
        Invalidate();
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

CPropertySheetFonts::CPropertySheetFonts(CKestrovaDoc* doc, CWnd* parent)
    : CMFCPropertySheet(u"Fonts", parent) {
    // The two arrays run in parallel, so a page and its kind must stand at the same position.
    // SetDocument and SetPageType come before AddPage, because the page needs its caption by then
    // and reads both values when its window is created.
    CPropPageFonts* pages[] = {&m_mainBody, &m_courseName, &m_glossary, &m_banner, &m_footer};
    const int kinds[] = {kFontMainBody, kFontCourseName, kFontGlossary, kFontBanner, kFontFooter};
    for (int i = 0; i < 5; ++i) {
        pages[i]->SetDocument(doc);
        pages[i]->SetPageType(kinds[i]);
        AddPage(pages[i]);
    }
}

BOOL CPropertySheetFonts::OnInitDialog() {
    CMFCPropertySheet::OnInitDialog();
    // Every page window exists before any reload.
    for (int page = GetPageCount() - 1; page >= 0; --page) {
        // A property page gets its window when it is first activated, and its presenter with it.
        // Counting down from 4 to 0 visits all five and leaves the first tab active.
        SetActivePage(page);
    }
    // Automatic tab colours are turned off so that the active tab can be white, like the page
    // below it.
    GetTab().EnableAutoColor(FALSE);
    GetTab().SetActiveTabColor(RGB(0xFF, 0xFF, 0xFF));
    return TRUE;
}

// The casts give the list one pointer type, whatever class each member has. A page that has no
// presenter ignores the call.
void CPropertySheetFonts::LoadFromDocument() {
    for (CPropPageFonts* page :
         {static_cast<CPropPageFonts*>(&m_mainBody), static_cast<CPropPageFonts*>(&m_courseName),
          static_cast<CPropPageFonts*>(&m_glossary), static_cast<CPropPageFonts*>(&m_banner),
          static_cast<CPropPageFonts*>(&m_footer)}) {
        page->LoadFromDocument();
    }
}
