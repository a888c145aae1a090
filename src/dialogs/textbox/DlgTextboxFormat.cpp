/*
 * Edits a text box's background, transparency, margins, border and corner radii. Margins, borders
 * and corners share one pattern: an "equal" flag chooses between a single common number and four
 * separate ones, an Enable method makes the controls follow the flag, and a change of the common
 * number is copied to the four. ReadNumbers brings the edits into the fields and ShowNumbers
 * writes the fields back, with m_showing raised so that the dialog's own writes are not taken for
 * typing. Handlers that call both must read first, or the write would replace what the user typed.
 */
#include "dialogs/textbox/DlgTextboxFormat.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// UDS_AUTOBUDDY ties a spin to the control created just before it, and UDS_SETBUDDYINT makes the
// arrows rewrite that edit's text, so arrow clicks reach the same change handlers as typing.
constexpr DWORD kTbfSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
constexpr DWORD kTbfNumber = ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP;
constexpr DWORD kTbfPicture = SS_BITMAP | SS_CENTERIMAGE;

// Finds the spin that belongs to a number edit. A radius edit has its spin at the next id, so
// radius edit ids need a free id after each of them. The others keep their distance from
// IDC_TBF_BORDER_ALL, counted from IDC_TBF_SPIN_BASE: the edit two after IDC_TBF_BORDER_ALL has
// its spin at IDC_TBF_SPIN_BASE + 2. This holds only while margin and border ids stay below
// IDC_TBF_RADIUS_ALL.
constexpr int TbfSpinOf(int edit) {
    return edit >= IDC_TBF_RADIUS_ALL ? edit + 1 : IDC_TBF_SPIN_BASE + (edit - IDC_TBF_BORDER_ALL);
}

// Expands to two table entries, the edit and then its spin, in the order that automatic pairing
// needs. The spin starts where the 30 unit wide edit ends: an edit at x 190 has its spin at 220.
// The outer braces are left open in the middle so that the use reads as one entry followed by a
// comma.
#define KV_TBF_NUMBER(id, x, y)                                                                              \
    {DlgItemKind::EditText, id, "", x, y, 30, 13, kTbfNumber}, {                                             \
        DlgItemKind::Control, TbfSpinOf(id), "", x + 30, y, 10, 13, kTbfSpin, 0, "msctls_updown32"           \
    }

