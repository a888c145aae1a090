/*
 * Edits a Flash question through a set of fields that stand between the dialog's controls and the
 * question object. ExchangeData loads the fields from the object or reads the controls and hands
 * every field back. Movie, FlashVars and Non-assessable also go to the object as soon as they
 * change, while window mode, colour and version wait for ExchangeData. Status changes take one of
 * two paths: UpdateStatus sets the object's valid flag quietly and works without a window, and
 * ReportToOwner, used by the control handlers, sets it with notification.
 */
#include "qeditors/FlashQuestionWindow.h"

#include "platform/gfx/CDC.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"
#include "qeditors/FlashQuestionIds.h"
#include "qeditors/NumberBoxes.h"
#include "qeditors/PanelDrawing.h"
#include "qeditors/PreviewShapes.h"
#include "questions/activities/ComponentFlashQuestion.h"

using namespace kv::qeditors;

IMPLEMENT_DYNAMIC(CFlashQuestionWindow, CQuestionPanel)

BEGIN_MESSAGE_MAP(CFlashQuestionWindow, CQuestionPanel)
ON_BN_CLICKED(flash::IDC_BROWSE, &CFlashQuestionWindow::OnBrowse)
ON_EN_CHANGE(flash::IDC_MOVIE, &CFlashQuestionWindow::OnChangeMovie)
ON_EN_CHANGE(flash::IDC_FLASH_VARS, &CFlashQuestionWindow::OnChangeFlashVars)
ON_BN_CLICKED(flash::IDC_BACKGROUND, &CFlashQuestionWindow::OnBackgroundChosen)
ON_BN_CLICKED(IDC_NON_ASSESSABLE, &CFlashQuestionWindow::OnNonAssessableClicked)
ON_BN_CLICKED(IDC_UPDATE_STATUS, &CFlashQuestionWindow::OnUpdateStatusCommand)
END_MESSAGE_MAP()

CFlashQuestionWindow::CFlashQuestionWindow(CWnd* parent)
    : CQuestionPanel(flash::IDD_FLASH_QUESTION, parent, 0, IDC_NON_ASSESSABLE_HELP) {}

// Null until SetActivity has given a Flash question, so each caller tests the result.
CComponentFlashQuestion* CFlashQuestionWindow::Flash() const {
    return dynamic_cast<CComponentFlashQuestion*>(m_pActivity);
}

void CFlashQuestionWindow::DoDataExchange(CDataExchange* pDX) {
    // No sound blocks in this template.
    ExchangeStatus(pDX, true);
    DDX_Control(pDX, flash::IDC_BACKGROUND, m_background);
    DDX_Control(pDX, flash::IDC_VERSION_SPIN, m_spin);
    DDX_Control(pDX, flash::IDC_WINDOW_MODE, m_windowMode);
    // The movie is read before the version, so it is taken even when the version box holds, say,
    // "abc". FlashVars and window mode come after it and then keep their old field values.
    DDX_Text(pDX, flash::IDC_MOVIE, m_strMovie);
    // A version that is no number stops the exchange here, as the framework's data exchange does.
    DDX_Text(pDX, flash::IDC_VERSION, m_nFlashVersion);
    DDX_Text(pDX, flash::IDC_FLASH_VARS, m_strFlashVars);
    DDX_CBString(pDX, flash::IDC_WINDOW_MODE, m_strWindowMode);
}

BOOL CFlashQuestionWindow::OnInitDialog() {
    InitTitle(u"Flash Question");
    // The entries must be in the list before the stored mode can be selected below.
    for (const char16_t* mode : {u"window", u"opaque", u"transparent"}) {
        m_windowMode.AddString(mode);
    }
    m_spin.SetRange32(flash::kLowestVersion, flash::kHighestVersion);
    m_background.EnableOtherButton(u"More");
    m_background.SetColumnsNumber(10);
    m_background.SetColor(m_crBackground ? m_crBackground : RGB(255, 255, 255));
    m_background.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (m_strWindowMode.IsEmpty()) {
        m_windowMode.SetCurSel(0);
    } else {
        // The search starts after entry 0 and wraps round, so "window", the first entry, is found
        // too.
        m_windowMode.SelectString(0, m_strWindowMode);
    }
    // From here on the change handlers act; until now they returned at once, so filling the boxes
    // was not taken for typing.
    m_bInitialised = TRUE;
    InitHelpButtons();
    CheckDlgButton(IDC_NON_ASSESSABLE, m_bNonAssessable ? BST_CHECKED : BST_UNCHECKED);
    UpdateStatus();
    return FinishInit(false);
}

// Only the field is corrected here; the version box follows when the caller writes the fields back
// with UpdateData(FALSE). A non-empty path is enough to be valid: whether the file exists is not
// checked.
void CFlashQuestionWindow::Validate() {
    if (m_nFlashVersion < flash::kLowestVersion || m_nFlashVersion > flash::kHighestVersion) {
        m_nFlashVersion = kv::kDefaultFlashVersion;
    }
    SetStatus(!m_strMovie.IsEmpty());
}

void CFlashQuestionWindow::UpdateStatus() {
    Validate();
    if (CComponentFlashQuestion* owner = Flash()) {
        owner->SetValid(m_bValid, FALSE);
    }
    if (IsWindow(m_hWnd)) {
        UpdateData(FALSE);
    }
}

// Needs a live window, unlike UpdateStatus: it is called from control handlers, where one exists.
void CFlashQuestionWindow::ReportToOwner() {
    Validate();
    if (CComponentFlashQuestion* owner = Flash()) {
        owner->SetValid(m_bValid, TRUE);
    }
    UpdateData(FALSE);
}

