/*
 * Runs a settings page for a course's details and window size, with a metadata panel below that
 * switches between a closed and an open form. Check boxes and text boxes are bound to a presenter;
 * edits to the text boxes go through OnCommand, which hands them over as they are typed and again
 * when focus leaves. The size boxes are read-only, and a size change runs through
 * ChangeCourseSize, which reaches dialogs and document views by way of PageSizeServices. Both
 * panels are created in OnInitDialog, even without a course, and are then only shown, hidden and
 * moved.
 */
#include "settingsview/ChildDlgGeneral.h"

#include "dialogs/options/DlgResizeScreen.h"
#include "document/DocumentViews.h"
#include "document/KestrovaDoc.h"
#include "document/builders/PanelPlaceholders.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/controls/ToolTip.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/GeneralIds.h"
#include "settingsview/SettingsIds.h"
#include "settingsview/presenters/CourseSizeChange.h"
#include "settingsview/presenters/GeneralPresenter.h"

using namespace kv::settings;
using Gen = GeneralPresenter;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// ES_AUTOHSCROLL lets the text run past the width of the box; without it, typing would stop at the
// right edge.
constexpr DWORD kGenLine = ES_AUTOHSCROLL | WS_TABSTOP;
// Width and height are ES_READONLY because a new size must go through the button and its rescaling
// steps. The description has ES_WANTRETURN so that Enter starts a new line, which also depends on
// the exception in PreTranslateMessage.
const DlgItem kGeneralItems[] = {
    {DlgItemKind::GroupBox, IDC_GEN_GROUP, "", 7, 4, 554, 128},
    {DlgItemKind::LText, IDC_GEN_NAME_LABEL, "", 15, 18, 60, 8},
    {DlgItemKind::EditText, IDC_GEN_NAME, "", 80, 16, 250, 12, kGenLine},
    {DlgItemKind::AutoCheckBox, IDC_GEN_SHOW_NAME, "", 340, 17, 110, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_GEN_SHOW_ON_TOP_BAR, "", 340, 30, 110, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_GEN_CODE_LABEL, "", 15, 46, 60, 8},
    {DlgItemKind::EditText, IDC_GEN_CODE, "", 80, 44, 250, 12, kGenLine},
    {DlgItemKind::AutoCheckBox, IDC_GEN_SHOW_CODE, "", 340, 45, 110, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_GEN_AUTHOR_LABEL, "", 15, 62, 60, 8},
    {DlgItemKind::EditText, IDC_GEN_AUTHOR, "", 80, 60, 250, 12, kGenLine},
    {DlgItemKind::AutoCheckBox, IDC_GEN_SHOW_AUTHOR, "", 340, 61, 110, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_GEN_DATE_LABEL, "", 15, 78, 60, 8},
    {DlgItemKind::EditText, IDC_GEN_DATE, "", 80, 76, 250, 12, kGenLine},
    {DlgItemKind::AutoCheckBox, IDC_GEN_SHOW_DATE, "", 340, 77, 110, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_GEN_DESCRIPTION_LABEL, "", 15, 94, 60, 8},
    {DlgItemKind::EditText, IDC_GEN_DESCRIPTION, "", 80, 92, 250, 34,
     ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_GEN_SHOW_DESCRIPTION, "", 340, 93, 110, 10, WS_TABSTOP},
    {DlgItemKind::GroupBox, IDC_GEN_SIZE_GROUP, "", 7, 136, 554, 28},
    {DlgItemKind::LText, IDC_GEN_WIDTH_LABEL, "", 15, 148, 25, 8},
    {DlgItemKind::EditText, IDC_GEN_WIDTH, "", 42, 146, 40, 12, ES_READONLY | ES_NUMBER},
    {DlgItemKind::LText, IDC_GEN_HEIGHT_LABEL, "", 92, 148, 25, 8},
    {DlgItemKind::EditText, IDC_GEN_HEIGHT, "", 119, 146, 40, 12, ES_READONLY | ES_NUMBER},
    {DlgItemKind::PushButton, IDC_GEN_CHANGE_SIZE, "", 170, 145, 100, 14, WS_TABSTOP},
};

const PageCaption kGeneralCaptions[] = {
    {IDC_GEN_GROUP, u"Course details"},
    {IDC_GEN_NAME_LABEL, u"Course name"},
    {IDC_GEN_SHOW_NAME, u"Show on start page"},
    {IDC_GEN_SHOW_ON_TOP_BAR, u"Show on course's top bar"},
    {IDC_GEN_CODE_LABEL, u"Course code"},
    {IDC_GEN_SHOW_CODE, u"Show on start page"},
    {IDC_GEN_AUTHOR_LABEL, u"Author"},
    {IDC_GEN_SHOW_AUTHOR, u"Show on start page"},
    {IDC_GEN_DATE_LABEL, u"Date"},
    {IDC_GEN_SHOW_DATE, u"Show on start page"},
    {IDC_GEN_DESCRIPTION_LABEL, u"Description"},
    {IDC_GEN_SHOW_DESCRIPTION, u"Show on start page"},
    {IDC_GEN_SIZE_GROUP, u"Course window size"},
    {IDC_GEN_WIDTH_LABEL, u"Width"},
    {IDC_GEN_HEIGHT_LABEL, u"Height"},
    {IDC_GEN_CHANGE_SIZE, u"Change course size..."},
};

