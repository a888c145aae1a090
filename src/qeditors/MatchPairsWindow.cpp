/*
 * Runs the panel on which an author edits five pairs of items, each side with a text and a
 * picture. ExchangeData moves values between the controls and the CComponentMatchPairs owner:
 * texts live in the rich edits, picture paths in two string arrays. Pictures are addressed by
 * slot, 0 to 4 left and 5 to 9 right; SlotPath finds the path and ShowSlot puts up a bitmap and
 * keeps its ownership. Adding or deleting a picture changes the path first, then hands everything
 * to the owner and reloads the slots. Validate takes fresh plain text from the boxes and judges it
 * together with the paths.
 */
#include "qeditors/MatchPairsWindow.h"

#include "platform/gfx/CDC.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"
#include "qeditors/ItemPictures.h"
#include "qeditors/PanelDrawing.h"
#include "qeditors/PreviewShapes.h"
#include "questions/quiz/QuestionText.h"

#include <cstring>

using namespace kv::qeditors;

namespace {
// Descriptions and patterns alternate between single bars, and the double bar ends the list. A new
// file type has to go into both the description and the pattern.
constexpr const char16_t* kPairsPictureFilter =
    u"Picture Files (*.bmp,*.gif,*.jpg,*.jpeg,*.png,*.wmf)|*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.wmf|All Files (*.*)|*.*||";

// Turns a button id into its slot by its position in the table, because the ids have gaps: "Del"
// id 1592 is slot 3. An id that is not in the table gives -1; the message map's range 1588 to 1599
// also covers 1591 and 1593, which have no slot.
int PairsSlotOf(const int (&ids)[pairs::kSlots], UINT id) {
    for (int i = 0; i < pairs::kSlots; ++i) {
        if (ids[i] == static_cast<int>(id)) {
            return i;
        }
    }
    return -1;
}
} // namespace

// The ranges in the map are plain numbers that have to follow MatchPairsIds.h: 1254 to 1263 are
// the five left and five right texts, 1527 to 1536 the "Add" buttons.
IMPLEMENT_DYNAMIC(CMatchPairsWindow, CQuestionPanel)

BEGIN_MESSAGE_MAP(CMatchPairsWindow, CQuestionPanel)
ON_CONTROL_RANGE(EN_KILLFOCUS, 1243, 1243, &CMatchPairsWindow::OnKillFocusText)
ON_CONTROL_RANGE(EN_KILLFOCUS, 1254, 1263, &CMatchPairsWindow::OnKillFocusText)
ON_CONTROL_RANGE(BN_CLICKED, 1527, 1536, &CMatchPairsWindow::OnAddPicture)
ON_CONTROL_RANGE(BN_CLICKED, 1588, 1599, &CMatchPairsWindow::OnDelPicture)
ON_BN_CLICKED(pairs::IDC_ZOOM, &CMatchPairsWindow::OnZoom)
ON_NOTIFY_RANGE(EN_SELCHANGE, 1254, 1263, &CMatchPairsWindow::OnSelChangeItem)
END_MESSAGE_MAP()

CMatchPairsWindow::CMatchPairsWindow(CWnd* parent)
    : CQuestionPanel(pairs::IDD_MATCH_PAIRS, parent, pairs::IDC_CORRECT_AUDIO, IDC_NON_ASSESSABLE_HELP) {
    // CreateBitmap takes one bit per pixel here, with rows padded to 16 bits. Six bytes a row
    // cover up to 48 pixels, so kItemPictureSide may not exceed 48 without a larger buffer. Set
    // bits are the white ones.
    unsigned char bits[kItemPictureSide * 6];
    std::memset(bits, 0xFF, sizeof(bits));
    m_blank.CreateBitmap(kItemPictureSide, kItemPictureSide, 1, 1, bits);
}

CMatchPairsWindow::~CMatchPairsWindow() {
    // The controls let go of their bitmaps first, since m_blank and m_bitmaps are declared after
    // m_pictures and so are destroyed before them.
    for (CImageStatic& picture : m_pictures) {
        picture.SetImage(nullptr);
    }
    // The window has to go here, while the member controls still exist; by the time the base
    // destructor runs they are already destroyed.
    if (IsWindow(m_hWnd)) {
        DestroyWindow();
    }
}