// WS_GROUP on each "equal" radio starts a new group, which keeps the three radio pairs
// independent: choosing one for the borders does not clear the choice for the margins. The second
// radio of a pair must come before the next WS_GROUP.
const DlgItem kTextboxFormatItems[] = {
    {DlgItemKind::GroupBox, IDC_STATIC, "", 7, 4, 468, 34},
    {DlgItemKind::AutoCheckBox, IDC_TBF_BACKGROUND, "Background", 14, 16, 60, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Color", 84, 17, 22, 8},
    {DlgItemKind::PushButton, IDC_TBF_BACK_COLOUR, "", 108, 14, 40, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Transparency", 170, 17, 50, 8},
    {DlgItemKind::Control, IDC_TBF_TRANSPARENCY, "", 222, 12, 150, 16, TBS_AUTOTICKS | WS_TABSTOP, 0,
     "msctls_trackbar32"},
    {DlgItemKind::LText, IDC_STATIC, "0%", 224, 28, 14, 8},
    {DlgItemKind::CText, IDC_STATIC, "50%", 290, 28, 18, 8},
    {DlgItemKind::RText, IDC_STATIC, "100%", 352, 28, 20, 8},
    {DlgItemKind::EditText, IDC_TBF_TRANSPARENCY_TEXT, "", 380, 14, 24, 13, ES_READONLY | WS_DISABLED},
    {DlgItemKind::LText, IDC_STATIC, "%", 407, 17, 8, 8},

    {DlgItemKind::GroupBox, IDC_STATIC, "Margin", 7, 42, 230, 104},
    {DlgItemKind::LText, IDC_STATIC,
     "This is the space between the inside edge of the text box border and the contents of the text box.", 14,
     52, 216, 16},
    {DlgItemKind::AutoRadioButton, IDC_TBF_MARGINS_EQUAL, "All margins have equal width", 14, 70, 120, 10,
     WS_GROUP | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Width (pixels)", 140, 71, 50, 8},
    KV_TBF_NUMBER(IDC_TBF_MARGIN_ALL, 190, 68),
    {DlgItemKind::AutoRadioButton, IDC_TBF_MARGINS_DIFFERENT, "Margins have different widths", 14, 84, 120,
     10},
    {DlgItemKind::LText, IDC_STATIC, "Width (pixels):", 14, 98, 60, 8},
    {DlgItemKind::Control, IDC_TBF_PICTURE_FIRST + 0, "", 110, 104, 60, 26, kTbfPicture, 0, "STATIC"},
    KV_TBF_NUMBER(IDC_TBF_MARGIN_LEFT, 66, 110),
    KV_TBF_NUMBER(IDC_TBF_MARGIN_RIGHT, 174, 110),
    KV_TBF_NUMBER(IDC_TBF_MARGIN_TOP, 120, 94),
    KV_TBF_NUMBER(IDC_TBF_MARGIN_BOTTOM, 120, 130),

    {DlgItemKind::GroupBox, IDC_STATIC, "Border", 245, 42, 230, 104},
    {DlgItemKind::LText, IDC_STATIC, "Style", 252, 54, 20, 8},
    {DlgItemKind::ComboBox, IDC_TBF_STYLE, "", 276, 52, 60, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Color", 346, 54, 22, 8},
    {DlgItemKind::PushButton, IDC_TBF_BORDER_COLOUR, "", 370, 51, 40, 14, WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_TBF_BORDERS_EQUAL, "All borders have equal thickness", 252, 70, 124,
     10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Thickness (pixels)", 378, 71, 46, 8},
    KV_TBF_NUMBER(IDC_TBF_BORDER_ALL, 426, 68),
    {DlgItemKind::AutoRadioButton, IDC_TBF_BORDERS_DIFFERENT, "Borders have different thicknesses", 252, 84,
     130, 10},
    {DlgItemKind::LText, IDC_STATIC, "Thickness (pixels):", 252, 98, 70, 8},
    {DlgItemKind::Control, IDC_TBF_PICTURE_FIRST + 1, "", 348, 104, 60, 26, kTbfPicture, 0, "STATIC"},
    KV_TBF_NUMBER(IDC_TBF_BORDER_LEFT, 304, 110),
    KV_TBF_NUMBER(IDC_TBF_BORDER_RIGHT, 412, 110),
    KV_TBF_NUMBER(IDC_TBF_BORDER_TOP, 358, 94),
    KV_TBF_NUMBER(IDC_TBF_BORDER_BOTTOM, 358, 130),

    {DlgItemKind::GroupBox, IDC_STATIC, "", 7, 150, 468, 92},
    {DlgItemKind::AutoCheckBox, IDC_TBF_ROUNDED, "Rounded corners", 14, 160, 80, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC,
     "Older browsers, and previewing from within Kestrova, can only ever display square corners.", 100, 160,
     360, 8},
    {DlgItemKind::AutoRadioButton, IDC_TBF_CORNERS_EQUAL, "All corners have equal radius", 14, 176, 120, 10,
     WS_GROUP | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Radius (pixels)", 140, 177, 54, 8},
    KV_TBF_NUMBER(IDC_TBF_RADIUS_ALL, 196, 174),
    {DlgItemKind::AutoRadioButton, IDC_TBF_CORNERS_DIFFERENT, "Corners have different radii", 14, 190, 120,
     10},
    {DlgItemKind::Control, IDC_TBF_PICTURE_FIRST + 2, "", 300, 196, 60, 26, kTbfPicture, 0, "STATIC"},
    KV_TBF_NUMBER(IDC_TBF_RADIUS_TOP_LEFT, 250, 190),
    KV_TBF_NUMBER(IDC_TBF_RADIUS_TOP_RIGHT, 364, 190),
    KV_TBF_NUMBER(IDC_TBF_RADIUS_BOTTOM_LEFT, 250, 222),
    KV_TBF_NUMBER(IDC_TBF_RADIUS_BOTTOM_RIGHT, 364, 222),

    {DlgItemKind::DefPushButton, IDOK, "OK", 371, 248, 50, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 425, 248, 50, 14, WS_TABSTOP},
};
#undef KV_TBF_NUMBER

// The picture statics, in template order, and their bitmaps.
constexpr UINT kTbfPictureIds[3] = {IDB_TEXTBOX_MARGINS, IDB_TEXTBOX_BORDERS, IDB_TEXTBOX_CORNERS};
// These words are also the stored values: the selected text goes into m_strBorderStyle, and
// StyleIsNone compares against the first one. Rewording an entry changes what the caller gets back
// and which stored styles are recognised.
const char16_t* const kTbfStyles[] = {u"None", u"Solid", u"Dashed", u"Dotted"};

// The common edit is left out of these lists because it is enabled exactly when the four are
// disabled.
constexpr int kTbfMarginSides[4] = {IDC_TBF_MARGIN_LEFT, IDC_TBF_MARGIN_RIGHT, IDC_TBF_MARGIN_TOP,
                                    IDC_TBF_MARGIN_BOTTOM};
constexpr int kTbfBorderSides[4] = {IDC_TBF_BORDER_LEFT, IDC_TBF_BORDER_RIGHT, IDC_TBF_BORDER_TOP,
                                    IDC_TBF_BORDER_BOTTOM};
constexpr int kTbfCorners[4] = {IDC_TBF_RADIUS_TOP_LEFT, IDC_TBF_RADIUS_TOP_RIGHT, IDC_TBF_RADIUS_BOTTOM_LEFT,
                                IDC_TBF_RADIUS_BOTTOM_RIGHT};

// Three comparisons are enough for four values, since equality carries along the chain.
bool TbfAllEqual(int a, int b, int c, int d) {
    return a == b && b == c && c == d;
}
} // namespace

// The controls end at 425 + 50 = 475 across and 248 + 14 = 262 down, so anything placed beyond 482
// by 267 would be cut off.
KV_DIALOG_TEMPLATE(IDD_TEXTBOX_FORMAT, "Textbox Format", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                   0, 0, 482, 267, "MS Shell Dlg", 8, kTextboxFormatItems);

// Only the three common edits report each change, because only they have to be copied to other
// fields. The separate edits are picked up by the next ReadNumbers or on OK.
BEGIN_MESSAGE_MAP(CDlgTextboxFormat, CDialog)
ON_BN_CLICKED(IDC_TBF_BACKGROUND, &CDlgTextboxFormat::OnBackground)
ON_BN_CLICKED(IDC_TBF_BACK_COLOUR, &CDlgTextboxFormat::OnBackColour)
ON_BN_CLICKED(IDC_TBF_BORDER_COLOUR, &CDlgTextboxFormat::OnBorderColour)
ON_WM_HSCROLL()
ON_CBN_SELCHANGE(IDC_TBF_STYLE, &CDlgTextboxFormat::OnStyleChange)
ON_BN_CLICKED(IDC_TBF_MARGINS_EQUAL, &CDlgTextboxFormat::OnMarginsEqual)
ON_BN_CLICKED(IDC_TBF_MARGINS_DIFFERENT, &CDlgTextboxFormat::OnMarginsDifferent)
ON_BN_CLICKED(IDC_TBF_BORDERS_EQUAL, &CDlgTextboxFormat::OnBordersEqual)
ON_BN_CLICKED(IDC_TBF_BORDERS_DIFFERENT, &CDlgTextboxFormat::OnBordersDifferent)
ON_BN_CLICKED(IDC_TBF_CORNERS_EQUAL, &CDlgTextboxFormat::OnCornersEqual)
ON_BN_CLICKED(IDC_TBF_CORNERS_DIFFERENT, &CDlgTextboxFormat::OnCornersDifferent)
ON_EN_CHANGE(IDC_TBF_MARGIN_ALL, &CDlgTextboxFormat::OnMarginAllChange)
ON_EN_CHANGE(IDC_TBF_BORDER_ALL, &CDlgTextboxFormat::OnBorderAllChange)
ON_EN_CHANGE(IDC_TBF_RADIUS_ALL, &CDlgTextboxFormat::OnRadiusAllChange)
ON_BN_CLICKED(IDC_TBF_ROUNDED, &CDlgTextboxFormat::OnRounded)
END_MESSAGE_MAP()

CDlgTextboxFormat::CDlgTextboxFormat(CWnd* pParent) : CDialog(IDD_TEXTBOX_FORMAT, pParent) {}

// Besides the first fill and OK, this also runs for each ShowNumbers call, so any field listed
// here must be current before that call or its control falls back to an old value. The colours are
// absent because their click handlers store them.
void CDlgTextboxFormat::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TBF_STYLE, m_style);
    DDX_Control(pDX, IDC_TBF_TRANSPARENCY, m_slider);
    DDX_Text(pDX, IDC_TBF_MARGIN_ALL, m_nMarginAll);
    DDX_Text(pDX, IDC_TBF_MARGIN_LEFT, m_nMarginLeft);
    DDX_Text(pDX, IDC_TBF_MARGIN_RIGHT, m_nMarginRight);
    DDX_Text(pDX, IDC_TBF_MARGIN_TOP, m_nMarginTop);
    DDX_Text(pDX, IDC_TBF_MARGIN_BOTTOM, m_nMarginBottom);
    DDX_Text(pDX, IDC_TBF_BORDER_ALL, m_nBorderAll);
    DDX_Text(pDX, IDC_TBF_BORDER_LEFT, m_nBorderLeft);
    DDX_Text(pDX, IDC_TBF_BORDER_RIGHT, m_nBorderRight);
    DDX_Text(pDX, IDC_TBF_BORDER_TOP, m_nBorderTop);
    DDX_Text(pDX, IDC_TBF_BORDER_BOTTOM, m_nBorderBottom);
    DDX_Check(pDX, IDC_TBF_BACKGROUND, m_bBackground);
    // OK takes the transparency from this read-only edit and not from the slider, which is why
    // OnHScroll keeps the two in step.
    DDX_Text(pDX, IDC_TBF_TRANSPARENCY_TEXT, m_nTransparency);
    DDX_Check(pDX, IDC_TBF_ROUNDED, m_bRoundedCorners);
    DDX_Text(pDX, IDC_TBF_RADIUS_ALL, m_nRadiusAll);
    DDX_Text(pDX, IDC_TBF_RADIUS_TOP_LEFT, m_nRadiusTopLeft);
    DDX_Text(pDX, IDC_TBF_RADIUS_TOP_RIGHT, m_nRadiusTopRight);
    DDX_Text(pDX, IDC_TBF_RADIUS_BOTTOM_LEFT, m_nRadiusBottomLeft);
    DDX_Text(pDX, IDC_TBF_RADIUS_BOTTOM_RIGHT, m_nRadiusBottomRight);
    if (pDX->m_bSaveAndValidate) {
        const int sel = m_style.GetCurSel();
        // With no style selected the stored name is kept, so a style that the list does not know
        // survives OK unchanged.
        if (sel >= 0) {
            m_style.GetLBText(sel, m_strBorderStyle);
        }
        // The two background flags are kept as opposites, here as well as in OnBackground.
        m_bNoBackground = m_bBackground ? 0 : 1;
    }
}

BOOL CDlgTextboxFormat::OnInitDialog() {
    CDialog::OnInitDialog();
    // Keeps the change handlers quiet until the end of the setup; otherwise they could read
    // half-filled edits back into the caller's values.
    m_showing = true;
    for (int i = 0; i < 3; ++i) {
        if (auto* picture = static_cast<CStatic*>(GetDlgItem(IDC_TBF_PICTURE_FIRST + i))) {
            // The static gets only the handle, so m_pictures has to keep the bitmap alive. A
            // failed load leaves the picture empty.
            picture->SetBitmap(m_pictures[i].LoadBitmap(kTbfPictureIds[i]) ? m_pictures[i].GetSafeHandle()
                                                                           : nullptr);
        }
    }
    // The colour buttons are not attached in DoDataExchange, so this must come before any call on
    // them, including the EnableWindow in EnableBorders.
    m_backColour.SubclassDlgItem(IDC_TBF_BACK_COLOUR, this);
    m_borderColour.SubclassDlgItem(IDC_TBF_BORDER_COLOUR, this);
    for (CMFCColorButton* button : {&m_backColour, &m_borderColour}) {
        button->SetColumnsNumber(10);
        button->EnableOtherButton(u"More", TRUE);
    }
    // The button shows white for a stored 0, while m_crBackground itself stays 0 until
    // OnBackColour runs.
    m_backColour.SetColor(m_crBackground == 0 ? RGB(255, 255, 255) : m_crBackground);
    m_backColour.EnableWindow(m_bBackground ? TRUE : FALSE);
    CheckDlgButton(IDC_TBF_BACKGROUND, m_bBackground ? BST_CHECKED : BST_UNCHECKED);
    m_borderColour.SetColor(m_crBorder);

    for (int id : {IDC_TBF_MARGIN_ALL, IDC_TBF_MARGIN_LEFT, IDC_TBF_MARGIN_RIGHT, IDC_TBF_MARGIN_TOP,
                   IDC_TBF_MARGIN_BOTTOM, IDC_TBF_BORDER_ALL, IDC_TBF_BORDER_LEFT, IDC_TBF_BORDER_RIGHT,
                   IDC_TBF_BORDER_TOP, IDC_TBF_BORDER_BOTTOM}) {
        // The cast gives null both for a missing item and for one that is no spin control, and
        // such an item is skipped.
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(TbfSpinOf(id)))) {
            spin->SetRange32(0, 50);
        }
    }
    for (int id : {IDC_TBF_RADIUS_ALL, IDC_TBF_RADIUS_TOP_LEFT, IDC_TBF_RADIUS_TOP_RIGHT,
                   IDC_TBF_RADIUS_BOTTOM_LEFT, IDC_TBF_RADIUS_BOTTOM_RIGHT}) {
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(TbfSpinOf(id)))) {
            spin->SetRange32(0, 200);
        }
    }

    for (const char16_t* style : kTbfStyles) {
        m_style.AddString(style);
    }
    // Upper and lower case are ignored, so a stored "dashed" selects "Dashed", and OK then returns
    // the list's spelling. Without a match nothing is selected and StyleIsNone falls back on the
    // stored name.
    for (int i = 0; i < m_style.GetCount(); ++i) {
        CString item;
        m_style.GetLBText(i, item);
        if (item.CompareNoCase(m_strBorderStyle) == 0) {
            m_style.SetCurSel(i);
        }
    }

    // The flag is worked out from the four sides and any preset value is overwritten: 5, 5, 5, 5
    // starts as equal, 5, 5, 5, 6 as different.
    m_bMarginsEqual = TbfAllEqual(m_nMarginLeft, m_nMarginRight, m_nMarginTop, m_nMarginBottom) ? 1 : 0;
    EnableMargins();
    // A required background is switched on even if the caller passed it as off, and the box is
    // locked. This has to precede the slider setup and ShowNumbers, which both use m_bBackground.
    if (m_bBackgroundRequired) {
        m_bBackground = 1;
        m_bNoBackground = 0;
        CheckDlgButton(IDC_TBF_BACKGROUND, BST_CHECKED);
        EnableControl(IDC_TBF_BACKGROUND, false);
        m_backColour.EnableWindow(TRUE);
    }
    m_bBordersEqual = TbfAllEqual(m_nBorderLeft, m_nBorderRight, m_nBorderTop, m_nBorderBottom) ? 1 : 0;
    // Needs the style list already filled and selected, because the border edits also depend on
    // the style.
    EnableBorders();

    // The range is set before the position because the slider forces a position into its current
    // range.
    m_slider.SetRange(0, 100);
    m_slider.SetTicFreq(10);
    m_slider.SetPos(m_nTransparency);
    m_slider.EnableWindow(m_bBackground && !m_bBackgroundRequired ? TRUE : FALSE);

    m_bCornersEqual =
        TbfAllEqual(m_nRadiusTopLeft, m_nRadiusTopRight, m_nRadiusBottomLeft, m_nRadiusBottomRight) ? 1 : 0;
    EnableCorners();
    ShowNumbers();
    m_showing = false;
    return TRUE;
}

