/*
 * Lets the user pick a device preset or type a width and height for the course page. The device
 * name, width and height live in public fields that UpdateData moves to and from the controls.
 * Choosing a device overwrites both numbers with its preset, and leaving a number field or
 * pressing OK clamps both to the limits. The fields change while the dialog is still open, so
 * their values count only after IDOK.
 */
#include "dialogs/options/DlgResizeScreen.h"

#include "dialogs/options/OptionIds.h"
#include "document/DeviceNames.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"

#include <algorithm>

namespace kv {
// Writes width and height only on a match, so the caller's size survives a false return.
bool DevicePresetSize(const CString& device, int& width, int& height) {
    struct Preset {
        const char16_t* name;
        int width, height;
    };
    // The names must match the entries OnInitDialog puts in the combo box, letter for letter; an
    // entry without a row here, like "Custom", leaves the size alone.
    static const Preset kPresets[] = {
        {u"Regular", 1008, 680},
        {u"iPad/tablet - landscape", 1024, 744},
        {u"iPad/tablet - portrait", 768, 1008},
        {u"iPhone/smartphone - landscape", 480, 300},
        {u"iPhone/smartphone - portrait", 320, 460},
        {u"Netbook", 1024, 600},
    };
    const CString name = MapStoredDeviceName(device);
    for (const Preset& p : kPresets) {
        if (name == p.name) {
            width = p.width;
            height = p.height;
            return true;
        }
    }
    return false;
}
} // namespace kv

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// UDS_AUTOBUDDY ties a spin control to the control just before it, so each spin item in the table
// below must directly follow its edit field.
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
const DlgItem kResizeScreenItems[] = {
    {DlgItemKind::LText, IDC_STATIC,
     "Set the course size.  Note that this may cause repositioning of screen elements on existing screens.  The "
     "maximum size settable is 1920 (wide) by 1080 (high).",
     7, 7, 169, 40},
    {DlgItemKind::LText, IDC_STATIC, "Window size", 7, 54, 50, 8},
    {DlgItemKind::ComboBox, IDC_SIZE_DEVICE, "", 60, 52, 116, 100,
     CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Width:", 7, 74, 50, 8},
    {DlgItemKind::EditText, IDC_SIZE_WIDTH, "", 60, 72, 50, 13, ES_NUMBER | ES_AUTOHSCROLL},
    {DlgItemKind::Control, IDC_SIZE_WIDTH_SPIN, "", 110, 72, 10, 13, kSpin, 0, "msctls_updown32"},
    {DlgItemKind::LText, IDC_STATIC, "Height:", 7, 92, 50, 8},
    {DlgItemKind::EditText, IDC_SIZE_HEIGHT, "", 60, 90, 50, 13, ES_NUMBER | ES_AUTOHSCROLL},
    {DlgItemKind::Control, IDC_SIZE_HEIGHT_SPIN, "", 110, 90, 10, 13, kSpin, 0, "msctls_updown32"},
    {DlgItemKind::DefPushButton, IDOK, "OK", 70, 118, 50, 14, WS_GROUP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 126, 118, 50, 14},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_COURSE_SIZE, "Course size", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                   183, 139, "MS Sans Serif", 8, kResizeScreenItems);

BEGIN_MESSAGE_MAP(CDlgResizeScreen, CDialog)
ON_CBN_SELCHANGE(IDC_SIZE_DEVICE, &CDlgResizeScreen::OnDeviceChange)
ON_EN_KILLFOCUS(IDC_SIZE_WIDTH, &CDlgResizeScreen::OnWidthLeft)
ON_EN_KILLFOCUS(IDC_SIZE_HEIGHT, &CDlgResizeScreen::OnHeightLeft)
END_MESSAGE_MAP()

CDlgResizeScreen::CDlgResizeScreen(CWnd* pParent) : CDialog(IDD_COURSE_SIZE, pParent) {}

void CDlgResizeScreen::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SIZE_DEVICE, m_devices);
    DDX_Control(pDX, IDC_SIZE_WIDTH_SPIN, m_widthSpin);
    DDX_Control(pDX, IDC_SIZE_HEIGHT_SPIN, m_heightSpin);
    DDX_CBString(pDX, IDC_SIZE_DEVICE, m_strDevice);
    DDX_Text(pDX, IDC_SIZE_WIDTH, m_nWidth);
    DDX_Text(pDX, IDC_SIZE_HEIGHT, m_nHeight);
}

// Fills the device list before the base class runs, because the base call moves m_strDevice into
// the combo box and can select only an entry that is already there.
BOOL CDlgResizeScreen::OnInitDialog() {
    // A course of an older version holds an older name for its device.
    m_strDevice = kv::MapStoredDeviceName(m_strDevice);
    // The base call has not yet attached m_devices, so this one control is attached early by hand;
    // FALSE means the direction from fields to controls.
    CDataExchange attach(this, FALSE);
    DDX_Control(&attach, IDC_SIZE_DEVICE, m_devices);
    for (const char16_t* name :
         {u"Regular", u"iPad/tablet - landscape", u"iPad/tablet - portrait", u"iPhone/smartphone - landscape",
          u"iPhone/smartphone - portrait", u"Netbook", u"Custom"}) {
        m_devices.AddString(CString(name));
    }
    CDialog::OnInitDialog();
    EnableToolTips(TRUE);
    // The arrows may go down to 0, below the smallest allowed size; ReadAndLimit raises such a
    // value later.
    m_widthSpin.SetRange32(0, kv::kCourseWidthMax);
    m_heightSpin.SetRange32(0, kv::kCourseHeightMax);
    return TRUE;
}

// Reads the new device name, looks up its size and writes the numbers back: choosing "Netbook"
// shows 1024 and 600.
void CDlgResizeScreen::OnDeviceChange() {
    if (!UpdateData(TRUE)) {
        return;
    }
    // The result can be ignored: for "Custom" the two numbers stay as they were just read.
    kv::DevicePresetSize(m_strDevice, m_nWidth, m_nHeight);
    UpdateData(FALSE);
}

BOOL CDlgResizeScreen::ReadAndLimit() {
    if (!UpdateData(TRUE)) {
        return FALSE;
    }
    // Typed numbers of 2500 by 200 become 1920 by 300.
    m_nWidth = std::clamp(m_nWidth, kv::kCourseWidthMin, kv::kCourseWidthMax);
    m_nHeight = std::clamp(m_nHeight, kv::kCourseHeightMin, kv::kCourseHeightMax);
    return TRUE;
}

// Clamps both numbers, not just the one left, and shows the result; after a failed read the typed
// text stays as it is.
void CDlgResizeScreen::OnWidthLeft() {
    if (ReadAndLimit()) {
        UpdateData(FALSE);
    }
}

void CDlgResizeScreen::OnHeightLeft() {
    OnWidthLeft();
}

// Ends the dialog directly, because CDialog::OnOK would read the controls again and replace the
// clamped numbers with the typed ones, for example 1920 with 5000.
void CDlgResizeScreen::OnOK() {
    if (ReadAndLimit()) {
        EndDialog(IDOK);
    }
}
