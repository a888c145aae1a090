/*
 * Edits the Ken Burns records of one picture or text box beside a live preview of the marquee and
 * path markers. Opening converts the stored rectangles to the preview's scale, and from then on
 * m_nCurrent tells which record the boxes and the preview show. Choosing another row writes boxes
 * and preview back through SaveCurrent and then loads the new record, so the save must come before
 * m_nCurrent changes. Effect, pan kind and acceleration go straight into the record from their
 * handlers. OnOK saves the current row a last time.
 */
#include "dialogs/kenburnsdlg/DlgKenBurnsEffect.h"

#include "dialogs/layout/KenBurnsLayout.h"
#include "platform/base/system/MessageBox.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/image/CxImage.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/Scaling.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

using namespace kv::dialogs;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;

// Positions are in dialog units. The intro and instruction texts are empty here and set at run
// time, and IDC_KB_PREVIEW_AREA is a frame that marks where the preview window is created.
// WS_GROUP on the first button of a radio set starts a new group, so the pan choices and the play
// choices do not switch each other off.
const DlgItem kItems[] = {
    {DlgItemKind::LText, IDC_KB_INTRO, "", 7, 7, 250, 40},
    {DlgItemKind::GroupBox, IDC_STATIC, "Settings", 7, 50, 255, 100},
    {DlgItemKind::PushButton, IDC_KB_SETTINGS_HELP, "?", 244, 48, 14, 12},
    {DlgItemKind::Control, IDC_KB_EFFECTS, "", 14, 62, 241, 50,
     LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_BORDER |
         WS_TABSTOP,
     0, "SysListView32"},
    {DlgItemKind::LText, IDC_KB_INSTRUCTION, "", 14, 116, 241, 30},
    {DlgItemKind::GroupBox, IDC_STATIC, "Options", 7, 154, 255, 98},
    {DlgItemKind::PushButton, IDC_KB_OPTIONS_HELP, "?", 244, 152, 14, 12},
    {DlgItemKind::LText, IDC_STATIC, "Time to complete effect (seconds)", 14, 168, 150, 8},
    {DlgItemKind::EditText, IDC_KB_DURATION, "", 200, 166, 50, 12, ES_AUTOHSCROLL},
    {DlgItemKind::LText, IDC_STATIC, "Time to wait before starting (seconds)", 14, 184, 150, 8},
    {DlgItemKind::EditText, IDC_KB_DELAY, "", 200, 182, 50, 12, ES_AUTOHSCROLL},
    {DlgItemKind::LText, IDC_STATIC, "Acceleration", 14, 200, 80, 8},
    {DlgItemKind::ComboBox, IDC_KB_ACCELERATION, "", 120, 198, 130, 80, CBS_DROPDOWNLIST | WS_VSCROLL},
    {DlgItemKind::AutoCheckBox, IDC_KB_CLICK_STARTS, "User mouse click starts effect", 14, 216, 180, 10},
    {DlgItemKind::LText, IDC_STATIC, "Image title text", 14, 233, 60, 8},
    {DlgItemKind::EditText, IDC_KB_TITLE, "", 80, 231, 170, 12, ES_AUTOHSCROLL},
    {DlgItemKind::Control, IDC_KB_PREVIEW_AREA, "", 270, 7, 200, 160, SS_BLACKFRAME, 0, "STATIC", WS_VISIBLE},
    {DlgItemKind::LText, IDC_KB_NOTE,
     "Note:\nChanging the aspect ratio or size of the image in the Edit Pane means that some of the parameters set "
     "here may no longer apply and will need to be set again.",
     270, 170, 200, 34},
    {DlgItemKind::GroupBox, IDC_STATIC, "Panning", 270, 206, 200, 98},
    {DlgItemKind::PushButton, IDC_KB_PANNING_HELP, "?", 452, 204, 14, 12},
    {DlgItemKind::AutoRadioButton, IDC_KB_PAN_DRAG, "Pan graphic by dragging it", 277, 218, 180, 10,
     WS_GROUP},
    {DlgItemKind::AutoRadioButton, IDC_KB_PAN_SCROLLBARS, "Pan graphic with scrollbars", 277, 230, 180, 10},
    {DlgItemKind::AutoRadioButton, IDC_KB_PAN_AUTOMATED, "Allow automated panning", 277, 242, 180, 10},
    {DlgItemKind::LText, IDC_STATIC, "Number of path markers", 277, 258, 120, 8},
    {DlgItemKind::ComboBox, IDC_KB_MARKERS, "", 410, 256, 50, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP},
    {DlgItemKind::LText, IDC_STATIC, "Time to move to each marker (seconds)", 277, 274, 130, 8},
    {DlgItemKind::EditText, IDC_KB_MARKER_MOVE, "", 410, 272, 50, 12, ES_AUTOHSCROLL},
    {DlgItemKind::LText, IDC_STATIC, "Time to wait at each marker (seconds)", 277, 290, 130, 8},
    {DlgItemKind::EditText, IDC_KB_MARKER_WAIT, "", 410, 288, 50, 12, ES_AUTOHSCROLL},
    {DlgItemKind::LText, IDC_STATIC, "Play:", 7, 260, 30, 8},
    {DlgItemKind::AutoRadioButton, IDC_KB_IN_SEQUENCE, "All effects in sequence", 40, 258, 110, 10, WS_GROUP},
    {DlgItemKind::AutoRadioButton, IDC_KB_TOGETHER, "All effects together", 150, 258, 110, 10},
    {DlgItemKind::DefPushButton, IDOK, "OK", 366, 312, 50, 14, WS_GROUP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 420, 312, 50, 14},
};