// Prefers what the list shows now over the stored name, and uses the stored name when the list has
// no window or no selection.
bool CDlgTextboxFormat::StyleIsNone() const {
    CString style = m_strBorderStyle;
    if (m_style.m_hWnd && m_style.GetCurSel() >= 0) {
        m_style.GetLBText(m_style.GetCurSel(), style);
    }
    return style.CompareNoCase(u"none") == 0;
}

void CDlgTextboxFormat::EnableControl(int id, bool enable) {
    if (CWnd* item = GetDlgItem(id)) {
        item->EnableWindow(enable ? TRUE : FALSE);
    }
}

// Edit and spin are switched together, as a spin left enabled could still change the number in a
// disabled edit.
void CDlgTextboxFormat::EnableNumber(int id, bool enable) {
    EnableControl(id, enable);
    EnableControl(TbfSpinOf(id), enable);
}

// Brings radios and edits in line with m_bMarginsEqual without touching any number, so callers set
// the flag first.
void CDlgTextboxFormat::EnableMargins() {
    const bool equal = m_bMarginsEqual != 0;
    CheckDlgButton(IDC_TBF_MARGINS_EQUAL, equal ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_TBF_MARGINS_DIFFERENT, equal ? BST_UNCHECKED : BST_CHECKED);
    EnableNumber(IDC_TBF_MARGIN_ALL, equal);
    for (int id : kTbfMarginSides) {
        EnableNumber(id, !equal);
    }
}

