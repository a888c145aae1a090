/*
 * Builds and runs the dialog that edits the text side of a flipcard. OnInitDialog fills the lists
 * and shows the member values. After that the list, colour and check box handlers write each
 * choice into its member at once, while the text is read only on OK. Cancel therefore does not
 * restore the members. OK and Clear set m_bIsFlipcard and end the dialog with different results.
 */
#include "dialogs/flipcard/DlgFlipcard.h"

#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// A drop-down list takes no typed text, so a choice is always one of the rows.
constexpr DWORD kFlipList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// Positions and sizes are in dialog units. The two border labels have ids of their own so
// EnableBorder can grey them, while the other labels share IDC_STATIC. The buttons without a
// caption become colour buttons in OnInitDialog. The font list is owner-drawn but keeps its
// strings, which searching and reading it by text depend on. ES_WANTRETURN lets Enter start a new
// line in the text instead of pressing OK.
const DlgItem kFlipcardItems[] = {
    {DlgItemKind::LText, IDC_STATIC,
     "A flipcard is a card with an image on one side and text on the other.  One side is initially shown to the "
     "user.  When the user clicks the card the other side is revealed (flipped).",
     7, 7, 224, 34},
    {DlgItemKind::LText, IDC_STATIC, "Configure the text side of the card below.", 7, 44, 224, 8},
    {DlgItemKind::LText, IDC_STATIC, "Text:", 7, 58, 40, 8},
    {DlgItemKind::EditText, IDC_FLIP_TEXT, "", 7, 68, 224, 70,
     ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::GroupBox, IDC_STATIC, " Font ", 7, 144, 224, 78},
    {DlgItemKind::ComboBox, IDC_FLIP_FONT, "", 14, 156, 130, 120,
     kFlipList | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_SORT},
    {DlgItemKind::LText, IDC_STATIC, "Color", 152, 158, 22, 8},
    {DlgItemKind::PushButton, IDC_FLIP_TEXT_COLOUR, "", 178, 155, 46, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Size", 14, 176, 20, 8},
    {DlgItemKind::ComboBox, IDC_FLIP_SIZE, "", 38, 174, 40, 120, kFlipList},
    {DlgItemKind::LText, IDC_STATIC, "Alignment", 86, 176, 36, 8},
    {DlgItemKind::ComboBox, IDC_FLIP_ALIGN, "", 124, 174, 50, 80, kFlipList},
    {DlgItemKind::ComboBox, IDC_FLIP_VALIGN, "", 178, 174, 46, 80, kFlipList},
    {DlgItemKind::LText, IDC_STATIC, "Background", 14, 200, 44, 8},
    {DlgItemKind::PushButton, IDC_FLIP_BACKGROUND, "", 60, 197, 46, 14, WS_TABSTOP},
    {DlgItemKind::GroupBox, IDC_STATIC, "", 7, 226, 224, 40},
    {DlgItemKind::AutoCheckBox, IDC_FLIP_ADD_BORDER, "Add a border", 14, 226, 60, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_FLIP_BORDER_COLOUR_LABEL, "Color", 14, 246, 22, 8},
    {DlgItemKind::PushButton, IDC_FLIP_BORDER_COLOUR, "", 40, 243, 46, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_FLIP_THICKNESS_LABEL, "Thickness", 100, 246, 36, 8},
    {DlgItemKind::ComboBox, IDC_FLIP_THICKNESS, "", 140, 244, 40, 100, kFlipList},
    {DlgItemKind::AutoCheckBox, IDC_FLIP_TEXT_FIRST,
     "Initially show the text side instead of the image side.", 7, 274, 224, 10, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_FLIP_CLEAR, "Clear", 7, 296, 50, 14, WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 127, 296, 50, 14, WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 181, 296, 50, 14, WS_TABSTOP},
};

// These words are both the rows shown and the values stored in m_strAlign and m_strVAlign, so
// changing one changes what the caller gets.
const char16_t* const kFlipAligns[] = {u"left", u"right", u"center", u"justify"};
const char16_t* const kFlipVAligns[] = {u"top", u"middle", u"bottom"};

// Selects the row holding the text; the first row when none does.
void FlipSelect(CComboBox& list, const CString& text) {
    // -1 searches from the first row. The match is on the whole text, so "1" does not stop at
    // "10". Only the list is changed: a member whose value has no row keeps it until the user
    // picks one.
    const int row = list.FindStringExact(-1, text);
    list.SetCurSel(row >= 0 ? row : 0);
}

// Empty when no row is selected.
CString FlipChosen(CComboBox& list) {
    CString text;
    const int row = list.GetCurSel();
    if (row >= 0) {
        list.GetLBText(row, text);
    }
    return text;
}
} // namespace