// The position in this list is the value kept in a record's Acceleration: selecting "Slow start,
// fast at end" stores 2.
const char16_t* const kAccelerations[] = {u"None", u"Fast start, slow at end", u"Slow start, fast at end",
                                          u"Slow start, fast mid, slow end"};

const char16_t* const kIntro =
    u"The Ken Burns effect is a popular name for providing the illusion of movement when displaying\na still "
    u"photograph.  A Ken Burns effect may be applied to any screen graphic.  A Ken Burns effect may be applied to a "
    u"screen graphic, and some effects may also be applied to text boxes.";

// Pan falls to the empty default here, because its text also depends on the pan kind;
// UpdatePanControls sets it afterwards.
const char16_t* InstructionFor(int effect) {
    switch (effect) {
    case kv::kKbZoomIn:
        return u"Instruction:\nResize and position the marquee over the part of the graphic to zoom into.";
    case kv::kKbZoomOut:
        return u"Instruction:\nResize and position the marquee to set the initial view of the graphic.";
    case kv::kKbShrink:
        return u"Instruction:\nResize the marquee to set the final size of the graphic.";
    case kv::kKbGrow:
        return u"Instruction:\nResize the marquee to set the initial size of the graphic.";
    case kv::kKbFadeIn:
        return u"Instruction:\nThe item will fade into view.";
    case kv::kKbFadeOut:
        return u"Instruction:\nThe item will fade out of view.";
    default:
        return u"";
    }
}
const char16_t* const kPanAutomatedInstruction =
    u"Instruction:\nPosition the markers to create the path along which the graphic will be panned.\nResize and "
    u"position the marquee to set the initial view of the graphic.";
const char16_t* const kPanManualInstruction =
    u"Instruction:\nResize the marquee to set the size of the graphic.";

// ShowHelp joins these parts without adding separators, so the line breaks between topics have to
// be in the strings.
const char16_t* const kSettingsHelp[] = {
    u"Animation Effect\n----------------\n\nDefinition:\nWindow - the area the original graphic occupies.\n\n\n",
    u"None\nNo effect is applied to the graphic.\n\n",
    u"Zoom in\nThe nominated area of the graphic will increase in size until it fills the window.\n\n",
    u"Zoom out\nThe graphic will initially be displayed at a size larger than the window (though only the part of the "
    u"graphic within the window is visible) and will decrease in size until it fills the window.\n\n",
    u"Pan\nA graphic larger than its window is moved so that each marker is displayed in turn at the \"centre\" of the "
    u"window.\n\n",
    u"Grow\nInitially the graphic will be displayed smaller than the window and then grow to fill the window.\n\n",
    u"Shrink\nInitially the graphic will fill the window and then shrink to a size smaller than the window.\n\n",
    u"Fade in\nThe initially invisibile graphic will gradually fade into view.\n\n",
    u"Fade out\nThe graphic will gradually fade from view.\n\n",
    u"Note, no part of a graphic is displayed outside of its \"window\".\n",
};
const char16_t* const kOptionsHelp[] = {
    u"Options\n-------\n\n\n",
    u"Time to complete animation (seconds)\nThe number of seconds the animation is to take to complete.",
    u"Time to wait before starting (seconds)\nHow many seconds to wait (delay) before starting the animation.\n\n",
    u"User mouse click starts animation\nThe animation will not begin until the user clicks on the image.\n\n",
    (u"Image title text\nThis is a HTML image attribute and offers advisory information about the image. Often "
     u"browsers display this information as a tool tip over the image.\n\n"),
};
const char16_t* const kPanningHelp[] = {
    u"Panning\n-------\n\n",
    u"For the panning effect there are some options available:\n\n\n",
    u"Pan graphic by dragging it\nNo automated panning occurs. Instead the user may pan about the graphic by click "
    u"and dragging on it.\n\n",
    u"Pan graphic with scrollbars\nNo automated panning occurs. Instead the user may pan about the graphic by using "
    u"the scrollbars that will appear on it.\n\n",
    u"Allow automated panning\nThe user has no control over the panning as it will run automatically.\n\n",
    u"Number of path markers\nYou may specify up to 12 markers to which the graphic will be panned.\n\n",
    u"Time to Pan to markers (seconds)\nThe time it will take to move to each marker.\n\n",
    u"Time to wait at each marker (seconds)\nHow many seconds to wait at a marker before proceeding to the next marker.",
};

