/*
 * Edits a part-identification question: a picture with up to kTargets boxes, how many of them must
 * be matched, a highlight colour and the feedbacks. Target boxes exist in the picture control,
 * which the user drags in, in m_targets and in the owner object; Validate and ExchangeData carry
 * them from the control to the other two. Boxes are read after SyncTargetRects, so that scrolling
 * does not shift them. The bitmap belongs to m_picture, and the control only shows the same
 * handle. Handlers pass changes to the owner at once when there is one.
 */
#include "qeditors/PartsIdentificationWindow.h"

#include "document/KestrovaDoc.h"
#include "objects/ComponentScreen.h"
#include "objects/pictures/PictureCopies.h"
#include "platform/gfx/CDC.h"
#include "platform/image/CxImage.h"
#include "platform/ui/controls/ToolTip.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"
#include "qeditors/PanelDrawing.h"
#include "qeditors/PartTargetScale.h"
#include "qeditors/PreviewShapes.h"
#include "qeditors/QuestionPanels.h"

#include <algorithm>

using namespace kv::qeditors;

namespace {
// Pairs of a shown name and its patterns, parted by bars; the double bar ends the list.
constexpr const char16_t* kPartsPictureFilter =
    u"Picture Files (*.bmp,*.gif,*.jpg,*.jpeg,*.png,*.wmf)|*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.wmf|All Files (*.*)|*.*||";
constexpr const char16_t* kPartsWarning =
    u"Warning!  Accessibility functionality cannot be used with this type of question.";
// A static array that is not const, because the tooltip structure takes a writable pointer and
// reads the text after the handler has returned.
char16_t g_partsReduceTip[] = u"If not reduced, large images will display with scroll bars";

// The number a combo item begins with (0 for none), as text to integer reads it.
int PartsNumber(const CString& text) {
    int value = 0;
    // Stops at the first character that is no digit, so "All" gives 0 and "12" goes 1, then 12.
    // The limit ends the loop after four digits at the latest, so a long number cannot overflow.
    for (const char16_t* c = text.GetString(); *c >= u'0' && *c <= u'9' && value < 1000; ++c) {
        value = value * 10 + (*c - u'0');
    }
    return value;
}

bool PartsAccessibilityOn() {
    // Without a course, accessibility counts as off.
    CKestrovaDoc* course = PanelCourse();
    return course && course->Accessibility;
}
} // namespace

IMPLEMENT_DYNAMIC(CPartsIdentificationWindow, CQuestionPanel)

BEGIN_MESSAGE_MAP(CPartsIdentificationWindow, CQuestionPanel)
ON_BN_CLICKED(parts::IDC_BROWSE, &CPartsIdentificationWindow::OnBrowseImage)
ON_CBN_SELCHANGE(parts::IDC_TARGETS, &CPartsIdentificationWindow::OnTargetCountChanged)
ON_CBN_SELCHANGE(parts::IDC_TO_MATCH, &CPartsIdentificationWindow::OnTargetsToMatchChanged)
ON_BN_CLICKED(parts::IDC_REDUCE_TO_FIT, &CPartsIdentificationWindow::OnReduceToFit)
ON_BN_CLICKED(parts::IDC_HIGHLIGHT, &CPartsIdentificationWindow::OnHighlightColourChanged)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CPartsIdentificationWindow::OnPartsToolTip)
END_MESSAGE_MAP()

CPartsIdentificationWindow::CPartsIdentificationWindow(CWnd* parent)
    : CQuestionPanel(parts::IDD_PARTS_IDENTIFICATION, parent, parts::IDC_CORRECT_AUDIO,
                     IDC_NON_ASSESSABLE_HELP) {
    for (int i = 0; i < kTargets; ++i) {
        // Starting boxes of 80 by 80 pixels in a row: the first spans 10 to 90, the second 90 to
        // 170. They remain for targets the owner has no stored box for.
        m_targets[i] = RECT{10 + 80 * i, 10, 90 + 80 * i, 90};
    }
}

CPartsIdentificationWindow::~CPartsIdentificationWindow() {
    // The control holds the same handle as m_picture, so it lets go of it before its window is
    // destroyed and m_picture remains the one owner.
    m_pictureWnd.m_hBitmap = nullptr;
    if (IsWindow(m_hWnd)) {
        DestroyWindow();
    }
}

std::vector<CRichEditCtrlEx*> CPartsIdentificationWindow::RichEdits() {
    return {&m_question, &m_correctFeedback, &m_wrongFeedback};
}

