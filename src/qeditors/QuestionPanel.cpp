#include "qeditors/QuestionPanel.h"
#include "qeditors/PanelShortcuts.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "platform/base/strings/StringTable.h"
#include "platform/base/system/MessageBox.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/controls/ToolTip.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/richedit/RichEditCtrl.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WinStructs.h"
#include "platform/ui/window/WindowStyles.h"
#include "qeditors/NumberBoxes.h"
#include "qeditors/PanelDrawing.h"
#include "qeditors/PanelIds.h"
#include "qeditors/QuestionPanels.h"
#include "questions/ComponentQuestion.h"
#include "richtext/RichEditCtrlEx.h"
#include "richtext/RichTextMessages.h"
#include "shell/widgets/FontBoxes.h"
#include "shell/widgets/WindowHelpers.h"

#include <algorithm>

using namespace kv::qeditors;

IMPLEMENT_DYNAMIC(CQuestionPanel, CDialog)

BEGIN_MESSAGE_MAP(CQuestionPanel, CDialog)
ON_WM_CREATE()
ON_WM_CTLCOLOR()
ON_WM_SIZE()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_MESSAGE(kv::richtext::kSelectObjectMessage, &CQuestionPanel::OnSelectComponent)
ON_CONTROL_RANGE(EN_SETFOCUS, 1000, 2200, &CQuestionPanel::OnSetFocusRichEdit)
ON_NOTIFY_RANGE(EN_SELCHANGE, 1000, 2200, &CQuestionPanel::OnSelChangeRichEdit)
ON_CONTROL_RANGE(EN_UPDATE, 1000, 2200, &CQuestionPanel::OnAuthorEdit)
ON_BN_CLICKED(IDC_UPDATE_STATUS, &CQuestionPanel::OnUpdateStatus)
ON_BN_CLICKED(IDC_NON_ASSESSABLE, &CQuestionPanel::OnNonAssessable)
ON_BN_CLICKED(IDC_STATUS_HELP, &CQuestionPanel::OnStatusHelp)
ON_BN_CLICKED(IDC_NON_ASSESSABLE_HELP, &CQuestionPanel::OnNonAssessableHelp)
ON_BN_CLICKED(1817, &CQuestionPanel::OnNonAssessableHelp)
ON_BN_CLICKED(1611, &CQuestionPanel::OnCorrectAudioEnable)
ON_BN_CLICKED(1612, &CQuestionPanel::OnCorrectAudioEnable)
ON_BN_CLICKED(1678, &CQuestionPanel::OnWrongAudioEnable)
ON_BN_CLICKED(1808, &CQuestionPanel::OnCorrectAudioDefault)
ON_BN_CLICKED(1741, &CQuestionPanel::OnWrongAudioDefault)
ON_BN_CLICKED(1935, &CQuestionPanel::OnCorrectAudioOwnFile)
ON_BN_CLICKED(2050, &CQuestionPanel::OnWrongAudioOwnFile)
ON_BN_CLICKED(2035, &CQuestionPanel::OnBrowseCorrectAudio)
ON_BN_CLICKED(2052, &CQuestionPanel::OnBrowseWrongAudio)
ON_BN_CLICKED(2049, &CQuestionPanel::OnRecordCorrectAudio)
ON_BN_CLICKED(2053, &CQuestionPanel::OnRecordWrongAudio)
ON_BN_CLICKED(2024, &CQuestionPanel::OnPlayCorrectAudio)
ON_BN_CLICKED(2054, &CQuestionPanel::OnPlayWrongAudio)
END_MESSAGE_MAP()

namespace {
constexpr kv::StringResource kPanelStrings[] = {
    {IDS_STATUS_HELP,
     u"A status of 'Incomplete' means that the question needs more input from you to make it 'valid'.  "
     u"Note that only 'valid' questions are published."},
    {IDS_NON_ASSESSABLE_HELP,
     u"Non-assessable questions will be included in the course but will not count towards the final assessment."},
};
} // namespace