// N is deduced from the array, so a help table can grow or shrink without a count to keep in step.
template <size_t N> void ShowHelp(const char16_t* const (&parts)[N]) {
    CString text;
    for (const char16_t* part : parts) {
        text += CString(part);
    }
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
}

// A frame with no width and no height counts as "not set"; OnInitDialog gives such a record the
// default marquee. A frame that is flat in one direction still counts as set.
bool IsPoint(const RECT& r) {
    return r.left == r.right && r.top == r.bottom;
}
// Checks a record index, not an effect number: the callers use it to index m_effects, whose size
// is kKenBurnsRecords.
bool ValidEffect(int effect) {
    return effect >= 0 && effect < kv::kKenBurnsRecords;
}
bool ValidMarker(int marker) {
    return marker >= 0 && marker < kMaxPanMarkers;
}
} // namespace

KV_DIALOG_TEMPLATE(IDD_KEN_BURNS_EFFECT, "Ken Burns Effect",
                   DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 477, 333, "MS Sans Serif", 8,
                   kItems);

// The list control reports row changes, asks for combo choices and announces edited cells through
// the three UWM messages. The two marker time boxes are handled when they lose focus, so the
// duration is not worked out again at every keystroke.
BEGIN_MESSAGE_MAP(CDlgKenBurnsEffect, CDialog)
ON_MESSAGE(UWM_LIST_CHANGED, &CDlgKenBurnsEffect::OnEffectRowChanged)
ON_MESSAGE(UWM_GET_COMBO_CHOICES, &CDlgKenBurnsEffect::OnEffectChoices)
ON_MESSAGE(UWM_CELL_EDITED, &CDlgKenBurnsEffect::OnEffectCellEdited)
ON_BN_CLICKED(IDC_KB_PAN_DRAG, &CDlgKenBurnsEffect::OnPanDrag)
ON_BN_CLICKED(IDC_KB_PAN_SCROLLBARS, &CDlgKenBurnsEffect::OnPanScrollbars)
ON_BN_CLICKED(IDC_KB_PAN_AUTOMATED, &CDlgKenBurnsEffect::OnPanAutomated)
ON_CBN_SELCHANGE(IDC_KB_MARKERS, &CDlgKenBurnsEffect::OnMarkerCountChanged)
ON_CBN_SELCHANGE(IDC_KB_ACCELERATION, &CDlgKenBurnsEffect::OnAccelerationChanged)
ON_EN_KILLFOCUS(IDC_KB_MARKER_MOVE, &CDlgKenBurnsEffect::OnMarkerTimeChanged)
ON_EN_KILLFOCUS(IDC_KB_MARKER_WAIT, &CDlgKenBurnsEffect::OnMarkerTimeChanged)
ON_BN_CLICKED(IDC_KB_CLICK_STARTS, &CDlgKenBurnsEffect::OnClickStartsChanged)
ON_BN_CLICKED(IDC_KB_IN_SEQUENCE, &CDlgKenBurnsEffect::OnPlayInSequence)
ON_BN_CLICKED(IDC_KB_TOGETHER, &CDlgKenBurnsEffect::OnPlayTogether)
ON_BN_CLICKED(IDC_KB_SETTINGS_HELP, &CDlgKenBurnsEffect::OnSettingsHelp)
ON_BN_CLICKED(IDC_KB_OPTIONS_HELP, &CDlgKenBurnsEffect::OnOptionsHelp)
ON_BN_CLICKED(IDC_KB_PANNING_HELP, &CDlgKenBurnsEffect::OnPanningHelp)
END_MESSAGE_MAP()

CDlgKenBurnsEffect::CDlgKenBurnsEffect(CWnd* pParent) : CDialog(IDD_KEN_BURNS_EFFECT, pParent) {}

CDlgKenBurnsEffect::~CDlgKenBurnsEffect() = default;

// Stores one marker rectangle, not the marquee, which goes through SetImageRect. The first
// argument is the record's index. A record or marker out of range is ignored without a sign to the
// caller.
void CDlgKenBurnsEffect::SetFrameRect(int effect, const RECT& rect, int marker) {
    if (ValidEffect(effect) && ValidMarker(marker)) {
        m_effects[static_cast<size_t>(effect)].Markers[static_cast<size_t>(marker)] = rect;
    }
}

// Leaves `out` untouched when an index is out of range, so the caller should give it a value
// first.
void CDlgKenBurnsEffect::GetFrameRect(int effect, RECT& out, int marker) const {
    if (ValidEffect(effect) && ValidMarker(marker)) {
        out = m_effects[static_cast<size_t>(effect)].Markers[static_cast<size_t>(marker)];
    }
}

void CDlgKenBurnsEffect::SetImageRect(int effect, const RECT& rect) {
    if (ValidEffect(effect)) {
        m_effects[static_cast<size_t>(effect)].Frame = rect;
    }
}

// Frames are held in preview coordinates once the dialog has opened, so the horizontal offset is
// taken off again. The scale stays: the result is in preview-sized pixels. With an offset of 50, a
// frame from 80 to 180 comes back as 30 to 130.
void CDlgKenBurnsEffect::GetImageRect(int effect, RECT& out) const {
    if (ValidEffect(effect)) {
        out = m_effects[static_cast<size_t>(effect)].Frame;
        out.left -= m_nPreviewOffsetX;
        out.right -= m_nPreviewOffsetX;
    }
}