std::vector<CRichEditCtrlEx*> CMatchPairsWindow::RichEdits() {
    std::vector<CRichEditCtrlEx*> edits{&m_question, &m_correctFeedback, &m_wrongFeedback};
    // The items are appended through OptionEdits, so the order is question, two feedbacks, left
    // items, right items.
    for (CRichEditCtrlEx* item : OptionEdits()) {
        edits.push_back(item);
    }
    return edits;
}

// All left items come before the right ones, the same order as the picture slots.
std::vector<CRichEditCtrlEx*> CMatchPairsWindow::OptionEdits() {
    std::vector<CRichEditCtrlEx*> items;
    for (int i = 0; i < kPairs; ++i) {
        items.push_back(&m_left[i]);
    }
    for (int i = 0; i < kPairs; ++i) {
        items.push_back(&m_right[i]);
    }
    return items;
}

void CMatchPairsWindow::DoDataExchange(CDataExchange* pDX) {
    CQuestionPanel::DoDataExchange(pDX);
    DDX_Control(pDX, pairs::IDC_QUESTION, m_question);
    DDX_Control(pDX, IDC_CORRECT_FEEDBACK, m_correctFeedback);
    DDX_Control(pDX, IDC_WRONG_FEEDBACK, m_wrongFeedback);
    for (int i = 0; i < kPairs; ++i) {
        DDX_Control(pDX, pairs::kLeftTextIds[i], m_left[i]);
        DDX_Control(pDX, pairs::kRightTextIds[i], m_right[i]);
    }
    for (int i = 0; i < pairs::kSlots; ++i) {
        DDX_Control(pDX, pairs::kPictureIds[i], m_pictures[static_cast<size_t>(i)]);
    }
    // Zoom is the one value this override exchanges. Item texts and picture paths do not pass
    // through UpdateData; ExchangeData and Validate read the boxes themselves.
    DDX_Check(pDX, pairs::IDC_ZOOM, m_bZoom);
}

BOOL CMatchPairsWindow::OnInitDialog() {
    InitTitle(u"Match Pairs Question");
    CheckDlgButton(pairs::IDC_ZOOM, m_bZoom ? BST_CHECKED : BST_UNCHECKED);
    // A slot whose path is still empty receives the blank bitmap here.
    UpdatePictures();
    UpdateData(FALSE);
    // From here on OnKillFocusText reports; a focus change before this point is ignored.
    m_bInitialised = TRUE;
    PrepareRichEdits(RichEdits());
    InitHelpButtons();
    InitNonAssessable();
    InitSoundBlocks();
    return FinishInit(false);
}

void CMatchPairsWindow::SetQuestionFont(const CString& face, int pointSize) {
    CQuestionPanel::SetQuestionFont(face, pointSize);
    CHARFORMAT2 cf;
    // Bold is in the mask while dwEffects is 0, so bold is switched off in the items' default
    // format. The height is in twips, 20 to a point: 12 * 20 = 240. The pointSize argument reaches
    // only the base class.
    cf.dwMask = CFM_COLOR | CFM_BOLD | CFM_SIZE;
    cf.dwEffects = 0;
    cf.crTextColor = RGB(0, 0, 0);
    cf.yHeight = 12 * 20;
    // Without a face name CFM_FACE stays out of the mask, and the items keep the face they have.
    if (!face.IsEmpty()) {
        cf.dwMask |= CFM_FACE;
        const std::u16string f = face.GetString();
        std::copy_n(f.begin(), std::min<size_t>(f.size(), LF_FACESIZE - 1), cf.szFaceName);
    }
    for (CRichEditCtrlEx* item : OptionEdits()) {
        item->SetDefaultCharFormat(cf);
    }
}

// The question is complete when at least one pair is filled and no pair is half filled. A text on
// the left with a picture on the right makes a full pair, and a wholly empty pair does no harm; a
// second pair with only its left side filled makes the status false.
void CMatchPairsWindow::Validate() {
    for (int i = 0; i < kPairs; ++i) {
        // Before the controls exist the strings keep their last values. Trimming makes an item of
        // blanks count as empty.
        if (IsWindow(m_left[i].m_hWnd)) {
            m_strLeftTexts[i] = m_left[i].GetTextRange(0, m_left[i].GetTextLength());
            m_strLeftTexts[i].Trim();
        }
        if (IsWindow(m_right[i].m_hWnd)) {
            m_strRightTexts[i] = m_right[i].GetTextRange(0, m_right[i].GetTextLength());
            m_strRightTexts[i].Trim();
        }
    }
    bool any = false;
    bool paired = true;
    for (int i = 0; i < kPairs; ++i) {
        // A picture counts by its path, whether or not the file could be loaded.
        const bool left = !m_strLeftTexts[i].IsEmpty() || !m_strLeftImages[i].IsEmpty();
        const bool right = !m_strRightTexts[i].IsEmpty() || !m_strRightImages[i].IsEmpty();
        any = any || left || right;
        paired = paired && left == right;
    }
    SetStatus(any && paired);
}