CQuestionPanel::CQuestionPanel(UINT templateId, CWnd* parent, int correctAudioId, int nonAssessableHelpId)
    : CDialog(templateId, parent), m_pParent(parent), m_crFace(GetSysColor(COLOR_BTNFACE)),
      m_crCorrectFeedback(m_crFace), m_crWrongFeedback(m_crFace), m_crValid(m_crFace), m_player(this),
      m_nCorrectAudioId(correctAudioId), m_nNonAssessableHelpId(nonAssessableHelpId) {
    m_brCorrectFeedback.CreateSolidBrush(m_crCorrectFeedback);
    m_brWrongFeedback.CreateSolidBrush(m_crWrongFeedback);
    m_brIncomplete.CreateSolidBrush(m_crIncomplete);
    m_brValid.CreateSolidBrush(m_crValid);
    kv::AddStringTable(kPanelStrings);
}

CQuestionPanel::~CQuestionPanel() {
    m_bInitialised = FALSE;
    m_pFocusWnd = nullptr;
    m_player.Release();
    if (IsWindow(m_hWnd)) {
        DestroyWindow();
    }
}

void CQuestionPanel::SetComponent(CComponentQuestion* owner) {
    m_pOwner = owner;
    for (CRichEditCtrlEx* edit : RichEdits()) {
        edit->SetOwnerObject(owner);
    }
}

// ---- the object's drive ----

BOOL CQuestionPanel::CreatePanel(CScrollViewEx*, UINT dialogResource) {
    return m_pParent != nullptr && Create(dialogResource, m_pParent);
}

void CQuestionPanel::MovePanel(const RECT& rect) {
    if (IsWindow(m_hWnd)) {
        MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
        Invalidate(TRUE);
    }
}

void CQuestionPanel::ShowPanel(BOOL show) {
    if (IsWindow(m_hWnd)) {
        ShowWindow(show ? SW_SHOW : SW_HIDE);
    }
}

void CQuestionPanel::SetQuestionFont(const CString& face, int pointSize) {
    CHARFORMAT2 cf;
    cf.dwMask = CFM_COLOR | CFM_BOLD;
    cf.dwEffects = 0;
    cf.crTextColor = RGB(0, 0, 0);
    if (!face.IsEmpty()) {
        cf.dwMask |= CFM_FACE;
        const std::u16string f = face.GetString();
        std::copy_n(f.begin(), std::min<size_t>(f.size(), LF_FACESIZE - 1), cf.szFaceName);
    }
    if (pointSize > 0) {
        cf.dwMask |= CFM_SIZE;
        cf.yHeight = pointSize * 20;
    }
    for (CRichEditCtrlEx* edit : RichEdits()) {
        edit->SetDefaultCharFormat(cf);
    }
}

void CQuestionPanel::DrawPlaceholder(CDC* dc, const RECT& rect) {
    if (dc) {
        DrawQuestionPlaceholder(*dc, rect, m_bValid != FALSE);
    }
}

void CQuestionPanel::FormatParagraph(kv::ParagraphCommand command) {
    switch (command) {
    case kv::ParagraphCommand::AlignLeft:
        AlignLeft();
        break;
    case kv::ParagraphCommand::AlignCenter:
        AlignCenter();
        break;
    case kv::ParagraphCommand::AlignRight:
        AlignRight();
        break;
    case kv::ParagraphCommand::AlignJustify:
        AlignJustify();
        break;
    case kv::ParagraphCommand::IncreaseIndent:
        IncreaseIndent();
        break;
    case kv::ParagraphCommand::DecreaseIndent:
        DecreaseIndent();
        break;
    }
}

// ---- initialisation ----

void CQuestionPanel::ExchangeStatus(CDataExchange* pDX, bool nonAssessable) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_STATUS, m_strStatus);
    if (nonAssessable) {
        DDX_Check(pDX, IDC_NON_ASSESSABLE, m_bNonAssessable);
    }
}

void CQuestionPanel::DoDataExchange(CDataExchange* pDX) {
    ExchangeStatus(pDX, true);
    DDX_Text(pDX, CorrectSoundIds().path, m_correctSound.path);
    DDX_Text(pDX, kWrongSoundIds.path, m_wrongSound.path);
}