void CFlashQuestionWindow::SetBackgroundColour(COLORREF colour) {
    m_crBackground = colour;
    if (IsWindow(m_background.m_hWnd)) {
        m_background.SetColor(colour);
        m_background.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void CFlashQuestionWindow::SetFlashVersion(int version) {
    m_nFlashVersion = version;
    if (IsWindow(m_hWnd)) {
        UpdateData(FALSE);
    }
}

// Stores the path without setting it on the owner, which gets only the quiet valid flag.
void CFlashQuestionWindow::TakeMovie(const CString& path) {
    m_strMovie = path;
    UpdateStatus();
}

void CFlashQuestionWindow::TakeFlashVars(const CString& vars) {
    m_strFlashVars = vars;
    UpdateStatus();
}

void CFlashQuestionWindow::OnBrowse() {
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    u"Flash File (*.swf)|*.swf||", this, 0, TRUE);
    if (dlg.DoModal() != IDOK) {
        return;
    }
    m_strMovie = dlg.GetPathName();
    // The owner gets the path before the notification, so whatever it does in response sees the
    // new file.
    if (CComponentFlashQuestion* owner = Flash()) {
        owner->SetSWFFile(m_strMovie);
    }
    ReportToOwner();
}

void CFlashQuestionWindow::OnChangeMovie() {
    if (!m_bInitialised) {
        return;
    }
    UpdateData(TRUE);
    if (CComponentFlashQuestion* owner = Flash()) {
        owner->SetSWFFile(m_strMovie);
    }
    ReportToOwner();
}

void CFlashQuestionWindow::OnChangeFlashVars() {
    if (!m_bInitialised) {
        return;
    }
    UpdateData(TRUE);
    // FlashVars have no part in validity, so with an owner the value alone is passed on and no
    // status is reported.
    if (CComponentFlashQuestion* owner = Flash()) {
        owner->SetFlashVars(m_strFlashVars);
    } else {
        UpdateStatus();
    }
}

// The colour stays in the panel until ExchangeData hands it to the owner.
void CFlashQuestionWindow::OnBackgroundChosen() {
    UpdateData(TRUE);
    m_crBackground = m_background.GetColor();
}

void CFlashQuestionWindow::OnNonAssessableClicked() {
    m_bNonAssessable = IsDlgButtonChecked(IDC_NON_ASSESSABLE) == BST_CHECKED ? TRUE : FALSE;
    if (CComponentFlashQuestion* owner = Flash()) {
        owner->SetNonAssessable(m_bNonAssessable);
    }
    ReportToOwner();
}

void CFlashQuestionWindow::OnUpdateStatusCommand() {
    UpdateData(TRUE);
    ReportToOwner();
}

void CFlashQuestionWindow::ExchangeData(BOOL toOwner) {
    CComponentFlashQuestion* owner = Flash();
    if (!owner) {
        return;
    }
    if (toOwner) {
        // Without a window the panel holds nothing the author typed: the object's values stand.
        if (!IsWindow(m_hWnd)) {
            return;
        }
        // Window mode, version and colour have no other way to the owner, so the controls are read
        // before the setters run.
        UpdateData(TRUE);
        owner->SetWindowMode(m_strWindowMode);
        owner->SetBackgroundColour(m_crBackground);
        owner->SetFlashVersion(m_nFlashVersion);
        owner->SetNonAssessable(m_bNonAssessable);
        owner->SetFlashVars(m_strFlashVars);
        owner->SetSWFFile(m_strMovie);
        return;
    }
    m_strMovie = owner->GetSWFFile();
    m_strWindowMode = owner->GetWindowMode();
    m_strFlashVars = owner->GetFlashVars();
    SetBackgroundColour(owner->GetBackgroundColour());
    // A stored version out of range is taken as it is and corrected by UpdateStatus below: 12
    // becomes 8 in the panel, and the owner keeps 12 until values are next handed over.
    SetFlashVersion(owner->GetFlashVersion());
    m_bNonAssessable = owner->GetNonAssessable();
    UpdateStatus();
}

// A version that is no number would stop the exchange before FlashVars and window mode, and giving
// up the window would then lose what was typed there.
bool CFlashQuestionWindow::CanGiveUpWindow() const {
    return HoldNumbers(*this, {flash::IDC_VERSION});
}

// Positions come from the live controls, so without a window nothing can be drawn.
void CFlashQuestionWindow::RenderPreview(CDC* dc, const RECT& rect) {
    if (!dc || !IsWindow(m_hWnd)) {
        return;
    }
    PreviewPainter p(*this, *dc, rect);
    PreviewStatusBlock(p);
    PreviewEditText(*dc, PanelControlRect(*this, flash::IDC_MOVIE), m_strMovie);
    p.PushButton(flash::IDC_BROWSE);
    PreviewDropList(*dc, *this, flash::IDC_WINDOW_MODE);
    PreviewColourButton(*dc, *this, flash::IDC_BACKGROUND, m_background.GetColor());
    // Drawn from the box and not from the field, so text that is no number shows as typed.
    PreviewEditText(*dc, PanelControlRect(*this, flash::IDC_VERSION), GetDlgItemText(flash::IDC_VERSION));
    PreviewEditText(*dc, PanelControlRect(*this, flash::IDC_FLASH_VARS), m_strFlashVars);
    PreviewHelpButtons(p);
    p.Labels({IDC_STATUS_LABEL, flash::IDC_MOVIE_LABEL, flash::IDC_WINDOW_MODE_LABEL,
              flash::IDC_BACKGROUND_LABEL, flash::IDC_VERSION_LABEL, flash::IDC_FLASH_VARS_LABEL});
}