// The marker count has no text exchange: its combo box is read and set by index. The title and the
// click-start check are fields of the dialog, so unlike the times they do not change with the
// selected row.
void CDlgKenBurnsEffect::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KB_EFFECTS, m_list);
    DDX_Control(pDX, IDC_KB_ACCELERATION, m_acceleration);
    DDX_Control(pDX, IDC_KB_MARKERS, m_markerCount);
    DDX_Text(pDX, IDC_KB_TITLE, m_strTitleText);
    DDX_Check(pDX, IDC_KB_CLICK_STARTS, m_bClickStarts);
    DDX_Text(pDX, IDC_KB_DURATION, m_fDuration);
    DDX_Text(pDX, IDC_KB_DELAY, m_fDelay);
    DDX_Text(pDX, IDC_KB_MARKER_WAIT, m_fMarkerWait);
    DDX_Text(pDX, IDC_KB_MARKER_MOVE, m_fMarkerMove);
}

HBITMAP CDlgKenBurnsEffect::LoadPicture() {
    // The format by the file's extension first; a file whose content is another format still
    // loads by the toolkit's own check.
    const int format = PreviewPictureFormat(m_strImageFile);
    CxImage image;
    // The second try is made only after a format was named; with format 0 the first load has
    // already left the choice to the toolkit.
    if (!image.Load(m_strImageFile, static_cast<DWORD>(format)) && format != 0) {
        image.Load(m_strImageFile, CXIMAGE_FORMAT_UNKNOWN);
    }
    // On failure the picture size fields keep their earlier values and the caller gets null, which
    // OnInitDialog takes as "no bitmap to show".
    if (!image.IsValid()) {
        return nullptr;
    }
    m_nPictureWidth = static_cast<int>(image.GetWidth());
    m_nPictureHeight = static_cast<int>(image.GetHeight());
    return image.MakeBitmap();
}

// Draws the white text card that stands in for a picture when a text box is edited, and records
// its size as the picture size. With `show` set and the preview window present, the preview takes
// over the bitmap and the caller must not delete it. Otherwise the returned handle is the caller's
// to pass on.
HBITMAP CDlgKenBurnsEffect::MakeCardImage(bool show) {
    // At least one pixel each way, so that an empty preview area still gives a bitmap to draw on.
    const int w = std::max(1, m_rcPreviewArea.Width());
    const int h = std::max(1, m_rcPreviewArea.Height());
    CClientDC screen(this);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap card;
    // Made compatible with the screen and not with `dc`: a new memory DC holds a one-pixel
    // monochrome bitmap, and a bitmap matched to it would lose colour.
    card.CreateCompatibleBitmap(&screen, w, h);
    CBitmap* old = dc.SelectObject(&card);
    dc.FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
    CBrush black(RGB(0, 0, 0));
    CRect border(0, 0, w, h);
    dc.FrameRect(&border, &black);
    LOGFONT lf{};
    // Turns 14 points into pixels at 96 per inch: -1344 / 72 truncates to -18. The minus sign asks
    // for character height rather than cell height.
    lf.lfHeight = -14 * 96 / 72;
    lf.lfWeight = FW_BOLD;
    lf.lfQuality = ANTIALIASED_QUALITY;
    const std::u16string_view face = u"MS Sans Serif";
    // The copy brings no terminator; the zeroed LOGFONT supplies it after the 13 characters.
    std::copy(face.begin(), face.end(), lf.lfFaceName);
    CFont bold;
    bold.CreateFontIndirect(&lf);
    lf.lfWeight = FW_NORMAL;
    CFont normal;
    normal.CreateFontIndirect(&lf);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    CFont* oldFont = dc.SelectObject(&bold);
    dc.TextOut(15, 40, m_strCardText1);
    dc.SelectObject(&normal);
    if (!m_strCardText2.IsEmpty()) {
        dc.TextOut(15, 80, m_strCardText2);
    }
    if (!m_strCardText3.IsEmpty()) {
        // The last line moves up to 60 when there is no second line, which leaves no gap under the
        // heading.
        dc.TextOut(15, m_strCardText2.IsEmpty() ? 60 : 100, m_strCardText3);
    }
    // The fonts and the bitmap are taken out of the DC before it goes away: GDI does not delete a
    // font that is still selected, and the bitmap must be free for its next user.
    dc.SelectObject(oldFont);
    dc.SelectObject(old);
    m_nPictureWidth = w;
    m_nPictureHeight = h;
    // Detach releases the handle from `card`, whose destructor would otherwise delete the bitmap
    // on return.
    HBITMAP bitmap = reinterpret_cast<HBITMAP>(card.Detach());
    if (show && m_wndPreview.m_hWnd) {
        m_wndPreview.SetBitmap(bitmap); // the preview owns it
        return bitmap;
    }
    return bitmap;
}