void CQuestionPanel::InitTitle(const CString& title) {
    CDialog::OnInitDialog();
    EnableToolTips(TRUE);
    CMFCButton::EnableWindowsTheming(TRUE);
    CClientDC dc(this);
    m_titleFont.CreateFont(-MulDiv(18, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, 600, 0, 0, 0, 0, 0, 0, 0,
                           0, u"Arial");
    if (CWnd* w = GetDlgItem(IDC_TITLE)) {
        w->SetFont(&m_titleFont, TRUE);
    }
    SetDlgItemText(IDC_TITLE, title);
}

void CQuestionPanel::PrepareRichEdits(const std::vector<CRichEditCtrlEx*>& edits) {
    for (CRichEditCtrlEx* edit : edits) {
        const auto mask = static_cast<DWORD>(edit->SendMessage(EM_GETEVENTMASK, 0, 0));
        edit->SendMessage(EM_SETEVENTMASK, 0, static_cast<LPARAM>(mask | ENM_SELCHANGE | ENM_UPDATE));
        edit->SendMessage(EM_SETTYPOGRAPHYOPTIONS, TO_ADVANCEDTYPOGRAPHY, TO_ADVANCEDTYPOGRAPHY);
    }
}

void CQuestionPanel::InitHelpButtons() {
    const int ids[] = {IDC_STATUS_HELP, m_nNonAssessableHelpId};
    CBitmapButton* buttons[] = {&m_statusHelp, &m_nonAssessableHelp};
    for (int i = 0; i < 2; ++i) {
        SetDlgItemText(ids[i], CString());
        buttons[i]->LoadBitmaps(IDB_HELP_BUTTON, IDB_HELP_BUTTON, IDB_HELP_BUTTON, IDB_HELP_BUTTON);
        buttons[i]->SubclassDlgItem(static_cast<UINT>(ids[i]), this);
    }
}

void CQuestionPanel::InitNonAssessable() {
    auto* screen = m_pOwner ? dynamic_cast<CMetaMPage*>(m_pOwner->GetPage()) : nullptr;
    if (screen && screen->HasBranches()) {
        if (CWnd* box = GetDlgItem(IDC_NON_ASSESSABLE)) {
            box->EnableWindow(FALSE);
        }
        m_bNonAssessable = TRUE;
        m_pOwner->m_bNonAssessable = TRUE;
        Validate();
        m_pOwner->SetValid(m_bValid, TRUE);
    }
    CheckDlgButton(IDC_NON_ASSESSABLE, m_bNonAssessable ? BST_CHECKED : BST_UNCHECKED);
}

void CQuestionPanel::InitSoundBlocks() {
    const SoundBlockIds correct = CorrectSoundIds();
    LoadSoundButtons(*this, m_correctPlay, correct.play, m_correctRecord, correct.record);
    LoadSoundButtons(*this, m_wrongPlay, kWrongSoundIds.play, m_wrongRecord, kWrongSoundIds.record);
    m_correctSound.path = kv::kBrowseRecord;
    m_wrongSound.path = kv::kBrowseRecord;
}

BOOL CQuestionPanel::FinishInit(bool updateData) {
    m_bInitialised = TRUE;
    if (updateData) {
        UpdateData(FALSE);
    }
    m_nMirrorWidth = kv::app::MirrorChildControls(*this);
    return TRUE;
}

int CQuestionPanel::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CDialog::OnCreate(lpCreateStruct) == -1) {
        return -1;
    }
    kv::app::SetRightToLeftLayout(this, kv::richtext::CourseRightToLeft() ? TRUE : FALSE);
    return 0;
}

void CQuestionPanel::OnSize(UINT, int cx, int) {
    // Mirrored controls keep their distance from the right edge.
    kv::app::KeepMirroredChildren(*this, m_nMirrorWidth, cx);
}

// ---- validation and reports ----

void CQuestionPanel::SetStatus(bool valid) {
    m_bValid = valid ? TRUE : FALSE;
    m_strStatus = valid ? u"Valid" : u"Incomplete";
}