// Two conditions meet here. With "Solid" and equal borders only the common edit is enabled; with
// "Solid" and different borders only the four sides are; with "None" all five and the colour
// button are disabled. The thicknesses keep their values under "None", so they are back in use
// once another style is chosen.
void CDlgTextboxFormat::EnableBorders() {
    const bool equal = m_bBordersEqual != 0;
    CheckDlgButton(IDC_TBF_BORDERS_EQUAL, equal ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_TBF_BORDERS_DIFFERENT, equal ? BST_UNCHECKED : BST_CHECKED);
    const bool none = StyleIsNone();
    EnableNumber(IDC_TBF_BORDER_ALL, !none && equal);
    for (int id : kTbfBorderSides) {
        EnableNumber(id, !none && !equal);
    }
    m_borderColour.EnableWindow(none ? FALSE : TRUE);
}

// Follows m_bCornersEqual alone, which callers must have set beforehand.
void CDlgTextboxFormat::EnableCorners() {
    const bool equal = m_bCornersEqual != 0;
    CheckDlgButton(IDC_TBF_CORNERS_EQUAL, equal ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_TBF_CORNERS_DIFFERENT, equal ? BST_UNCHECKED : BST_CHECKED);
    EnableNumber(IDC_TBF_RADIUS_ALL, equal);
    for (int id : kTbfCorners) {
        EnableNumber(id, !equal);
    }
}