BOOL CDlgKenBurnsEffect::OnInitDialog() {
    // Attaches the list and combo boxes through the data exchange; the calls on them further down
    // depend on it.
    CDialog::OnInitDialog();
    for (auto [button, id] :
         {std::pair{&m_settingsHelp, IDC_KB_SETTINGS_HELP}, std::pair{&m_optionsHelp, IDC_KB_OPTIONS_HELP},
          std::pair{&m_panningHelp, IDC_KB_PANNING_HELP}}) {
        button->LoadBitmaps(IDB_HELP_QUESTION);
        button->AutoLoad(static_cast<UINT>(id), this);
    }

    if (CWnd* area = GetDlgItem(IDC_KB_PREVIEW_AREA)) {
        // GetWindowRect gives screen coordinates, while the card and the preview window need the
        // area relative to this dialog.
        area->GetWindowRect(&m_rcPreviewArea);
        ScreenToClient(&m_rcPreviewArea);
    }
    HBITMAP bitmap = nullptr;
    if (!m_strImageFile.IsEmpty()) {
        bitmap = LoadPicture();
    } else if (m_bNoPicture) {
        m_strCardText1 = m_strCardText2 = m_strCardText3 = CString();
        bitmap = MakeCardImage(false);
    }

    CSize fitted(0, 0);
    float fitScale = 1.0f;
    kv::ScaleSizeToFit(m_rcPreviewArea.Size(), CSize(m_nPictureWidth, m_nPictureHeight), fitted, fitScale,
                       FALSE);

    KenBurnsEffectRecord& first = m_effects[0];
    // Created before the offset is worked out, because the client width inside the border is known
    // only once the window exists.
    m_wndPreview.Create(nullptr, u"", WS_CHILD | WS_VISIBLE | WS_BORDER, m_rcPreviewArea, this,
                        IDC_KB_PREVIEW);
    m_wndPreview.SetEffect(first.Effect);
    m_wndPreview.SetMarkerCount(MarkerCountOf(first));
    m_wndPreview.SetPanKind(first.PanKind);

    m_fPreviewScale = PreviewScale(m_rcObject, fitted);
    // The preview centres the picture in its client area (inside its border).
    CRect client;
    m_wndPreview.GetClientRect(&client);
    // With a client width of 300 and a fitted width of 200 the picture starts at 150 - 100 = 50.
    // Only a horizontal offset is kept; vertical coordinates are used as they are.
    m_nPreviewOffsetX = client.Width() / 2 - fitted.cx / 2;

    // Every record into the dialog's own form: markers at the preview's scale, frames at that
    // scale and in preview coordinates. A record without a frame takes the default marquee.
    std::array<bool, kv::kKenBurnsRecords> noFrame{};
    for (size_t i = 0; i < m_effects.size(); ++i) {
        KenBurnsEffectRecord& r = m_effects[i];
        // Tested before scaling, since a tiny real frame can shrink to a point: 0,0,1,1 at scale
        // 0.5 becomes 0,0,0,0 and would then be taken for a missing one.
        noFrame[i] = IsPoint(r.Frame);
        for (RECT& marker : r.Markers) {
            // Markers get no offset here, unlike frames. For an unscaled record at scale 0.5 with
            // offset 50, a left edge of 400 is kept as 200 in a marker and as 250 in a frame.
            // PutMarkersInPreview adds the offset when markers are shown and SaveCurrent removes
            // it.
            marker = ToPreview(marker, m_fPreviewScale, 0, r.bUnscaled != FALSE);
        }
        if (!noFrame[i]) {
            r.Frame = ToPreview(r.Frame, m_fPreviewScale, m_nPreviewOffsetX, r.bUnscaled != FALSE);
        }
    }
    PutMarkersInPreview(first);
    m_markerCount.ResetContent();
    for (int n = 1; n <= kMaxPanMarkers; ++n) {
        CString label;
        label.Format(u"%d", n);
        m_markerCount.AddString(label);
    }
    m_acceleration.ResetContent();
    for (const char16_t* name : kAccelerations) {
        m_acceleration.AddString(CString(name));
    }
    m_markerCount.SetCurSel(MarkerCountOf(first) - 1);
    ShowAcceleration(first);

    // The default marquee is read back from the preview after it has its bitmap. Without a bitmap,
    // records that came without a frame keep their point.
    if (bitmap) {
        m_wndPreview.SetBitmap(bitmap);
        for (size_t i = 0; i < m_effects.size(); ++i) {
            if (noFrame[i]) {
                m_effects[i].Frame = m_wndPreview.GetImageRect();
            }
        }
    }

    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_list.InsertColumn(0, u"", LVCFMT_LEFT, 15);
    m_list.InsertColumn(1, u"", LVCFMT_LEFT, 130);
    m_list.InsertColumn(2, u"", LVCFMT_LEFT, 105);
    // Column 0 holds the current-row mark and column 2 the row label, both read-only; column 1 is
    // the effect name, edited through a combo box.
    m_list.SetReadOnlyColumn(0);
    m_list.SetReadOnlyColumn(2);
    m_list.SetComboColumn(1);
    // Comes after the defaults are filled in, so a first record without a frame passes on the
    // marquee just read and not a point.
    m_wndPreview.SetImageRect(first.Frame, FALSE);

    LoadBoxes(first);
    // An automated pan ignores the stored duration: its length follows from the marker count and
    // the two marker times.
    if (first.Effect == kv::kKbPan && first.PanKind == 2) {
        m_fDuration = PanDuration(m_nMarkers, m_fMarkerWait, m_fMarkerMove);
    }
    SetDlgItemText(IDC_KB_INTRO, kIntro);
    FillEffectList();
    UpdateEffectControls(first.Effect);
    ShowAcceleration(first);
    CheckRadioButton(IDC_KB_IN_SEQUENCE, IDC_KB_TOGETHER,
                     m_bPlayInSequence ? IDC_KB_IN_SEQUENCE : IDC_KB_TOGETHER);
    // Has to follow LoadBoxes and the duration above, as it copies those fields into the boxes.
    UpdateData(FALSE);
    return TRUE;
}