void CQuestionPanel::Report() {
    Validate();
    if (m_pOwner) {
        m_pOwner->SetValid(m_bValid, TRUE);
    }
    UpdateData(FALSE);
}

void CQuestionPanel::ReportStatus() {
    Validate();
    if (m_pOwner) {
        m_pOwner->SetValid(m_bValid, TRUE);
    }
    ShowStatusText(*this, m_strStatus);
}

void CQuestionPanel::OnUpdateStatus() {
    UpdateData(TRUE);
    Report();
}

void CQuestionPanel::OnNonAssessable() {
    UpdateData(TRUE);
    if (m_pOwner) {
        m_pOwner->m_bNonAssessable = m_bNonAssessable;
    }
    Report();
}

HBRUSH CQuestionPanel::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    const int id = pWnd ? pWnd->GetDlgCtrlID() : 0;
    if (nCtlColor == CTLCOLOR_EDIT && id == IDC_CORRECT_FEEDBACK) {
        pDC->SetBkColor(m_crCorrectFeedback);
        return static_cast<HBRUSH>(m_brCorrectFeedback);
    }
    if (nCtlColor == CTLCOLOR_EDIT && id == IDC_WRONG_FEEDBACK) {
        pDC->SetBkColor(m_crWrongFeedback);
        return static_cast<HBRUSH>(m_brWrongFeedback);
    }
    if (nCtlColor == CTLCOLOR_STATIC && id == IDC_STATUS) {
        if (m_bValid) {
            pDC->SetBkColor(m_crValid);
            return static_cast<HBRUSH>(m_brValid);
        }
        pDC->SetBkColor(m_crIncomplete);
        pDC->SetTextColor(RGB(0xC0, 0xC0, 0xC0));
        return static_cast<HBRUSH>(m_brIncomplete);
    }
    return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
}

void CQuestionPanel::OnStatusHelp() {
    AfxMessageBox(IDS_STATUS_HELP, MB_OK | MB_ICONINFORMATION);
}
void CQuestionPanel::OnNonAssessableHelp() {
    AfxMessageBox(IDS_NON_ASSESSABLE_HELP, MB_OK | MB_ICONINFORMATION);
}

BOOL CQuestionPanel::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult) {
    auto* tip = reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR);
    if (!(tip->uFlags & TTF_IDISHWND)) {
        return FALSE;
    }
    const int id = ::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom));
    if (id == 0) {
        return FALSE;
    }
    tip->lpszText = const_cast<LPTSTR>(MAKEINTRESOURCE(id));
    tip->hinst = nullptr;
    *pResult = 0;
    return TRUE;
}

// ---- focus, selection and mouse ----

void CQuestionPanel::OnSetFocusRichEdit(UINT) {
    CWnd* focus = CWnd::GetFocus();
    for (CRichEditCtrlEx* edit : RichEdits()) {
        if (focus && edit->m_hWnd == focus->m_hWnd) {
            m_pFocusWnd = edit;
        }
    }
}

void CQuestionPanel::OnAuthorEdit(UINT id) {
    // Typed into a box: the question changed, and closing asks to save it. A rich edit tells only
    // the author's edits; a one-line box tells every new text, the panel's own filling included
    // (what the author types there marks the course changed by itself).
    CWnd* box = GetDlgItem(static_cast<int>(id));
    bool rich = false;
    for (CRichEditCtrlEx* edit : RichEdits()) {
        rich = rich || (box != nullptr && edit->m_hWnd == box->m_hWnd);
    }
    if (!rich) {
        return;
    }
    if (CKestrovaDoc* course = PanelCourse()) {
        course->SetModifiedFlag(TRUE);
    }
}

CRichEditCtrlEx* CQuestionPanel::FocusedRichEdit() const {
    if (!m_pFocusWnd || !IsWindow(m_pFocusWnd->m_hWnd)) {
        return nullptr;
    }
    for (CRichEditCtrlEx* edit : const_cast<CQuestionPanel*>(this)->RichEdits()) {
        if (edit->m_hWnd == m_pFocusWnd->m_hWnd) {
            return edit;
        }
    }
    return nullptr;
}