KV_DIALOG_TEMPLATE(IDD_FLIPCARD, "Flipcard", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 238,
                   319, "MS Shell Dlg", 8, kFlipcardItems);

BEGIN_MESSAGE_MAP(CDlgFlipcard, CDialog)
ON_CBN_SELCHANGE(IDC_FLIP_FONT, &CDlgFlipcard::OnFontChange)
ON_CBN_SELCHANGE(IDC_FLIP_SIZE, &CDlgFlipcard::OnSizeChange)
ON_CBN_SELCHANGE(IDC_FLIP_ALIGN, &CDlgFlipcard::OnAlignChange)
ON_CBN_SELCHANGE(IDC_FLIP_VALIGN, &CDlgFlipcard::OnVAlignChange)
ON_CBN_SELCHANGE(IDC_FLIP_THICKNESS, &CDlgFlipcard::OnThicknessChange)
ON_BN_CLICKED(IDC_FLIP_TEXT_COLOUR, &CDlgFlipcard::OnTextColour)
ON_BN_CLICKED(IDC_FLIP_BACKGROUND, &CDlgFlipcard::OnBackgroundColour)
ON_BN_CLICKED(IDC_FLIP_BORDER_COLOUR, &CDlgFlipcard::OnBorderColour)
ON_BN_CLICKED(IDC_FLIP_ADD_BORDER, &CDlgFlipcard::OnAddBorder)
ON_BN_CLICKED(IDC_FLIP_TEXT_FIRST, &CDlgFlipcard::OnTextFirst)
ON_BN_CLICKED(IDC_FLIP_CLEAR, &CDlgFlipcard::OnClear)
END_MESSAGE_MAP()

CDlgFlipcard::CDlgFlipcard(CWnd* pParent) : CDialog(IDD_FLIPCARD, pParent) {}

// The controls are attached before the text and check boxes are exchanged. The lists' choices and
// the colours are not exchanged here; their handlers keep those members up to date.
void CDlgFlipcard::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FLIP_TEXT, m_text);
    DDX_Control(pDX, IDC_FLIP_FONT, m_font);
    DDX_Control(pDX, IDC_FLIP_SIZE, m_size);
    DDX_Control(pDX, IDC_FLIP_ALIGN, m_align);
    DDX_Control(pDX, IDC_FLIP_VALIGN, m_valign);
    DDX_Control(pDX, IDC_FLIP_THICKNESS, m_thickness);
    DDX_Text(pDX, IDC_FLIP_TEXT, m_strText);
    DDX_Check(pDX, IDC_FLIP_ADD_BORDER, m_bAddBorder);
    DDX_Check(pDX, IDC_FLIP_TEXT_FIRST, m_bTextFirst);
}

