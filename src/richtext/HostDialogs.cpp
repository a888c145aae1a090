/*
 * Lays out and runs the list and table dialogs of the rich-text control. The constructors turn the
 * caller's attributes into dialog members, and DoDataExchange moves those to and from the
 * controls. For lists, Result turns the members back into attributes; for tables, the caller reads
 * the members themselves.
 */
#include "richtext/HostDialogs.h"

#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;

// A combo box's height in a template includes its dropped list, hence 60 and 80 where the closed
// box is about as high as an edit field.
const DlgItem kListItems[] = {
    {DlgItemKind::LText, -1, "List:", 7, 9, 60, 8},
    {DlgItemKind::ComboBox, IDC_TX_LIST_TYPE, "", 70, 7, 90, 60, CBS_DROPDOWNLIST | WS_VSCROLL},
    {DlgItemKind::LText, -1, "Numbers:", 7, 27, 60, 8},
    {DlgItemKind::ComboBox, IDC_TX_NUMBER_FORMAT, "", 70, 25, 90, 80, CBS_DROPDOWNLIST | WS_VSCROLL},
    {DlgItemKind::LText, -1, "Start at:", 7, 45, 60, 8},
    {DlgItemKind::EditText, IDC_TX_START, "", 70, 43, 40, 14, ES_NUMBER},
    {DlgItemKind::LText, -1, "Text position (pt):", 7, 63, 62, 8},
    {DlgItemKind::EditText, IDC_TX_POSITION, "", 70, 61, 40, 14, ES_NUMBER},
    {DlgItemKind::DefPushButton, IDOK, "OK", 56, 84, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 110, 84, 50, 14},
};

const DlgItem kTableItems[] = {
    {DlgItemKind::LText, -1, "Cell borders (pt):", 7, 9, 70, 8},
    {DlgItemKind::EditText, IDC_TX_BORDER, "", 80, 7, 40, 14, ES_NUMBER},
    {DlgItemKind::PushButton, IDC_TX_BACKGROUND, "Cell background...", 7, 27, 113, 14},
    {DlgItemKind::DefPushButton, IDOK, "OK", 16, 50, 50, 14},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 70, 50, 50, 14},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_TX_LIST_ATTRIBUTES, "List Attributes",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 168, 106, "MS Sans Serif", 8,
                   kListItems);
KV_DIALOG_TEMPLATE(IDD_TX_TABLE_PROPERTIES, "Table Properties",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 128, 72, "MS Sans Serif", 8,
                   kTableItems);

CDlgListAttributes::CDlgListAttributes(const kv::richtext::ListAttributes& a, CWnd* parent)
    : CDialog(IDD_TX_LIST_ATTRIBUTES, parent) {
    m_type = a.listType == kv::rtf::RichTextControl::kListBullets   ? 1
             : a.listType == kv::rtf::RichTextControl::kListNumbers ? 2
                                                                    : 0;
    // Formats 3 to 7 become combo indexes 0 to 4: 5 gives 2, which is "A, B, C". A value outside
    // the range is pulled to the nearest end, so 0 also gives index 0.
    m_format = std::clamp(a.numberFormat, 3, 7) - 3;
    m_start = a.start;
    // Twips to whole points: 360 becomes 18. A remainder is dropped, so 365 also shows 18 and
    // comes back from Result as 360.
    m_position = a.textPosition / 20;
}

// The lists are filled before the base call, because that call runs the data exchange that selects
// m_type and m_format, and an empty combo box has nothing to select. The order of the strings is
// the meaning of the indexes.
BOOL CDlgListAttributes::OnInitDialog() {
    for (const char* t : {"None", "Bullets", "Numbers"}) {
        static_cast<CComboBox*>(GetDlgItem(IDC_TX_LIST_TYPE))->AddString(CString(t));
    }
    for (const char* t : {"1, 2, 3", "a, b, c", "A, B, C", "I, II, III", "i, ii, iii"}) {
        static_cast<CComboBox*>(GetDlgItem(IDC_TX_NUMBER_FORMAT))->AddString(CString(t));
    }
    return CDialog::OnInitDialog();
}

void CDlgListAttributes::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_TX_LIST_TYPE, m_type);
    DDX_CBIndex(pDX, IDC_TX_NUMBER_FORMAT, m_format);
    DDX_Text(pDX, IDC_TX_START, m_start);
    DDX_Text(pDX, IDC_TX_POSITION, m_position);
}

// Reverses the constructor's conversions. A combo box without a selection yields -1, which ends up
// as no list and as format 3.
kv::richtext::ListAttributes CDlgListAttributes::Result() const {
    kv::richtext::ListAttributes a;
    a.listType = m_type == 1   ? kv::rtf::RichTextControl::kListBullets
                 : m_type == 2 ? kv::rtf::RichTextControl::kListNumbers
                               : kv::rtf::RichTextControl::kListNone;
    a.numberFormat = std::clamp(m_format, 0, 4) + 3;
    a.start = m_start;
    a.textPosition = m_position * 20;
    return a;
}

BEGIN_MESSAGE_MAP(CDlgTableProperties, CDialog)
ON_BN_CLICKED(IDC_TX_BACKGROUND, &CDlgTableProperties::OnBackground)
END_MESSAGE_MAP()

CDlgTableProperties::CDlgTableProperties(const kv::richtext::TableProperties& p, CWnd* parent)
    : CDialog(IDD_TX_TABLE_PROPERTIES, parent), m_border(p.borderWidth), m_background(p.background) {}

BOOL CDlgTableProperties::OnInitDialog() {
    return CDialog::OnInitDialog();
}

void CDlgTableProperties::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TX_BORDER, m_border);
}

// No control holds the colour, so it is kept in m_background alone and DoDataExchange leaves it
// out. Cancelling the colour dialog keeps the previous one.
void CDlgTableProperties::OnBackground() {
    CColorDialog dlg(m_background, 0, this);
    if (dlg.DoModal() == IDOK) {
        m_background = dlg.GetColor();
    }
}