void CQuestionPanel::OnSelChangeRichEdit(UINT, NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    CRichEditCtrlEx* edit = FocusedRichEdit();
    if (!edit) {
        return;
    }
    CHARFORMAT2 cf;
    edit->GetSelectionCharFormat(cf);
    if ((cf.dwMask & CFM_FACE) && (cf.dwMask & CFM_SIZE)) {
        kv::app::ShowSelectionFont(CString(cf.szFaceName), cf.yHeight / 20);
    }
}

void CQuestionPanel::ForwardMouse(UINT message, CPoint point) {
    if (m_pParent) {
        MapWindowPoints(m_pParent, &point, 1);
        const MSG* msg = GetCurrentMessage();
        m_pParent->SendMessage(message, msg ? msg->wParam : 0, MAKELPARAM(point.x, point.y));
    }
    Default();
}

void CQuestionPanel::OnLButtonDown(UINT, CPoint point) {
    ForwardMouse(WM_LBUTTONDOWN, point);
}
void CQuestionPanel::OnMouseMove(UINT, CPoint point) {
    ForwardMouse(WM_MOUSEMOVE, point);
}
void CQuestionPanel::OnLButtonUp(UINT, CPoint point) {
    ForwardMouse(WM_LBUTTONUP, point);
}

LRESULT CQuestionPanel::OnSelectComponent(WPARAM, LPARAM) {
    if (m_pParent) {
        CComponentBase* object = m_pOwner;
        m_pParent->SendMessage(kv::richtext::kSelectObjectMessage, 0, reinterpret_cast<LPARAM>(object));
    }
    return 0;
}

// ---- formatting ----

bool CQuestionPanel::IsOptionEdit(const CRichEditCtrlEx* edit) {
    const std::vector<CRichEditCtrlEx*> options = OptionEdits();
    return std::find(options.begin(), options.end(), edit) != options.end();
}

bool CQuestionPanel::IsFontFixedEdit(const CRichEditCtrlEx* edit) {
    const std::vector<CRichEditCtrlEx*> fixed = FontFixedEdits();
    return std::find(fixed.begin(), fixed.end(), edit) != fixed.end();
}

void CQuestionPanel::CharFormat(void (CRichEditCtrlEx::*op)()) {
    if (CRichEditCtrlEx* edit = FocusedRichEdit()) {
        (edit->*op)();
    }
}

void CQuestionPanel::ParagraphFormat(void (CRichEditCtrlEx::*op)()) {
    CRichEditCtrlEx* edit = FocusedRichEdit();
    if (edit && !IsOptionEdit(edit)) {
        (edit->*op)();
    }
}

void CQuestionPanel::SetFontName(const CString& face) {
    CRichEditCtrlEx* edit = FocusedRichEdit();
    if (edit && !IsFontFixedEdit(edit)) {
        edit->SetSelFontName(face);
    }
    if (IsWindow(m_hWnd)) {
        UpdateData(FALSE);
    }
}

void CQuestionPanel::SetFontSize(int points) {
    CRichEditCtrlEx* edit = FocusedRichEdit();
    if (edit && !IsFontFixedEdit(edit)) {
        edit->SetSelFontSize(points);
    }
}

void CQuestionPanel::SetTextColour(COLORREF colour) {
    if (CRichEditCtrlEx* edit = FocusedRichEdit()) {
        edit->SetSelColor(colour);
    }
}

void CQuestionPanel::Bold() {
    CharFormat(&CRichEditCtrlEx::OnBold);
}
void CQuestionPanel::Italic() {
    CharFormat(&CRichEditCtrlEx::OnItalic);
}
void CQuestionPanel::Underline() {
    CharFormat(&CRichEditCtrlEx::OnUnderline);
}
void CQuestionPanel::Strikeout() {
    CharFormat(&CRichEditCtrlEx::OnStrikeout);
}
void CQuestionPanel::Bullets() {
    ParagraphFormat(&CRichEditCtrlEx::ToggleBullets);
}
void CQuestionPanel::AlignLeft() {
    ParagraphFormat(&CRichEditCtrlEx::AlignLeft);
}
void CQuestionPanel::AlignCenter() {
    ParagraphFormat(&CRichEditCtrlEx::AlignCenter);
}
void CQuestionPanel::AlignRight() {
    ParagraphFormat(&CRichEditCtrlEx::AlignRight);
}
void CQuestionPanel::AlignJustify() {
    ParagraphFormat(&CRichEditCtrlEx::AlignJustify);
}
void CQuestionPanel::IncreaseIndent() {
    ParagraphFormat(&CRichEditCtrlEx::IncreaseIndent);
}
void CQuestionPanel::DecreaseIndent() {
    ParagraphFormat(&CRichEditCtrlEx::DecreaseIndent);
}