// UpdateData(TRUE) overwrites m_strImageFile and m_bReduceToFit from the dialog. A new value in
// either member must reach its control before the next such call, or it is lost.
void CPartsIdentificationWindow::DoDataExchange(CDataExchange* pDX) {
    CQuestionPanel::DoDataExchange(pDX);
    DDX_Control(pDX, parts::IDC_QUESTION, m_question);
    DDX_Control(pDX, IDC_CORRECT_FEEDBACK, m_correctFeedback);
    DDX_Control(pDX, IDC_WRONG_FEEDBACK, m_wrongFeedback);
    DDX_Control(pDX, parts::IDC_TARGETS, m_targetsCombo);
    DDX_Control(pDX, parts::IDC_TO_MATCH, m_toMatchCombo);
    DDX_Control(pDX, parts::IDC_HIGHLIGHT, m_highlight);
    DDX_Text(pDX, parts::IDC_IMAGE_PATH, m_strImageFile);
    DDX_Check(pDX, parts::IDC_REDUCE_TO_FIT, m_bReduceToFit);
}

BOOL CPartsIdentificationWindow::OnInitDialog() {
    InitTitle(u"Parts Identification Question");
    if (CWnd* warning = GetDlgItem(parts::IDC_WARNING)) {
        warning->SetWindowText(kPartsWarning);
        if (CWnd* title = GetDlgItem(IDC_TITLE)) {
            warning->SetFont(title->GetFont(), FALSE);
        }
        warning->ShowWindow(SW_HIDE);
    }
    // "All" takes index 0 in this list only, so a number n stands at index n here and at n - 1 in
    // the targets list.
    m_toMatchCombo.AddString(u"All");
    for (int i = 1; i <= kTargets; ++i) {
        m_targetsCombo.AddString(CString::Formatted(u"%d", i));
        m_toMatchCombo.AddString(CString::Formatted(u"%d", i));
    }
    m_targetsCombo.SetCurSel(0);
    m_toMatchCombo.SetCurSel(0);
    m_pictureWnd.m_bReduceToFit = m_bReduceToFit;
    m_highlight.SetColumnsNumber(10);
    m_highlight.EnableOtherButton(u"More");
    // A colour value of 0 shows as green on the button; m_crHighlight itself stays as it is.
    m_highlight.SetColor(m_crHighlight ? m_crHighlight : RGB(0, 255, 0));
    m_highlight.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);

    // The picture control stands at the marker's top left; the marker keeps the control's size
    // as the preview's picture frame.
    m_area = PanelControlRect(*this, parts::IDC_PICTURE);
    // Only the place comes from the template. The size is fixed in pixels because target boxes are
    // kept in the control's pixels, which must not vary with the dialog font.
    m_area = CRect(m_area.left, m_area.top, m_area.left + parts::kPictureWidth,
                   m_area.top + parts::kPictureHeight);
    if (CWnd* marker = GetDlgItem(parts::IDC_PICTURE)) {
        marker->MoveWindow(m_area.left, m_area.top, m_area.Width(), m_area.Height(), FALSE);
    }
    // The control takes the marker's number, so the marker is looked up and moved first, while
    // that number is still its own.
    m_pictureWnd.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, m_area, this,
                        parts::IDC_PICTURE);
    // A picture file or target boxes set before the window existed are shown now, as the picture
    // control could not take them earlier.
    if (!m_strImageFile.IsEmpty()) {
        ShowPictureFile(m_strImageFile);
        UpdateData(FALSE);
    }
    m_pictureWnd.m_nLabels = m_nTargetCount;
    m_targetsCombo.SetCurSel(std::clamp(m_nTargetCount, 1, kTargets) - 1);
    SelectToMatch();
    for (int i = 0; i < m_nTargetCount && i < kTargets; ++i) {
        m_pictureWnd.SetLabelRect(i, m_targets[i]);
    }
    PrepareRichEdits(RichEdits());
    InitHelpButtons();
    InitNonAssessable();
    InitSoundBlocks();
    return FinishInit(false);
}

// ---- picture ----

HBITMAP CPartsIdentificationWindow::LoadPictureFileBitmap(const CString& path) {
    // Returns a new bitmap that the caller must own, or null when the file cannot be loaded.
    CxImage picture;
    if (!kv::LoadPictureFile(picture, path)) {
        return nullptr;
    }
    return picture.MakeBitmap();
}