// Reads each edit by itself in place of a full UpdateData, so an empty or half-typed number raises
// no message and its field simply keeps the last good value.
void CDlgTextboxFormat::ReadNumbers() {
    auto read = [this](int id, int& value) {
        BOOL ok = FALSE;
        const int v = static_cast<int>(GetDlgItemInt(id, &ok, TRUE));
        if (ok) {
            value = v;
        }
    };
    read(IDC_TBF_MARGIN_ALL, m_nMarginAll);
    read(IDC_TBF_MARGIN_LEFT, m_nMarginLeft);
    read(IDC_TBF_MARGIN_RIGHT, m_nMarginRight);
    read(IDC_TBF_MARGIN_TOP, m_nMarginTop);
    read(IDC_TBF_MARGIN_BOTTOM, m_nMarginBottom);
    read(IDC_TBF_BORDER_ALL, m_nBorderAll);
    read(IDC_TBF_BORDER_LEFT, m_nBorderLeft);
    read(IDC_TBF_BORDER_RIGHT, m_nBorderRight);
    read(IDC_TBF_BORDER_TOP, m_nBorderTop);
    read(IDC_TBF_BORDER_BOTTOM, m_nBorderBottom);
    read(IDC_TBF_RADIUS_ALL, m_nRadiusAll);
    read(IDC_TBF_RADIUS_TOP_LEFT, m_nRadiusTopLeft);
    read(IDC_TBF_RADIUS_TOP_RIGHT, m_nRadiusTopRight);
    read(IDC_TBF_RADIUS_BOTTOM_LEFT, m_nRadiusBottomLeft);
    read(IDC_TBF_RADIUS_BOTTOM_RIGHT, m_nRadiusBottomRight);
    // OnRounded relies on this line to learn the new state of the box, and ShowNumbers writes the
    // same field back to it.
    m_bRoundedCorners = IsDlgButtonChecked(IDC_TBF_ROUNDED) == BST_CHECKED ? 1 : 0;
}