// Pairs a text box's dialog ID with the presenter's constant for it. OnInitDialog builds bindings
// from this table and OnCommand looks up edits in it, so one row serves both.
struct GeneralTextId {
    int id;
    int control;
};
const GeneralTextId kGeneralTextIds[] = {
    {IDC_GEN_NAME, Gen::kName},
    {IDC_GEN_CODE, Gen::kCode},
    {IDC_GEN_AUTHOR, Gen::kAuthor},
    {IDC_GEN_DATE, Gen::kDate},
    {IDC_GEN_DESCRIPTION, Gen::kDescription},
};

// The course-size change over the program's windows.
class PageSizeServices : public CourseSizeServices {
public:
    // Keeps the page as a bare pointer and the document as a reference, so both must outlive the
    // object. OnChangeCourseSize meets this by making it a local for a single call.
    PageSizeServices(CWnd* page, CKestrovaDoc& doc) : m_page(page), m_doc(doc) {}
    int Ask(const CString& text, unsigned type) override {
        return AfxMessageBox(text, type | MB_ICONQUESTION);
    }
    // The arguments carry the current size in and the chosen one out. On Cancel they stay
    // untouched and the result is false, so the caller still has the old values.
    bool ChooseSize(int& width, int& height, CString& device) override {
        CDlgResizeScreen dialog(m_page);
        dialog.m_nWidth = width;
        dialog.m_nHeight = height;
        dialog.m_strDevice = device;
        if (dialog.DoModal() != IDOK) {
            return false;
        }
        width = dialog.m_nWidth;
        height = dialog.m_nHeight;
        device = dialog.m_strDevice;
        return true;
    }
    // The canvas gets its new page size before the layout is rescaled from the old size to the new
    // one, so both sizes are needed here.
    void CanvasResized(int oldWidth, int oldHeight, int width, int height) override {
        kv::GetDocumentViews().SetCanvasPageSize(width, height);
        kv::GetDocumentViews().RescaleCourseLayout(oldWidth, oldHeight, width, height);
    }
    void RefreshThemes() override { kv::GetDocumentViews().RefreshThemes(TRUE); }
    void RepositionThemeButtons() override { kv::GetDocumentViews().RepositionThemeButtons(); }
    void OptimiseLayouts() override {
        kv::RelayoutAllQuestionPanels(m_doc);
        kv::RelayoutAllActivityHeadings(m_doc);
    }
    void RebuildThumbnails() override { kv::GetDocumentViews().RebuildThumbnails(); }

private:
    CWnd* m_page;
    CKestrovaDoc& m_doc;
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_PAGE_GENERAL, nullptr, WS_CHILD | WS_BORDER | DS_SETFONT, 120, 1, 568, 375,
                   "MS Sans Serif", 8, kGeneralItems);

BEGIN_MESSAGE_MAP(CChildDlgGeneral, CSettingsPage)
ON_BN_CLICKED(IDC_GEN_CHANGE_SIZE, &CChildDlgGeneral::OnChangeCourseSize)
END_MESSAGE_MAP()

CChildDlgGeneral::CChildDlgGeneral(CWnd* view)
    : CSettingsPage(IDD_PAGE_GENERAL, view), m_closed(this), m_open(this) {}

// Null until OnInitDialog has run with a course. The unchecked cast relies on this page setting
// only a GeneralPresenter.
GeneralPresenter* CChildDlgGeneral::General() const {
    return static_cast<GeneralPresenter*>(Presenter());
}

BOOL CChildDlgGeneral::OnInitDialog() {
    CSettingsPage::OnInitDialog();
    SetCaptions(kGeneralCaptions);
    // The panels are created before the course check, so ExpandMetadata and CollapseMetadata have
    // windows to work on in either case. The page starts with the closed panel showing.
    m_closed.Create(IDD_METADATA_CLOSED, this);
    PlacePanel(m_closed);
    m_closed.ShowWindow(SW_SHOW);
    // The course is set before Create so that the panel already has it while its window is being
    // set up. It may be null.
    m_open.SetCourse(Course());
    m_open.Create(IDD_METADATA_OPEN, this);
    m_open.ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    PlacePanel(m_open);
    m_open.ShowWindow(SW_HIDE);
    if (m_tips.Create(this)) {
        m_tips.AddTool(GetDlgItem(IDC_GEN_CHANGE_SIZE),
                       u"Change the course size to match different device characteristics");
        m_tips.Activate(TRUE);
    }
    CKestrovaDoc* course = Course();
    if (!course) {
        return TRUE;
    }
    const Bound button = Bound::Button;
    std::vector<Binding> bindings = {
        {IDC_GEN_SHOW_NAME, Gen::kShowName, button},
        {IDC_GEN_SHOW_ON_TOP_BAR, Gen::kShowNameOnTopBar, button},
        {IDC_GEN_SHOW_CODE, Gen::kShowCode, button},
        {IDC_GEN_SHOW_AUTHOR, Gen::kShowAuthor, button},
        {IDC_GEN_SHOW_DATE, Gen::kShowDate, button},
        {IDC_GEN_SHOW_DESCRIPTION, Gen::kShowDescription, button},
        {IDC_GEN_WIDTH, Gen::kWidth, Bound::Text},
        {IDC_GEN_HEIGHT, Gen::kHeight, Bound::Text},
    };
    // The text boxes are added from the shared table, so a box listed there cannot be handled in
    // OnCommand yet left unbound.
    for (const GeneralTextId& box : kGeneralTextIds) {
        bindings.push_back({box.id, box.control, Bound::Text});
    }
    SetPresenter(std::make_unique<GeneralPresenter>(*course), std::move(bindings));
    SetDefaults();
    return TRUE;
}