void CPartsIdentificationWindow::ShowPictureFile(const CString& path) {
    // A file that fails to load leaves the present picture in place.
    if (HBITMAP bitmap = LoadPictureFileBitmap(path)) {
        SetImageBitmap(bitmap);
    }
}

// Takes over the bitmap in every case: without a picture control it is deleted at once, otherwise
// m_picture keeps it. Null removes the picture.
void CPartsIdentificationWindow::SetImageBitmap(HBITMAP bitmap) {
    if (!IsWindow(m_pictureWnd.m_hWnd)) {
        if (bitmap) {
            ::DeleteObject(kv::gdi::ToObj(bitmap));
        }
        return;
    }
    m_pictureWnd.m_bReduceToFit = m_bReduceToFit;
    // The old bitmap is detached rather than deleted here, because the control still shows it. It
    // is deleted only after SetBitmap has given the control the new handle.
    const HGDIOBJ previous = m_picture.Detach();
    if (bitmap) {
        m_picture.Attach(kv::gdi::ToObj(bitmap));
    }
    m_pictureWnd.SetBitmap(bitmap);
    if (previous) {
        ::DeleteObject(previous);
    }
    // The control works out the picture's size in SetBitmap, so it can be read only afterwards.
    m_nPictureWidth = m_pictureWnd.m_sizePicture.cx;
    m_nPictureHeight = m_pictureWnd.m_sizePicture.cy;
    m_pictureWnd.Invalidate();
    m_pictureWnd.UpdateWindow();
}

// Sets the panel's flag, the control's flag and the check box together. Checking the box from code
// sends no click, so OnReduceToFit does not run and the owner is not called back.
void CPartsIdentificationWindow::SetReduceToFit(BOOL on) {
    m_bReduceToFit = on;
    m_pictureWnd.m_bReduceToFit = on;
    if (IsWindow(m_hWnd)) {
        CheckDlgButton(parts::IDC_REDUCE_TO_FIT, on ? BST_CHECKED : BST_UNCHECKED);
    }
}

// Null when there is no owner, the owner has no page or the page has no picture area; callers then
// use the picture's own size.
const CRect* CPartsIdentificationWindow::PictureArea() const {
    kv::ComponentScreen* screen = m_pOwner ? m_pOwner->GetPage() : nullptr;
    const CComponentBase* area = screen ? screen->FindComposeImage(parts::kPictureAreaPart) : nullptr;
    return area ? &area->GetRect() : nullptr;
}

int CPartsIdentificationWindow::GetImageWidth() {
    const CRect* area = PictureArea();
    return area ? m_pictureWnd.GetFittedWidth(area->left, area->top, area->right, area->bottom)
                : m_pictureWnd.m_sizePicture.cx;
}

int CPartsIdentificationWindow::GetImageHeight() {
    const CRect* area = PictureArea();
    return area ? m_pictureWnd.GetFittedHeight(area->left, area->top, area->right, area->bottom)
                : m_pictureWnd.m_sizePicture.cy;
}

// ---- targets ----

// The boxes as stored and published: unscrolled and on the picture, whether or not the control
// has been painted since they were set.
void CPartsIdentificationWindow::SyncTargetRects() {
    m_pictureWnd.ApplyScrollOffset();
    m_pictureWnd.KeepLabelsOnPicture();
}

// Gives the box in published coordinates, unlike GetTargetRectFromControl, which gives the
// control's own. An index out of range leaves the result untouched.
void CPartsIdentificationWindow::GetTargetRect(RECT& out, int index) {
    if (index < 0 || index >= kTargets) {
        return;
    }
    SyncTargetRects();
    const CRect* area = PictureArea();
    PublishedPicture picture;
    picture.reduceToFit = m_bReduceToFit != FALSE;
    picture.hasArea = area != nullptr;
    if (area) {
        picture.fittedWidth = m_pictureWnd.GetFittedWidth(area->left, area->top, area->right, area->bottom);
        picture.fittedHeight = m_pictureWnd.GetFittedHeight(area->left, area->top, area->right, area->bottom);
    }
    picture.width = m_pictureWnd.m_sizePicture.cx;
    picture.height = m_pictureWnd.m_sizePicture.cy;
    // A picture narrower than the control is centred, and boxes are measured from the control's
    // edge. With the picture starting at 200 and no scaling, a box at 250 is published at 50.
    picture.offset = m_pictureWnd.m_rcPicture.left;
    out = PublishedTargetRect(*m_pictureWnd.GetLabelRect(index), picture);
}