// Filling the edits raises change messages. Unguarded, the write to the common margin would call
// OnMarginAllChange, which would read the side edits, still showing old numbers, over the new
// fields. The earlier state of m_showing is restored and not simply cleared, because OnInitDialog
// calls this with the guard already up.
void CDlgTextboxFormat::ShowNumbers() {
    const bool was = m_showing;
    m_showing = true;
    UpdateData(FALSE);
    m_showing = was;
}

void CDlgTextboxFormat::OnBackground() {
    m_bBackground = IsDlgButtonChecked(IDC_TBF_BACKGROUND) == BST_CHECKED ? 1 : 0;
    m_bNoBackground = m_bBackground ? 0 : 1;
    m_backColour.EnableWindow(m_bBackground ? TRUE : FALSE);
    // The slider needs a background that is both on and optional; a required background keeps its
    // transparency fixed.
    m_slider.EnableWindow(m_bBackground && !m_bBackgroundRequired ? TRUE : FALSE);
}

void CDlgTextboxFormat::OnBackColour() {
    m_crBackground = m_backColour.GetColor();
}

void CDlgTextboxFormat::OnBorderColour() {
    m_crBorder = m_borderColour.GetColor();
}

// The arguments are ignored and the slider is asked directly, so dragging, keys and clicks on the
// track are treated alike. The check guards against a scroll message before DoDataExchange has
// attached the slider.
void CDlgTextboxFormat::OnHScroll(UINT, UINT, CScrollBar*) {
    if (!m_slider.m_hWnd) {
        return;
    }
    m_nTransparency = m_slider.GetPos();
    SetDlgItemInt(IDC_TBF_TRANSPARENCY_TEXT, static_cast<UINT>(m_nTransparency));
}