// GetClientRect gives a rectangle that starts at 0,0, so the offset alone puts the panel at the
// page's left edge with its top at kMetadataPanelTop. Both panels share this place, which is why
// only one is shown at a time.
void CChildDlgGeneral::PlacePanel(CDialog& panel) {
    CRect client;
    panel.GetClientRect(&client);
    client.OffsetRect(0, kMetadataPanelTop);
    panel.MoveWindow(&client, TRUE);
}

// Shows the state again afterwards so that the controls follow what the presenter has set; does
// nothing without a presenter.
void CChildDlgGeneral::SetDefaults() {
    if (GeneralPresenter* general = General()) {
        general->SetDefaults();
        ShowState();
    }
}

void CChildDlgGeneral::LoadFromDocument() {
    CSettingsPage::LoadFromDocument();
    m_open.LoadFromDocument();
}

// Reloads only the open panel and leaves the presenter and the page's other controls as they are.
void CChildDlgGeneral::RefreshMetadata() {
    m_open.LoadFromDocument();
}

// The panel is reloaded before it is shown, so it appears with current values rather than those
// from its last use. The closed panel is hidden first because both occupy the same spot.
void CChildDlgGeneral::ExpandMetadata() {
    m_expanded = true;
    m_closed.ShowWindow(SW_HIDE);
    m_open.LoadFromDocument();
    PlacePanel(m_open);
    m_open.ShowWindow(SW_SHOW);
    Invalidate();
}

void CChildDlgGeneral::CollapseMetadata() {
    m_expanded = false;
    m_open.ShowWindow(SW_HIDE);
    PlacePanel(m_closed);
    m_closed.ShowWindow(SW_SHOW);
    Invalidate();
}

// EN_CHANGE and EN_KILLFOCUS from the listed text boxes are dealt with here and go no further. The
// loss of focus passes the text to TypeText once more, but its result then has no effect.
// Everything else, including a click on the size button, must reach the base class, or the message
// map would not see it. While m_showing is set, edits are not treated as typing.
BOOL CChildDlgGeneral::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = static_cast<int>(LOWORD(wParam));
    const UINT code = HIWORD(wParam);
    GeneralPresenter* general = General();
    if (general != nullptr && !m_showing && (code == EN_CHANGE || code == EN_KILLFOCUS)) {
        for (const GeneralTextId& box : kGeneralTextIds) {
            if (box.id == id) {
                // Only a typed change of the name redraws the course-name picture.
                if (general->TypeText(box.control, GetDlgItemText(id)) && code == EN_CHANGE) {
                    RemoveCourseNamePicture(general->Doc());
                }
                return TRUE;
            }
        }
    }
    return CSettingsPage::OnCommand(wParam, lParam);
}

void CChildDlgGeneral::OnChangeCourseSize() {
    CKestrovaDoc* course = Course();
    if (course == nullptr) {
        return;
    }
    PageSizeServices services(this, *course);
    // A true result triggers a full reload, which brings the new width and height into the
    // read-only boxes.
    if (ChangeCourseSize(*course, services)) {
        LoadFromDocument();
    }
}

// Enter is swallowed unless the description has the focus, because a dialog would otherwise treat
// it as its default button or IDOK. This covers the size button too: Enter does not press it. In
// the description the key goes on to CDialog, where ES_WANTRETURN turns it into a new line.
BOOL CChildDlgGeneral::PreTranslateMessage(MSG* pMsg) {
    if (pMsg != nullptr && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        CWnd* focus = GetFocus();
        CWnd* description = GetDlgItem(IDC_GEN_DESCRIPTION);
        if (focus != nullptr && focus == description) {
            return CDialog::PreTranslateMessage(pMsg);
        }
        return TRUE;
    }
    if (pMsg != nullptr) {
        // A result of -1 means that the filter leaves the key alone, and normal dialog handling
        // follows. Any other value, zero included, is the final answer for this message.
        const int filtered = FilterPageKey(*pMsg);
        if (filtered != -1) {
            return filtered;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}