// Keeps the panel's copy and the control's box alike. Before the picture control exists the call
// does nothing, not even to the copy.
void CPartsIdentificationWindow::SetTargetRect(const RECT& rect, int index) {
    if (index < 0 || index >= kTargets || !IsWindow(m_pictureWnd.m_hWnd)) {
        return;
    }
    m_targets[index] = rect;
    m_pictureWnd.SetLabelRect(index, rect);
    m_pictureWnd.Invalidate();
}

void CPartsIdentificationWindow::GetTargetRectFromControl(RECT& out, int index) {
    if (index >= 0 && index < kTargets) {
        out = *m_pictureWnd.GetLabelRect(index);
        // Reading also refreshes the panel's copy, so m_targets follows what the user dragged.
        m_targets[index] = out;
    }
}

// Reads the selected list item rather than the combo's edit field, because the field still holds
// the old text while a selection change is being handled. With no window or no selection, the last
// known count stands.
int CPartsIdentificationWindow::SelectedTargetCount() {
    const int selected = IsWindow(m_targetsCombo.m_hWnd) ? m_targetsCombo.GetCurSel() : CB_ERR;
    if (selected == CB_ERR) {
        return m_nTargetCount;
    }
    CString text;
    m_targetsCombo.GetLBText(selected, text);
    return std::clamp(PartsNumber(text), 1, kTargets);
}

void CPartsIdentificationWindow::SetTargetCount(int count) {
    m_nTargetCount = std::clamp(count, 1, kTargets);
    if (IsWindow(m_targetsCombo.m_hWnd)) {
        // SelectString matches beginnings of items, searching from the top with -1. The numbers
        // rise, so a number is met before a longer one that starts with it.
        m_targetsCombo.SelectString(-1, CString::Formatted(u"%d", m_nTargetCount));
    }
    m_pictureWnd.m_nLabels = m_nTargetCount;
    if (IsWindow(m_pictureWnd.m_hWnd)) {
        m_pictureWnd.Invalidate();
    }
}

// Shows "All" when the number to match equals the target count, otherwise the number: 3 of 3 reads
// "All", 2 of 3 reads "2". The search ignores case, so "all" finds the item.
void CPartsIdentificationWindow::SelectToMatch() {
    if (!IsWindow(m_toMatchCombo.m_hWnd)) {
        return;
    }
    if (m_nTargetsToMatch == m_nTargetCount) {
        m_toMatchCombo.SelectString(-1, u"all");
    } else {
        m_toMatchCombo.SelectString(-1, CString::Formatted(u"%d", m_nTargetsToMatch));
    }
    m_toMatchCombo.GetWindowText(m_strToMatchText);
}

// The count must be set before this, because SelectToMatch compares the two to choose between
// "All" and a number.
void CPartsIdentificationWindow::SetTargetsToMatch(int count) {
    m_nTargetsToMatch = count;
    SelectToMatch();
}