void CMatchPairsWindow::UpdateControls() {
    if (!IsWindow(m_hWnd)) {
        return;
    }
    // There is no feedback per item here, hence the fixed false; the multiple-choice panel passes
    // its per-option flag to the same call.
    ShowFeedbackSounds(false);
    Report();
}

// Returns a reference, so the handlers write the new path through it. The slot must be 0 to 9:
// slot 7 is m_strRightImages[2].
CString& CMatchPairsWindow::SlotPath(int slot) {
    return slot < kPairs ? m_strLeftImages[slot] : m_strRightImages[slot - kPairs];
}

// Takes ownership of the bitmap; null stands for the blank one. The handle must be newly loaded
// and not the one the slot already holds, because the old bitmap is deleted before the new one is
// attached.
void CMatchPairsWindow::ShowSlot(int slot, HBITMAP bitmap) {
    CImageStatic& picture = m_pictures[static_cast<size_t>(slot)];
    CBitmap& owned = m_bitmaps[static_cast<size_t>(slot)];
    const bool blank = bitmap == nullptr;
    // The control gets its new image before the old bitmap is deleted, so it is not left with a
    // dead handle. The blank bitmap is shared by the slots and is not put into m_bitmaps, so the
    // delete below cannot hit it.
    picture.SetImage(blank ? static_cast<HBITMAP>(m_blank) : bitmap);
    owned.DeleteObject();
    if (!blank) {
        owned.Attach(kv::gdi::ToObj(bitmap));
    }
    if (IsWindow(picture.m_hWnd)) {
        picture.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void CMatchPairsWindow::UpdatePictures() {
    for (int slot = 0; slot < pairs::kSlots; ++slot) {
        const CString& path = SlotPath(slot);
        if (path.IsEmpty()) {
            ShowSlot(slot, nullptr);
        } else if (HBITMAP bitmap = LoadPictureBitmap(path)) {
            ShowSlot(slot, bitmap);
        } else if (!m_pictures[static_cast<size_t>(slot)].GetImage()) {
            // The file did not load and the slot has no image yet. If it already shows one, no
            // branch runs and that picture stays.
            ShowSlot(slot, nullptr);
        }
    }
}

// The items do not update the font boxes.
void CMatchPairsWindow::OnSelChangeItem(UINT, NMHDR*, LRESULT* pResult) {
    *pResult = 0;
}

void CMatchPairsWindow::OnKillFocusText(UINT) {
    if (m_bInitialised && IsWindow(m_hWnd)) {
        Report();
    }
}

// Covers all ten slots, whichever one changed. The path has to be in its array before the call,
// since both the owner and the reload take it from there.
void CMatchPairsWindow::HandOverPictures(int) {
    // The owner takes both sides' paths with the panel's other values, so nothing typed is lost.
    ExchangeData(TRUE);
    UpdatePictures();
    UpdateData(FALSE);
}

void CMatchPairsWindow::OnAddPicture(UINT id) {
    const int slot = PairsSlotOf(pairs::kAddIds, id);
    if (slot < 0) {
        return;
    }
    CFileDialog dlg(TRUE, nullptr, SlotPath(slot), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    kPairsPictureFilter, this, 0, TRUE);
    if (dlg.DoModal() != IDOK) {
        return;
    }
    // The path is replaced even if the file then fails to load; in that case the slot goes on
    // showing its earlier picture. Cancelling the dialog returns before this and changes nothing.
    SlotPath(slot) = dlg.GetPathName();
    if (HBITMAP bitmap = LoadPictureBitmap(SlotPath(slot))) {
        ShowSlot(slot, bitmap);
    }
    HandOverPictures(slot);
    Report();
}

void CMatchPairsWindow::OnDelPicture(UINT id) {
    const int slot = PairsSlotOf(pairs::kDelIds, id);
    if (slot < 0) {
        return;
    }
    // Emptied before HandOverPictures, whose reload would otherwise bring the picture back from
    // the old path.
    SlotPath(slot).Empty();
    ShowSlot(slot, nullptr);
    HandOverPictures(slot);
    Report();
}

void CMatchPairsWindow::OnZoom() {
    UpdateData(TRUE);
    if (auto* owner = dynamic_cast<CComponentMatchPairs*>(m_pOwner)) {
        owner->SetZoomImages(m_bZoom);
        // Read back from the owner so that the box shows the value the owner holds. Without a
        // match-pairs owner the clicked state stands.
        m_bZoom = owner->GetZoomImages();
    }
    UpdateData(FALSE);
}

void CMatchPairsWindow::ExchangeData(BOOL toOwner) {
    auto* owner = dynamic_cast<CComponentMatchPairs*>(m_pOwner);
    if (!owner || !IsWindow(m_hWnd)) {
        return;
    }
    if (toOwner) {
        // Brings the zoom flag up to date from its box before it is stored below.
        UpdateData(TRUE);
        owner->SetQuestionText(TakeText(m_question));
        CString left[kPairs];
        CString right[kPairs];
        for (int i = 0; i < kPairs; ++i) {
            left[i] = TakeRtf(m_left[i]);
            right[i] = TakeRtf(m_right[i]);
        }
        // Both sides' texts and paths go over in one call, so the texts are gathered into arrays
        // first.
        owner->StoreItems(left, right, m_strLeftImages, m_strRightImages);
        owner->SetZoomImages(m_bZoom);
        owner->SetCorrectFeedback(TakeText(m_correctFeedback));
        owner->SetWrongFeedback(TakeText(m_wrongFeedback));
        TakeSharedValues(*owner);
        return;
    }
    LoadText(m_question, owner->GetQuestionText());
    LoadText(m_correctFeedback, owner->GetCorrectFeedback());
    LoadText(m_wrongFeedback, owner->GetWrongFeedback());
    for (int i = 0; i < kPairs; ++i) {
        LoadText(m_left[i], owner->GetLeftTexts()[i]);
        LoadText(m_right[i], owner->GetRightTexts()[i]);
        m_strLeftImages[i] = owner->GetLeftImages()[i];
        m_strRightImages[i] = owner->GetRightImages()[i];
    }
    m_bZoom = owner->GetZoomImages();
    PutSharedValues(*owner);
    // The members are filled before this point because UpdateData writes the zoom flag to its box,
    // and UpdatePictures reads the new paths.
    UpdateData(FALSE);
    UpdatePictures();
    UpdateControls();
}

void CMatchPairsWindow::RenderPreview(CDC* dc, const RECT& rect) {
    if (!dc || !IsWindow(m_hWnd)) {
        return;
    }
    PreviewPainter p(*this, *dc, rect);
    PreviewStatusBlock(p);
    for (CRichEditCtrlEx* edit : {&m_question, &m_correctFeedback, &m_wrongFeedback}) {
        p.MultiLineEdit(*edit);
    }
    for (int i = 0; i < kPairs; ++i) {
        p.OptionEdit(m_left[i]);
        p.OptionEdit(m_right[i]);
    }
    p.CheckBox(pairs::IDC_ZOOM, 350);
    for (int slot = 0; slot < pairs::kSlots; ++slot) {
        p.PushButton(pairs::kAddIds[slot]);
        p.PushButton(pairs::kDelIds[slot]);
    }
    for (int slot = 0; slot < pairs::kSlots; ++slot) {
        // Draws the bitmap the slot shows at present, so an empty slot appears as the blank one.
        PreviewStretchedPicture(*dc, PanelControlRect(*this, pairs::kPictureIds[slot]), SlotBitmap(slot));
    }
    PreviewHelpButtons(p);
    PreviewFeedbackSounds(p);
    // The label ids are written as numbers here and have to follow kHeadIds, kLeftLabelIds and
    // kRightLabelIds.
    p.Labels({IDC_STATUS_LABEL, IDC_QUESTION_LABEL, 1971, 1972, 1973, 1974, 1975, 1977, 1979, 1981, 1983,
              1976, 1978, 1980, 1982, 1984, IDC_CORRECT_FEEDBACK_LABEL, IDC_WRONG_FEEDBACK_LABEL});
}