void CQuestionPanel::Numbering() {
    CRichEditCtrlEx* edit = FocusedRichEdit();
    if (edit && !IsOptionEdit(edit)) {
        edit->ToggleNumbering(PFN_ARABIC);
    }
}

// ---- texts ----

void CQuestionPanel::LoadText(CRichEditCtrlEx& edit, const CString& text) {
    if (kv::IsRtfText(text)) {
        edit.SetRTF(text);
    } else {
        edit.SetSel(0, -1);
        edit.ReplaceSel(text, FALSE);
        edit.SetSel(-1, -1);
    }
    m_loadedTexts[&edit] = LoadedText{text, edit.GetRTF()};
}

CString CQuestionPanel::TakeText(CRichEditCtrlEx& edit) const {
    CString rtf = edit.GetRTF();
    const auto loaded = m_loadedTexts.find(&edit);
    return loaded != m_loadedTexts.end() && loaded->second.rtf == rtf ? loaded->second.text : rtf;
}

CString CQuestionPanel::TakeRtf(CRichEditCtrlEx& edit) const {
    edit.SetSel(0, -1);
    CString text = TakeText(edit);
    edit.SetSel(-1, -1);
    return text;
}

CString CQuestionPanel::StoredSoundPath(const CString& shown, const CString& stored) {
    const bool none = stored.IsEmpty() || stored == kv::kBrowseRecord;
    return none && shown == kv::kBrowseRecord ? stored : shown;
}

void CQuestionPanel::TakeSharedValues(CComponentQuestion& owner) const {
    owner.m_bNonAssessable = m_bNonAssessable;
    owner.m_bCorrectSoundOn = m_correctSound.on;
    owner.m_bCorrectUseDefault = m_correctSound.useDefault;
    owner.m_strCorrectSound = StoredSoundPath(m_correctSound.path, owner.m_strCorrectSound);
    owner.m_bWrongSoundOn = m_wrongSound.on;
    owner.m_bWrongUseDefault = m_wrongSound.useDefault;
    owner.m_strWrongSound = StoredSoundPath(m_wrongSound.path, owner.m_strWrongSound);
}

void CQuestionPanel::PutSharedValues(const CComponentQuestion& owner) {
    m_bNonAssessable = owner.m_bNonAssessable;
    m_correctSound = {owner.m_bCorrectSoundOn, owner.m_bCorrectUseDefault, owner.m_strCorrectSound};
    m_wrongSound = {owner.m_bWrongSoundOn, owner.m_bWrongUseDefault, owner.m_strWrongSound};
}

// ---- sound blocks ----

void CQuestionPanel::PreviewStatusBlock(PreviewPainter& p) {
    p.Title(IDC_TITLE);
    p.CheckBox(IDC_NON_ASSESSABLE, 200);
    p.StatusBox(IDC_STATUS);
}

void CQuestionPanel::PreviewHelpButtons(PreviewPainter& p) {
    p.BitmapButton(IDC_STATUS_HELP, IDB_HELP_BUTTON);
    p.BitmapButton(IDC_NON_ASSESSABLE_HELP, IDB_HELP_BUTTON);
}

void CQuestionPanel::PreviewFeedbackSounds(PreviewPainter& p) {
    for (const SoundBlockIds& ids : {CorrectSoundIds(), kWrongSoundIds}) {
        p.CheckBox(ids.audio, 200);
        p.BitmapButton(ids.play, IDB_PLAY);
        p.Radio(ids.defaultRadio, 350);
        p.Radio(ids.ownRadio);
        p.PlainEdit(ids.path);
        p.PushButton(ids.browse);
        p.BitmapButton(ids.record, IDB_RECORD);
    }
}