void CPartsIdentificationWindow::SetHighlightColour(COLORREF colour) {
    m_crHighlight = colour;
    if (IsWindow(m_highlight.m_hWnd)) {
        m_highlight.SetColor(colour);
        m_highlight.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

// ---- validation ----

void CPartsIdentificationWindow::Validate() {
    if (CWnd* warning = GetDlgItem(parts::IDC_WARNING)) {
        warning->ShowWindow(PartsAccessibilityOn() ? SW_SHOW : SW_HIDE);
    }
    // A path of blanks alone counts as no picture, and the question is then incomplete.
    m_strImageFile.TrimRight();
    if (m_strImageFile.IsEmpty()) {
        SetStatus(false);
        return;
    }
    SetStatus(true);
    // The count comes from the combo again, so the loop below covers exactly the targets now
    // chosen. Their boxes go to the panel's copies and to the owner, which makes validation a
    // point where dragged boxes are saved.
    m_nTargetCount = SelectedTargetCount();
    SyncTargetRects();
    auto* owner = dynamic_cast<CComponentPartIdentification*>(m_pOwner);
    for (int i = 0; i < m_nTargetCount; ++i) {
        const RECT box = *m_pictureWnd.GetLabelRect(i);
        m_targets[i] = box;
        if (owner) {
            owner->SetTargetRect(box.left, box.top, box.right, box.bottom, i);
        }
        SetTargetRect(box, i);
    }
}

void CPartsIdentificationWindow::UpdateControls() {
    if (!IsWindow(m_hWnd)) {
        return;
    }
    // Writes the path into its field before Report, so that a later UpdateData(TRUE) reads back
    // the same path.
    SetDlgItemText(parts::IDC_IMAGE_PATH, m_strImageFile);
    ShowFeedbackSounds(false);
    Report();
}

// ---- handlers ----

void CPartsIdentificationWindow::OnBrowseImage() {
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kPartsPictureFilter, this,
                    0, TRUE);
    if (dlg.DoModal() != IDOK) {
        return;
    }
    m_strImageFile = dlg.GetPathName();
    SetDlgItemText(parts::IDC_IMAGE_PATH, m_strImageFile);
    // The owner loads the picture and hands it back; without one the panel loads it itself.
    if (auto* owner = dynamic_cast<CComponentPartIdentification*>(m_pOwner)) {
        owner->SetImageFile(m_strImageFile);
    } else {
        ShowPictureFile(m_strImageFile);
    }
    Report();
}

void CPartsIdentificationWindow::OnTargetCountChanged() {
    // Selections made while the dialog is being set up must not reach the owner.
    if (!m_bInitialised) {
        return;
    }
    const int count = SelectedTargetCount();
    auto* owner = dynamic_cast<CComponentPartIdentification*>(m_pOwner);
    // Fewer targets than must be matched is impossible, so the number to match drops with the
    // count. With 4 to match, cutting the targets to 3 makes it 3, shown as "All".
    if (m_nTargetsToMatch > count) {
        m_nTargetsToMatch = count;
        m_toMatchCombo.SelectString(-1, u"all");
        m_toMatchCombo.GetWindowText(m_strToMatchText);
        if (owner) {
            owner->SetTargetsToMatch(count);
        }
    }
    m_pictureWnd.m_nLabels = count;
    m_pictureWnd.Invalidate();
    UpdateData(TRUE);
    m_nTargetCount = count;
    if (owner) {
        owner->SetTargetCount(count);
    }
}

void CPartsIdentificationWindow::OnTargetsToMatchChanged() {
    if (m_bInitialised) {
        UpdateData(TRUE);
        const int selected = m_toMatchCombo.GetCurSel();
        if (selected != CB_ERR) {
            CString text;
            m_toMatchCombo.GetLBText(selected, text);
            int value = text.CompareNoCase(u"all") == 0 ? m_nTargetCount : PartsNumber(text);
            // The list offers numbers up to kTargets whatever the count is. Choosing 5 with 3
            // targets gives 3, and SelectToMatch then turns the shown text into "All".
            value = std::min(value, m_nTargetCount);
            m_nTargetsToMatch = value;
            if (auto* owner = dynamic_cast<CComponentPartIdentification*>(m_pOwner)) {
                owner->SetTargetsToMatch(value);
            }
            SelectToMatch();
        }
    }
    Report();
}

void CPartsIdentificationWindow::OnReduceToFit() {
    const BOOL on = IsDlgButtonChecked(parts::IDC_REDUCE_TO_FIT) == BST_CHECKED ? TRUE : FALSE;
    // The flags follow the box at any time, but the owner hears of it only once the dialog is
    // initialised.
    m_bReduceToFit = on;
    m_pictureWnd.m_bReduceToFit = on;
    if (m_bInitialised) {
        if (auto* owner = dynamic_cast<CComponentPartIdentification*>(m_pOwner)) {
            owner->SetReduceToFit(on);
        }
    }
}

void CPartsIdentificationWindow::OnHighlightColourChanged() {
    UpdateData(TRUE);
    // The colour lives in the button and has no entry in DoDataExchange, so it is fetched from
    // there.
    m_crHighlight = m_highlight.GetColor();
    if (auto* owner = dynamic_cast<CComponentPartIdentification*>(m_pOwner)) {
        owner->SetHighlightColour(m_crHighlight);
    }
    Report();
}

BOOL CPartsIdentificationWindow::OnPartsToolTip(UINT, NMHDR* pNMHDR, LRESULT* pResult) {
    auto* tip = reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR);
    const UINT_PTR from = pNMHDR->idFrom;
    // With TTF_IDISHWND the sender's field holds a window handle instead of a control number and
    // has to be translated first.
    const int id =
        (tip->uFlags & TTF_IDISHWND) ? ::GetDlgCtrlID(reinterpret_cast<HWND>(from)) : static_cast<int>(from);
    if (id != parts::IDC_REDUCE_TO_FIT) {
        // FALSE leaves the tips of the other controls to further handlers.
        return FALSE;
    }
    tip->lpszText = g_partsReduceTip;
    tip->hinst = nullptr;
    *pResult = 0;
    return TRUE;
}