// The border edits must be switched again here because moving to or from "None" changes which of
// them are usable.
void CDlgTextboxFormat::OnStyleChange() {
    if (m_style.GetCurSel() >= 0) {
        m_style.GetLBText(m_style.GetCurSel(), m_strBorderStyle);
    }
    EnableBorders();
}

// The common width replaces the four sides: with 5 as common width, sides of 1, 2, 3 and 4 all
// become 5. The flag is set before EnableMargins, which reads it.
void CDlgTextboxFormat::OnMarginsEqual() {
    m_nMarginLeft = m_nMarginRight = m_nMarginTop = m_nMarginBottom = m_nMarginAll;
    m_bMarginsEqual = 1;
    EnableMargins();
    ShowNumbers();
}

// The sides keep their current numbers, so after equal margins of 5 the user starts from 5 on each
// side.
void CDlgTextboxFormat::OnMarginsDifferent() {
    ReadNumbers();
    m_bMarginsEqual = 0;
    EnableMargins();
}

void CDlgTextboxFormat::OnBordersEqual() {
    m_nBorderLeft = m_nBorderRight = m_nBorderTop = m_nBorderBottom = m_nBorderAll;
    m_bBordersEqual = 1;
    EnableBorders();
    ShowNumbers();
}

void CDlgTextboxFormat::OnBordersDifferent() {
    ReadNumbers();
    m_bBordersEqual = 0;
    EnableBorders();
}