// The base class goes first, because the list members must be attached to their controls before
// rows can be added.
BOOL CDlgFlipcard::OnInitDialog() {
    CDialog::OnInitDialog();
    m_font.Fill(GetInstalledFontFaces());
    if (m_font.FindStringExact(-1, m_strFont) < 0) {
        m_font.AddString(m_strFont); // a face not installed here stays the card's choice
    }
    m_font.Invalidate();
    // Ninety-nine rows, where row = size - 2, so the default "12" is row 10. The list is not
    // sorted, as sorting by text would put "10" before "2".
    for (int size = 2; size <= 100; ++size) {
        m_size.AddString(CString::Formatted(u"%d", size));
    }
    for (const char16_t* align : kFlipAligns) {
        m_align.AddString(align);
    }
    for (const char16_t* align : kFlipVAligns) {
        m_valign.AddString(align);
    }
    for (int thickness = 1; thickness <= 10; ++thickness) {
        m_thickness.AddString(CString::Formatted(u"%d", thickness));
    }
    // The rows must exist by now, otherwise the search finds nothing.
    FlipSelect(m_font, m_strFont);
    FlipSelect(m_size, m_strFontSize);
    FlipSelect(m_align, m_strAlign);
    FlipSelect(m_valign, m_strVAlign);
    FlipSelect(m_thickness, m_strBorderThickness);

    // DoDataExchange does not attach the colour buttons, so they are tied to their controls here,
    // before any colour is set.
    m_textColour.SubclassDlgItem(IDC_FLIP_TEXT_COLOUR, this);
    m_backgroundColour.SubclassDlgItem(IDC_FLIP_BACKGROUND, this);
    m_borderColour.SubclassDlgItem(IDC_FLIP_BORDER_COLOUR, this);
    for (CMFCColorButton* button : {&m_textColour, &m_backgroundColour, &m_borderColour}) {
        button->SetColumnsNumber(10);
        button->EnableOtherButton(u"More", TRUE);
    }
    m_textColour.SetColor(m_crText);
    // A background of 0, which is also RGB(0, 0, 0), is shown as white. m_crBackground itself
    // stays 0 until a colour is picked.
    m_backgroundColour.SetColor(m_crBackground == 0 ? RGB(255, 255, 255) : m_crBackground);
    m_borderColour.SetColor(m_crBorder);
    for (CMFCColorButton* button : {&m_textColour, &m_backgroundColour, &m_borderColour}) {
        button->Invalidate();
    }
    // Writes the text and both check boxes to the screen; EnableBorder then makes the border
    // controls agree with m_bAddBorder.
    UpdateData(FALSE);
    EnableBorder();
    return TRUE;
}

// Works from m_bAddBorder and not from the check box, so the member has to be current before the
// call.
void CDlgFlipcard::EnableBorder() {
    for (int id : {IDC_FLIP_BORDER_COLOUR, IDC_FLIP_THICKNESS, IDC_FLIP_BORDER_COLOUR_LABEL,
                   IDC_FLIP_THICKNESS_LABEL}) {
        if (CWnd* item = GetDlgItem(id)) {
            item->EnableWindow(m_bAddBorder ? TRUE : FALSE);
        }
    }
}

// An empty choice is ignored, so the card keeps its former font.
void CDlgFlipcard::OnFontChange() {
    const CString face = FlipChosen(m_font);
    if (!face.IsEmpty()) {
        m_strFont = face;
    }
}
// Stores the row's text, not its number: picking row 10 stores "12". The alignment and thickness
// handlers work the same way.
void CDlgFlipcard::OnSizeChange() {
    m_strFontSize = FlipChosen(m_size);
}
void CDlgFlipcard::OnAlignChange() {
    m_strAlign = FlipChosen(m_align);
}
void CDlgFlipcard::OnVAlignChange() {
    m_strVAlign = FlipChosen(m_valign);
}
void CDlgFlipcard::OnThicknessChange() {
    m_strBorderThickness = FlipChosen(m_thickness);
}
void CDlgFlipcard::OnTextColour() {
    m_crText = m_textColour.GetColor();
}
void CDlgFlipcard::OnBackgroundColour() {
    m_crBackground = m_backgroundColour.GetColor();
}
void CDlgFlipcard::OnBorderColour() {
    m_crBorder = m_borderColour.GetColor();
}

void CDlgFlipcard::OnAddBorder() {
    // Reads just this box. UpdateData(TRUE) would also copy the text being edited into m_strText
    // before OK.
    m_bAddBorder = IsDlgButtonChecked(IDC_FLIP_ADD_BORDER) == BST_CHECKED ? 1 : 0;
    EnableBorder();
}

void CDlgFlipcard::OnTextFirst() {
    m_bTextFirst = IsDlgButtonChecked(IDC_FLIP_TEXT_FIRST) == BST_CHECKED ? 1 : 0;
}

// When the exchange fails the dialog stays open. Only the text decides whether the card is a
// flipcard, and a single space already counts as text.
void CDlgFlipcard::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    m_bIsFlipcard = m_strText.IsEmpty() ? 0 : 1;
    EndDialog(IDOK);
}

// Any answer but Yes leaves the dialog as it was. Yes empties only the text and the flag; font,
// colours and border keep their last values. The edit control still shows the old text, so an
// UpdateData(TRUE) after this point would bring it back into m_strText.
void CDlgFlipcard::OnClear() {
    if (AfxMessageBox(CString(u"Are you sure you want to delete this flipcard?"),
                      MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    m_bIsFlipcard = 0;
    m_strText.Empty();
    EndDialog(kFlipcardCleared);
}