// ---- the object's exchange ----

void CPartsIdentificationWindow::ExchangeData(BOOL toOwner) {
    auto* owner = dynamic_cast<CComponentPartIdentification*>(m_pOwner);
    if (!owner || !IsWindow(m_hWnd)) {
        return;
    }
    if (toOwner) {
        // Brings the boxes to their unscrolled places before the loop below reads them from the
        // control.
        SyncTargetRects();
        UpdateData(TRUE);
        m_strImageFile.TrimRight();
        owner->SetQuestionText(TakeText(m_question));
        for (int i = 0; i < m_nTargetCount; ++i) {
            RECT box{};
            GetTargetRectFromControl(box, i);
            owner->SetTargetRect(box.left, box.top, box.right, box.bottom, i);
        }
        owner->SetReduceToFit(m_bReduceToFit);
        owner->SetCorrectFeedback(TakeText(m_correctFeedback));
        owner->SetWrongFeedback(TakeText(m_wrongFeedback));
        owner->SetTargetCount(m_nTargetCount);
        owner->SetTargetsToMatch(m_nTargetsToMatch);
        owner->SetHighlightColour(m_crHighlight);
        // Setting the file makes the owner load the picture and hand it back, so an unchanged path
        // is not set again.
        if (owner->GetImageFile() != m_strImageFile) {
            owner->SetImageFile(m_strImageFile);
        }
        TakeSharedValues(*owner);
        return;
    }
    LoadText(m_question, owner->GetQuestionText());
    // Comes before the picture, because SetImageBitmap passes this flag on to the control ahead of
    // the bitmap.
    SetReduceToFit(owner->GetReduceToFit());
    if (!owner->GetImageFile().IsEmpty()) {
        ShowPictureFile(owner->GetImageFile());
    }
    LoadText(m_correctFeedback, owner->GetCorrectFeedback());
    LoadText(m_wrongFeedback, owner->GetWrongFeedback());
    // Precedes the number to match, which is compared with the count, and the loop over the stored
    // boxes, which runs up to it.
    SetTargetCount(owner->GetTargetCount());
    // A stored 0 means all targets.
    SetTargetsToMatch(owner->GetTargetsToMatch() > 0 ? owner->GetTargetsToMatch() : m_nTargetCount);
    SetHighlightColour(owner->GetHighlightColour());
    // Must be set before UpdateData(FALSE), which writes this member into the path field.
    m_strImageFile = owner->GetImageFile();
    for (int i = 0; i < m_nTargetCount; ++i) {
        const RECT& stored = owner->GetStoredTargetRect(i);
        // A question never placed keeps the panel's boxes.
        if (stored.right > stored.left && stored.bottom > stored.top) {
            SetTargetRect(stored, i);
        }
    }
    PutSharedValues(*owner);
    UpdateData(FALSE);
    UpdateControls();
}

// ---- preview ----

void CPartsIdentificationWindow::DrawTargets(CDC& dc, const CRect& frame) {
    // The targets are outlined with a cross-hatched geometric pen five units wide, as the preview
    // draws them itself.
    LOGBRUSH hatch;
    hatch.lbStyle = BS_HATCHED;
    hatch.lbColor = RGB(0, 0, 0);
    hatch.lbHatch = HS_DIAGCROSS;
    CPen pen(PS_GEOMETRIC | PS_SOLID, 5, &hatch);
    CPen* old = dc.SelectObject(&pen);
    for (int i = 0; i < m_nTargetCount && i < kTargets; ++i) {
        CRect box(*m_pictureWnd.GetLabelRect(i));
        // The control's boxes count from its own corner, so they are moved to where the frame
        // stands on the panel.
        box.OffsetRect(frame.left, frame.top);
        if (box.left >= frame.right || box.top >= frame.bottom) {
            continue;
        }
        // Lines stop at the frame. In a frame 750 wide, a box from 700 to 800 gets a top line from
        // 700 to 750 and no right side, since that side lies outside.
        const int right = std::min(box.right, frame.right);
        const int bottom = std::min(box.bottom, frame.bottom);
        dc.MoveTo(box.left, box.top);
        dc.LineTo(right, box.top);
        dc.MoveTo(box.left, box.top);
        dc.LineTo(box.left, bottom);
        if (box.right < frame.right) {
            dc.MoveTo(box.right, box.top);
            dc.LineTo(box.right, bottom);
        }
        if (box.bottom < frame.bottom) {
            dc.MoveTo(box.left, box.bottom);
            dc.LineTo(right, box.bottom);
        }
    }
    // The pen is a local object and must be out of the device context before it is destroyed.
    dc.SelectObject(old);
}