// Reads first, because ShowNumbers rewrites the edits and the common radius must be the one now on
// screen.
void CDlgTextboxFormat::OnCornersEqual() {
    ReadNumbers();
    m_nRadiusTopLeft = m_nRadiusTopRight = m_nRadiusBottomLeft = m_nRadiusBottomRight = m_nRadiusAll;
    m_bCornersEqual = 1;
    EnableCorners();
    ShowNumbers();
}

void CDlgTextboxFormat::OnCornersDifferent() {
    ReadNumbers();
    m_bCornersEqual = 0;
    EnableCorners();
}

// Runs at each keystroke or spin step in the common edit: typing 12 sets the sides to 1 and then
// to 12. In "different" mode the numbers are only read and the sides stay as they are.
void CDlgTextboxFormat::OnMarginAllChange() {
    if (m_showing) {
        return;
    }
    ReadNumbers();
    if (m_bMarginsEqual) {
        m_nMarginLeft = m_nMarginRight = m_nMarginTop = m_nMarginBottom = m_nMarginAll;
        ShowNumbers();
    }
}

void CDlgTextboxFormat::OnBorderAllChange() {
    if (m_showing) {
        return;
    }
    ReadNumbers();
    if (m_bBordersEqual) {
        m_nBorderLeft = m_nBorderRight = m_nBorderTop = m_nBorderBottom = m_nBorderAll;
        ShowNumbers();
    }
}

void CDlgTextboxFormat::OnRadiusAllChange() {
    if (m_showing) {
        return;
    }
    ReadNumbers();
    if (m_bCornersEqual) {
        m_nRadiusTopLeft = m_nRadiusTopRight = m_nRadiusBottomLeft = m_nRadiusBottomRight = m_nRadiusAll;
        ShowNumbers();
    }
}

// Clearing the box sets all five radii to 0, which also makes the corners equal: 8, 8, 0, 0
// becomes 0 throughout with the common edit enabled. Ticking it again does not bring the old radii
// back. The flag is computed after the reset so that it describes the new numbers.
void CDlgTextboxFormat::OnRounded() {
    ReadNumbers();
    if (!m_bRoundedCorners) {
        m_nRadiusAll = m_nRadiusTopLeft = m_nRadiusTopRight = m_nRadiusBottomLeft = m_nRadiusBottomRight = 0;
    }
    m_bCornersEqual =
        TbfAllEqual(m_nRadiusTopLeft, m_nRadiusTopRight, m_nRadiusBottomLeft, m_nRadiusBottomRight) ? 1 : 0;
    EnableCorners();
    ShowNumbers();
}