CString CQuestionPanel::CourseSound(bool correct) const {
    CString path;
    if (CKestrovaDoc* doc = PanelCourse()) {
        correct ? doc->GetFeedbackAudioCorrect(path) : doc->GetFeedbackAudioWrong(path);
    }
    return path;
}

void CQuestionPanel::ShowFeedbackSounds(bool blockOff) {
    ShowSoundBlock(*this, CorrectSoundIds(), m_correctSound, blockOff);
    ShowSoundBlock(*this, kWrongSoundIds, m_wrongSound, blockOff);
}

void CQuestionPanel::OnAudioEnable(FeedbackSound& sound, int audioId) {
    sound.on = IsDlgButtonChecked(audioId) == BST_CHECKED ? TRUE : FALSE;
    UpdateControls();
}

void CQuestionPanel::OnAudioDefault(FeedbackSound& sound, const SoundBlockIds& ids, bool correct) {
    sound.useDefault = IsDlgButtonChecked(ids.defaultRadio) == BST_CHECKED ? TRUE : FALSE;
    CheckDlgButton(ids.ownRadio, sound.useDefault ? BST_UNCHECKED : BST_CHECKED);
    if (sound.useDefault) {
        sound.path = CourseSound(correct);
    }
    UpdateControls();
}

void CQuestionPanel::OnAudioOwnFile(FeedbackSound& sound, const SoundBlockIds& ids) {
    sound.useDefault = IsDlgButtonChecked(ids.ownRadio) == BST_CHECKED ? FALSE : TRUE;
    CheckDlgButton(ids.defaultRadio, sound.useDefault ? BST_CHECKED : BST_UNCHECKED);
    UpdateControls();
}

void CQuestionPanel::OnPlay(const FeedbackSound& sound, bool correct) {
    m_player.Toggle(sound.useDefault ? CourseSound(correct) : sound.path);
}

void CQuestionPanel::OnCorrectAudioEnable() {
    OnAudioEnable(m_correctSound, m_nCorrectAudioId);
}
void CQuestionPanel::OnWrongAudioEnable() {
    OnAudioEnable(m_wrongSound, kWrongSoundIds.audio);
}
void CQuestionPanel::OnCorrectAudioDefault() {
    OnAudioDefault(m_correctSound, CorrectSoundIds(), true);
}
void CQuestionPanel::OnWrongAudioDefault() {
    OnAudioDefault(m_wrongSound, kWrongSoundIds, false);
}
void CQuestionPanel::OnCorrectAudioOwnFile() {
    OnAudioOwnFile(m_correctSound, CorrectSoundIds());
}
void CQuestionPanel::OnWrongAudioOwnFile() {
    OnAudioOwnFile(m_wrongSound, kWrongSoundIds);
}
void CQuestionPanel::OnPlayCorrectAudio() {
    OnPlay(m_correctSound, true);
}
void CQuestionPanel::OnPlayWrongAudio() {
    OnPlay(m_wrongSound, false);
}

void CQuestionPanel::OnBrowseCorrectAudio() {
    if (BrowseForSound(m_correctSound.path)) {
        UpdateData(FALSE);
    }
}

void CQuestionPanel::OnBrowseWrongAudio() {
    if (BrowseForSound(m_wrongSound.path)) {
        UpdateData(FALSE);
    }
}

void CQuestionPanel::OnRecordCorrectAudio() {
    if (RecordSound(m_correctSound.path, m_strRecordingFolder, m_player.m_sink)) {
        UpdateData(FALSE);
    }
}

void CQuestionPanel::OnRecordWrongAudio() {
    if (RecordSound(m_wrongSound.path, m_strRecordingFolder, m_player.m_sink)) {
        UpdateData(FALSE);
    }
}

BOOL CQuestionPanel::PreTranslateMessage(MSG* pMsg) {
    return kv::qeditors::TranslateFrameShortcut(*this, pMsg) || CDialog::PreTranslateMessage(pMsg);
}