// Rebuilds the rows from the records, with ">" in front of the current one. The selection mark is
// set as well as the selected state, because OnEffectRowChanged looks at the mark first.
void CDlgKenBurnsEffect::FillEffectList() {
    m_list.DeleteAllItems();
    for (int row = 0; row < kv::kKenBurnsRecords; ++row) {
        m_list.InsertItem(row, row == m_nCurrent ? u">" : u" ");
        m_list.SetItemText(row, 1, EffectName(m_effects[static_cast<size_t>(row)].Effect));
        CString number;
        number.Format(u"Effect %d", row + 1);
        m_list.SetItemText(row, 2, number);
    }
    m_list.SetItemState(m_nCurrent, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.SetSelectionMark(m_nCurrent);
}

// Changes the fields alone; the caller must run UpdateData(FALSE) for the boxes to show them. The
// marker count is copied unclamped, so code that uses m_nMarkers later clamps it.
void CDlgKenBurnsEffect::LoadBoxes(const KenBurnsEffectRecord& record) {
    m_fDuration = record.Duration;
    m_fDelay = record.Delay;
    m_nMarkers = record.MarkerCount;
    m_fMarkerWait = record.MarkerWait;
    m_fMarkerMove = record.MarkerTime;
}

// Passes on as many markers as the record's clamped count: a stored count of 0 still puts one in
// the preview. The preview's own marker count is set separately by the callers.
void CDlgKenBurnsEffect::PutMarkersInPreview(const KenBurnsEffectRecord& record) {
    for (int k = 0; k < MarkerCountOf(record); ++k) {
        RECT r = record.Markers[static_cast<size_t>(k)];
        r.left += m_nPreviewOffsetX;
        r.right += m_nPreviewOffsetX;
        m_wndPreview.SetMarkerRect(k, r);
    }
}

// Writes the fields and the preview's rectangles into the current record. Callers run
// UpdateData(TRUE) first, or the fields would lack what was just typed. Effect, pan kind and
// acceleration are left out because their handlers have stored them already.
void CDlgKenBurnsEffect::SaveCurrent() {
    KenBurnsEffectRecord& r = Current();
    r.Frame = m_wndPreview.GetImageRect();
    r.MarkerWait = m_fMarkerWait;
    r.Duration = m_fDuration;
    r.MarkerTime = m_fMarkerMove;
    r.Delay = m_fDelay;
    r.MarkerCount = std::clamp(m_nMarkers, 1, kMaxPanMarkers);
    m_wndPreview.SaveMarkerRects();
    for (int k = 0; k < m_wndPreview.GetMarkerCount(); ++k) {
        CRect marker = m_wndPreview.MarkerRect(k);
        // Undoes the shift of PutMarkersInPreview: a marker at 90 in the preview with offset 50 is
        // stored at 40. Without this, markers would drift right at each change of row. Markers
        // beyond the preview's count keep their old rectangles.
        marker.OffsetRect(-m_nPreviewOffsetX, 0);
        r.Markers[static_cast<size_t>(k)] = marker;
    }
}

LRESULT CDlgKenBurnsEffect::OnEffectRowChanged(WPARAM, LPARAM) {
    int row = m_list.GetSelectionMark();
    if (row < 0 || row >= kv::kKenBurnsRecords) {
        // The focused row is the fallback when the selection mark gives no usable row; if that
        // fails too, the current record stays.
        row = m_list.GetNextItem(-1, LVNI_FOCUSED);
    }
    if (row < 0 || row >= kv::kKenBurnsRecords) {
        return 0;
    }
    // A box that cannot be read stops the switch before anything is saved, so the old record stays
    // current.
    if (!UpdateData(TRUE)) {
        return 0;
    }
    // Must run while m_nCurrent still names the old row, or the old row's values would overwrite
    // the newly chosen record.
    SaveCurrent();
    m_list.SetItemText(m_nCurrent, 0, u" ");
    m_nCurrent = row;
    KenBurnsEffectRecord& r = Current();
    LoadBoxes(r);
    // Effect and marker count are set before the marker rectangles, and the marquee follows once
    // the pan kind is known. The repaint is asked for after the preview has the whole new record.
    m_wndPreview.SetEffect(r.Effect);
    m_wndPreview.SetMarkerCount(MarkerCountOf(r));
    PutMarkersInPreview(r);
    m_markerCount.SetCurSel(MarkerCountOf(r) - 1);
    ShowAcceleration(r);
    m_wndPreview.SetPanKind(r.PanKind);
    m_wndPreview.SetImageRect(r.Frame, FALSE);
    m_wndPreview.Invalidate();
    UpdateEffectControls(r.Effect);
    m_list.SetItemText(m_nCurrent, 0, u">");
    UpdateData(FALSE);
    return 0;
}

// Fills the caller's string list when the combo box of the effect column opens. It works from the
// records as they stand, so a choice made in one row at once affects what the others offer.
LRESULT CDlgKenBurnsEffect::OnEffectChoices(WPARAM column, LPARAM lParam) {
    auto* choices = reinterpret_cast<CStringList*>(lParam);
    if (column != 1 || !choices) {
        return 0;
    }
    // The row being edited is the one the click focused.
    const int row = m_list.GetNextItem(-1, LVNI_FOCUSED);
    choices->RemoveAll();
    for (const CString& name : EffectChoices(m_effects, row, m_bNoPicture != FALSE)) {
        choices->AddTail(name);
    }
    return 0;
}

LRESULT CDlgKenBurnsEffect::OnEffectCellEdited(WPARAM, LPARAM lParam) {
    auto* info = reinterpret_cast<NMLVDISPINFO*>(lParam);
    if (!info || info->item.iSubItem != 1 || info->item.iItem < 0 ||
        info->item.iItem >= kv::kKenBurnsRecords) {
        return 0;
    }
    if (!UpdateData(TRUE)) {
        return 0;
    }
    CString text = info->item.pszText ? CString(info->item.pszText) : CString();
    const int effect = EffectFromName(text);
    // Puts the standard spelling into the cell: "zoom IN " is effect 1 and becomes "Zoom in",
    // while an unknown word becomes "None". An empty cell also means effect 0, but its text is
    // left alone.
    if (text.Trim() != EffectName(effect) && !text.IsEmpty()) {
        m_list.SetItemText(info->item.iItem, 1, EffectName(effect));
    }
    m_nCurrent = info->item.iItem;
    KenBurnsEffectRecord& r = Current();
    // Stored before UpdateEffectControls runs, because the pan rules and AutomatedPan read the
    // effect from the record and not from an argument.
    r.Effect = effect;
    m_wndPreview.SetEffect(effect);
    UpdateEffectControls(effect);
    ShowAcceleration(r);
    LoadBoxes(r);
    if (AutomatedPan()) {
        // Record, field and, through UpdateData below, the box get the same duration, so a later
        // save does not bring back the old one.
        r.Duration = m_fDuration = PanDuration(MarkerCountOf(r), m_fMarkerWait, m_fMarkerMove);
    }
    UpdateData(FALSE);
    return 0;
}

void CDlgKenBurnsEffect::Enable(int id, bool on) {
    if (CWnd* control = GetDlgItem(id)) {
        control->EnableWindow(on ? TRUE : FALSE);
    }
}

// Sets the boxes by effect, then the pan rules on top. The order matters: UpdatePanControls
// changes the same boxes and the instruction when the current record is a pan.
void CDlgKenBurnsEffect::UpdateEffectControls(int effect) {
    const EffectControlStates s = ControlStatesFor(effect);
    Enable(IDC_KB_DURATION, s.duration);
    Enable(IDC_KB_DELAY, s.delay);
    Enable(IDC_KB_MARKERS, s.markers);
    Enable(IDC_KB_TITLE, s.title);
    Enable(IDC_KB_MARKER_WAIT, s.wait);
    Enable(IDC_KB_MARKER_MOVE, s.move);
    Enable(IDC_KB_CLICK_STARTS, s.click);
    SetDlgItemText(IDC_KB_INSTRUCTION, InstructionFor(effect));
    if (m_bNoPicture) {
        const std::array<CString, 3> lines = CardTexts(effect);
        m_strCardText1 = lines[0];
        m_strCardText2 = lines[1];
        m_strCardText3 = lines[2];
        // The card's words depend on the effect, so a new bitmap is drawn and handed to the
        // preview, which replaces the previous card.
        MakeCardImage(true);
    }
    UpdatePanControls();
}

void CDlgKenBurnsEffect::ShowAcceleration(const KenBurnsEffectRecord& record) {
    m_acceleration.SetCurSel(record.Acceleration);
}

// Tells whether the duration is a derived value. It looks at the current record, so m_nCurrent and
// the record's effect must be up to date before the call.
bool CDlgKenBurnsEffect::AutomatedPan() const {
    const KenBurnsEffectRecord& r = m_effects[static_cast<size_t>(m_nCurrent)];
    return r.Effect == kv::kKbPan && r.PanKind == 2;
}

void CDlgKenBurnsEffect::UpdatePanControls() {
    const KenBurnsEffectRecord& r = Current();
    const bool pan = r.Effect == kv::kKbPan;
    for (int id : {IDC_KB_PAN_DRAG, IDC_KB_PAN_SCROLLBARS, IDC_KB_PAN_AUTOMATED}) {
        Enable(id, pan);
    }
    // For other effects the boxes keep the state that UpdateEffectControls gave them.
    if (!pan) {
        return;
    }
    // Relies on the three radio ids being consecutive in the order drag, scroll bars, automated. A
    // pan kind outside 0 to 2 is shown as the nearest valid button, while the record keeps its
    // value.
    CheckRadioButton(IDC_KB_PAN_DRAG, IDC_KB_PAN_AUTOMATED, IDC_KB_PAN_DRAG + std::clamp(r.PanKind, 0, 2));
    const EffectControlStates s = ApplyPanMode(ControlStatesFor(r.Effect), r.Effect, r.PanKind);
    Enable(IDC_KB_MARKERS, s.markers);
    Enable(IDC_KB_MARKER_WAIT, s.wait);
    Enable(IDC_KB_MARKER_MOVE, s.move);
    Enable(IDC_KB_DURATION, s.duration);
    Enable(IDC_KB_DELAY, s.delay);
    Enable(IDC_KB_CLICK_STARTS, s.click);
    SetDlgItemText(IDC_KB_INSTRUCTION, r.PanKind == 2 ? kPanAutomatedInstruction : kPanManualInstruction);
}

// Record first, then preview, then controls: UpdatePanControls takes the mode from the record.
void CDlgKenBurnsEffect::SetPanMode(int mode) {
    Current().PanKind = mode;
    m_wndPreview.SetPanKind(mode);
    UpdatePanControls();
}

void CDlgKenBurnsEffect::OnMarkerCountChanged() {
    // Reads the marker times before the duration is worked out from them; it also keeps other
    // typed values, which UpdateData(FALSE) below would otherwise overwrite.
    if (!UpdateData(TRUE)) {
        return;
    }
    // The combo index is one less than the count: index 4 means 5 markers. With no selection the
    // index is -1, which gives 0 and is raised to 1.
    const int n = std::clamp(m_markerCount.GetCurSel() + 1, 1, kMaxPanMarkers);
    Current().MarkerCount = n;
    m_nMarkers = n;
    m_wndPreview.SetMarkerCount(n);
    if (AutomatedPan()) {
        Current().Duration = m_fDuration = PanDuration(n, m_fMarkerWait, m_fMarkerMove);
    }
    m_markerCount.SetCurSel(n - 1);
    UpdateData(FALSE);
    m_wndPreview.Invalidate();
}

// Updates the duration field and its box; the record receives the value with the next SaveCurrent.
// For effects other than an automated pan the duration belongs to the user and is left alone.
void CDlgKenBurnsEffect::OnMarkerTimeChanged() {
    if (!AutomatedPan() || !UpdateData(TRUE)) {
        return;
    }
    m_fDuration = PanDuration(std::clamp(m_nMarkers, 1, kMaxPanMarkers), m_fMarkerWait, m_fMarkerMove);
    UpdateData(FALSE);
}

void CDlgKenBurnsEffect::OnClickStartsChanged() {
    // A start by mouse click disables the delay box, and clearing the check enables it again. The
    // delay value itself is kept.
    Enable(IDC_KB_DELAY, IsDlgButtonChecked(IDC_KB_CLICK_STARTS) == 0);
}

void CDlgKenBurnsEffect::OnAccelerationChanged() {
    const int selection = m_acceleration.GetCurSel();
    // With nothing selected the index is -1, which must not reach the record as an acceleration.
    if (selection >= 0) {
        Current().Acceleration = selection;
    }
}

void CDlgKenBurnsEffect::OnPlayInSequence() {
    m_bPlayInSequence = IsDlgButtonChecked(IDC_KB_IN_SEQUENCE) != 0;
}

// Sets the same flag as OnPlayInSequence, read from the other button of the pair: "together"
// checked means not in sequence.
void CDlgKenBurnsEffect::OnPlayTogether() {
    m_bPlayInSequence = IsDlgButtonChecked(IDC_KB_TOGETHER) == 0;
}

void CDlgKenBurnsEffect::OnSettingsHelp() {
    ShowHelp(kSettingsHelp);
}
void CDlgKenBurnsEffect::OnOptionsHelp() {
    ShowHelp(kOptionsHelp);
}
void CDlgKenBurnsEffect::OnPanningHelp() {
    ShowHelp(kPanningHelp);
}

void CDlgKenBurnsEffect::OnOK() {
    // A box that cannot be read keeps the dialog open, with nothing saved.
    if (!UpdateData(TRUE)) {
        return;
    }
    // Edits to the row on show are still in the boxes and the preview, since the other saves
    // happen on a change of row. They must reach the record before the base class closes the
    // dialog.
    SaveCurrent();
    CDialog::OnOK();
}