// Paints the panel into another device context from its members and controls. Later items cover
// earlier ones, so the picture comes after its white ground and the targets after the picture.
void CPartsIdentificationWindow::RenderPreview(CDC* dc, const RECT& rect) {
    if (!dc || !IsWindow(m_hWnd)) {
        return;
    }
    PreviewPainter p(*this, *dc, rect);
    p.Title(IDC_TITLE);
    if (PartsAccessibilityOn()) {
        CFont* title = GetDlgItem(IDC_TITLE) ? GetDlgItem(IDC_TITLE)->GetFont() : nullptr;
        CFont* oldFont = title ? dc->SelectObject(title) : nullptr;
        CRect r = PanelControlRect(*this, parts::IDC_WARNING);
        const int oldMode = dc->SetBkMode(TRANSPARENT);
        dc->DrawText(GetDlgItemText(parts::IDC_WARNING), &r, 0);
        dc->SetBkMode(oldMode);
        if (oldFont) {
            dc->SelectObject(oldFont);
        }
    }
    p.CheckBox(IDC_NON_ASSESSABLE, 200);
    p.StatusBox(IDC_STATUS);
    p.MultiLineEdit(m_question);
    PreviewInsetText(*dc, PanelControlRect(*this, parts::IDC_IMAGE_PATH), m_strImageFile);
    PreviewComboBox(*dc, *this, parts::IDC_TARGETS);
    PreviewComboBox(*dc, *this, parts::IDC_TO_MATCH);
    p.PushButton(parts::IDC_BROWSE);
    PreviewColourButton(*dc, *this, parts::IDC_HIGHLIGHT, m_highlight.GetColor());
    p.MultiLineEdit(m_correctFeedback);
    p.MultiLineEdit(m_wrongFeedback);
    p.CheckBox(parts::IDC_REDUCE_TO_FIT, 350);

    // The picture is drawn from its top left corner, so the boxes must be in unscrolled
    // coordinates to fall on the right parts of it.
    m_pictureWnd.ApplyScrollOffset();
    const CRect frame = m_area;
    CRect outline = frame;
    outline.InflateRect(1, 1);
    dc->Rectangle(&outline);
    CRect area = frame;
    area.OffsetRect(2, 0);
    dc->FillSolidRect(&area, RGB(255, 255, 255));
    if (m_picture.m_hObject) {
        BITMAP bm{};
        m_picture.GetBitmap(&bm);
        // A narrower picture is centred: 350 pixels in an area of 750 start 200 from its left
        // edge. A wider one starts at the edge and is cropped, as the copy is made without
        // scaling.
        const int x = bm.bmWidth >= area.Width() ? area.left : area.left + (area.Width() - bm.bmWidth) / 2;
        CDC memory;
        memory.CreateCompatibleDC(dc);
        CBitmap* old = memory.SelectObject(&m_picture);
        dc->BitBlt(x, area.top, std::min<int>(bm.bmWidth, area.Width()),
                   std::min<int>(bm.bmHeight, area.Height()), &memory, 0, 0, SRCCOPY);
        // Frees m_picture from the memory context, since a bitmap can be selected into only one
        // context at a time.
        memory.SelectObject(old);
    }
    DrawTargets(*dc, frame);

    PreviewHelpButtons(p);
    PreviewFeedbackSounds(p);
    p.Labels({IDC_STATUS_LABEL, IDC_QUESTION_LABEL, parts::IDC_TARGETS_LABEL, parts::IDC_HIGHLIGHT_LABEL,
              parts::IDC_TO_MATCH_LABEL, parts::IDC_IMAGE_LABEL, parts::IDC_INSTRUCTION,
              IDC_CORRECT_FEEDBACK_LABEL, IDC_WRONG_FEEDBACK_LABEL});
}
