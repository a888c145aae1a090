/*
 * Provides two alternative child dialogs for the General page: a one-line strip, and a full editor
 * for the course's learning-object metadata. Each has a picture button that asks the parent page
 * to swap to the other. The editor fills captions and list rows first, then creates a
 * MetadataPresenter and binds its controls to it. From then on presenter state goes to the windows
 * through PresenterControls, and edits come back through OnCommand. The course must be set before
 * the editor's window is created, because the presenter is built only during dialog
 * initialisation.
 */
#include "settingsview/MetadataPanels.h"

#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/ChildDlgGeneral.h"
#include "settingsview/GeneralIds.h"
#include "settingsview/SettingsPage.h"
#include "settingsview/presenters/MetadataPresenter.h"

using namespace kv::settings;
using Meta = MetadataPresenter;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// Without CBS_SORT the rows stay in the order they are added, so a row index means the same to the
// combo box and to the presenter.
constexpr DWORD kMetaList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// ES_WANTRETURN makes Enter start a new line in the field instead of pressing the dialog's default
// button.
constexpr DWORD kMetaLong = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP;
constexpr const char16_t kMetaCaption[] =
    u"Advanced: Learning Object Metadata (LOM) Editor - for use with a SCORM Compliant Learning Management System";

// The button and the caption start at the same place as in kOpenItems, so they do not move when
// the panels are swapped.
const DlgItem kClosedItems[] = {
    {DlgItemKind::PushButton, IDC_META_BUTTON, "", 2, 2, 14, 12, BS_BITMAP | WS_TABSTOP},
    {DlgItemKind::LText, IDC_META_CAPTION, "", 20, 4, 420, 8},
};

// Positions and sizes are in dialog units, and the order of the items is the tab order. A combo
// box's height includes its dropped list: 120 for the language list, not the height of the closed
// box. The texts are empty because OnInitDialog sets them from kOpenCaptions.
const DlgItem kOpenItems[] = {
    {DlgItemKind::PushButton, IDC_META_BUTTON, "", 2, 2, 14, 12, BS_BITMAP | WS_TABSTOP},
    {DlgItemKind::LText, IDC_META_CAPTION, "", 20, 4, 520, 8},
    {DlgItemKind::LText, IDC_META_TEXT1, "", 8, 16, 545, 8},
    {DlgItemKind::LText, IDC_META_TEXT2, "", 8, 25, 545, 16},
    {DlgItemKind::LText, IDC_META_TEXT3, "", 8, 42, 545, 8},
    {DlgItemKind::LText, IDC_META_LANGUAGE_LABEL, "", 8, 56, 50, 8},
    {DlgItemKind::ComboBox, IDC_META_LANGUAGE, "", 60, 54, 90, 120, kMetaList},
    {DlgItemKind::LText, IDC_META_STATUS_LABEL, "", 190, 56, 38, 8},
    {DlgItemKind::ComboBox, IDC_META_STATUS, "", 230, 54, 90, 80, kMetaList},
    {DlgItemKind::LText, IDC_META_PURPOSE_LABEL, "", 360, 56, 38, 8},
    {DlgItemKind::ComboBox, IDC_META_PURPOSE, "", 400, 54, 150, 120, kMetaList},
    {DlgItemKind::LText, IDC_META_CATALOG_LABEL, "", 8, 72, 50, 8},
    {DlgItemKind::EditText, IDC_META_CATALOG, "", 60, 70, 120, 12, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_META_ENTRY_LABEL, "", 190, 72, 38, 8},
    {DlgItemKind::EditText, IDC_META_ENTRY, "", 230, 70, 120, 12, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_META_VERSION_LABEL, "", 360, 72, 38, 8},
    {DlgItemKind::EditText, IDC_META_VERSION, "", 400, 70, 150, 12, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_META_TYPE_LABEL, "", 8, 88, 50, 8},
    {DlgItemKind::ComboBox, IDC_META_TYPE, "", 60, 86, 120, 160, kMetaList},
    {DlgItemKind::AutoCheckBox, IDC_META_COST, "", 190, 88, 50, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_META_COPYRIGHT, "", 250, 88, 70, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_META_KEYWORDS_LABEL, "", 8, 104, 50, 8},
    {DlgItemKind::EditText, IDC_META_KEYWORDS, "", 60, 102, 220, 22, kMetaLong},
    {DlgItemKind::LText, IDC_META_RIGHTS_LABEL, "", 290, 104, 40, 8},
    {DlgItemKind::EditText, IDC_META_RIGHTS, "", 330, 102, 220, 22, kMetaLong},
    {DlgItemKind::GroupBox, IDC_META_AUTHOR_GROUP, "", 8, 128, 272, 64},
    {DlgItemKind::LText, IDC_META_ORGANIZATION_LABEL, "", 14, 140, 54, 8},
    {DlgItemKind::EditText, IDC_META_ORGANIZATION, "", 70, 138, 200, 11, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_META_ADDRESS_LABEL, "", 14, 152, 54, 8},
    {DlgItemKind::EditText, IDC_META_ADDRESS, "", 70, 150, 200, 11, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_META_TELEPHONE_LABEL, "", 14, 164, 54, 8},
    {DlgItemKind::EditText, IDC_META_TELEPHONE, "", 70, 162, 200, 11, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_META_EMAIL_LABEL, "", 14, 176, 54, 8},
    {DlgItemKind::EditText, IDC_META_EMAIL, "", 70, 174, 200, 11, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::GroupBox, IDC_META_CONTENT_GROUP, "", 286, 128, 272, 40},
    {DlgItemKind::LText, IDC_META_TITLE_LABEL, "", 292, 140, 54, 8},
    {DlgItemKind::EditText, IDC_META_TITLE, "", 348, 138, 200, 11, ES_AUTOHSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_META_ITEM_TITLE_LABEL, "", 292, 152, 54, 8},
    {DlgItemKind::EditText, IDC_META_ITEM_TITLE, "", 348, 150, 200, 11, ES_AUTOHSCROLL | WS_TABSTOP},
};

const PageCaption kOpenCaptions[] = {
    {IDC_META_CAPTION, kMetaCaption},
    {IDC_META_TEXT1, u"A Learning Object is a defined unit of learning, education or training."},
    {IDC_META_TEXT2,
     u"Learning Object Metadata (LOM) is the 'card catalog' for a Learning Object.  Much like a library's card "
     u"catalog, the LOM contains a description of an item, its author, creation date and so on."},
    {IDC_META_TEXT3, u"Note, only a subset of LOM is available."},
    {IDC_META_LANGUAGE_LABEL, u"Language"},
    {IDC_META_STATUS_LABEL, u"Status"},
    {IDC_META_PURPOSE_LABEL, u"Purpose"},
    {IDC_META_CATALOG_LABEL, u"Catalog"},
    {IDC_META_ENTRY_LABEL, u"Entry"},
    {IDC_META_VERSION_LABEL, u"Version"},
    {IDC_META_TYPE_LABEL, u"Type"},
    {IDC_META_COST, u"Cost"},
    {IDC_META_COPYRIGHT, u"Copyright"},
    {IDC_META_KEYWORDS_LABEL, u"Keywords"},
    {IDC_META_RIGHTS_LABEL, u"Rights"},
    {IDC_META_AUTHOR_GROUP, u"Author"},
    {IDC_META_ORGANIZATION_LABEL, u"Organization"},
    {IDC_META_ADDRESS_LABEL, u"Address"},
    {IDC_META_TELEPHONE_LABEL, u"Telephone"},
    {IDC_META_EMAIL_LABEL, u"Email"},
    {IDC_META_CONTENT_GROUP, u"Content Organisation"},
    {IDC_META_TITLE_LABEL, u"Title"},
    {IDC_META_ITEM_TITLE_LABEL, u"Item title"},
};

// Pairs a dialog control id with the presenter's number for the same field.
struct MetaBox {
    int id;
    int control;
};
// Both the bindings and OnCommand walk this table, so an edit field listed here is shown and also
// has its typing passed on.
const MetaBox kMetaTexts[] = {
    {IDC_META_CATALOG, Meta::kCatalog},      {IDC_META_ENTRY, Meta::kEntry},
    {IDC_META_VERSION, Meta::kVersion},      {IDC_META_KEYWORDS, Meta::kKeywords},
    {IDC_META_RIGHTS, Meta::kRights},        {IDC_META_ORGANIZATION, Meta::kOrganization},
    {IDC_META_ADDRESS, Meta::kAddress},      {IDC_META_TELEPHONE, Meta::kTelephone},
    {IDC_META_EMAIL, Meta::kEmail},          {IDC_META_TITLE, Meta::kTitle},
    {IDC_META_ITEM_TITLE, Meta::kItemTitle},
};
// Used three times: to fill the rows, to bind the lists and to recognise a changed selection.
const MetaBox kMetaLists[] = {
    {IDC_META_LANGUAGE, Meta::kLanguage},
    {IDC_META_STATUS, Meta::kStatus},
    {IDC_META_PURPOSE, Meta::kPurpose},
    {IDC_META_TYPE, Meta::kType},
};

// Gives null when the parent is not the General page, so callers test the result before using it.
CChildDlgGeneral* GeneralPageOf(CWnd* panel) {
    return dynamic_cast<CChildDlgGeneral*>(panel->GetParent());
}
} // namespace

// There is no WS_VISIBLE, so creating the panel does not show it. DS_CONTROL lets the Tab key move
// between its controls and those of the page around it.
KV_DIALOG_TEMPLATE(IDD_METADATA_CLOSED, nullptr, WS_CHILD | DS_SETFONT | DS_CONTROL, 0, 0, 560, 18,
                   "MS Sans Serif", 8, kClosedItems);
KV_DIALOG_TEMPLATE(IDD_METADATA_OPEN, nullptr, WS_CHILD | DS_SETFONT | DS_CONTROL, 0, 0, 562, 196,
                   "MS Sans Serif", 8, kOpenItems);

BEGIN_MESSAGE_MAP(CChdMetadataClosed, CDialog)
ON_BN_CLICKED(IDC_META_BUTTON, &CChdMetadataClosed::OnExpand)
END_MESSAGE_MAP()

CChdMetadataClosed::CChdMetadataClosed(CWnd* page) : CDialog(IDD_METADATA_CLOSED, page) {}

BOOL CChdMetadataClosed::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_META_CAPTION, kMetaCaption);
    // The button uses the bitmap without taking ownership, so the picture is a member that lives
    // as long as the panel. If loading fails the button stays blank but still works.
    if (m_picture.LoadBitmap(IDB_METADATA_COLLAPSED)) {
        static_cast<CButton*>(GetDlgItem(IDC_META_BUTTON))->SetBitmap(m_picture.GetSafeHandle());
    }
    return TRUE;
}

void CChdMetadataClosed::OnExpand() {
    if (CChildDlgGeneral* page = GeneralPageOf(this)) {
        page->ExpandMetadata();
    }
}

BEGIN_MESSAGE_MAP(CChdMetadataOpen, CDialog)
ON_BN_CLICKED(IDC_META_BUTTON, &CChdMetadataOpen::OnCollapse)
END_MESSAGE_MAP()

CChdMetadataOpen::CChdMetadataOpen(CWnd* page) : CDialog(IDD_METADATA_OPEN, page) {}
CChdMetadataOpen::~CChdMetadataOpen() = default;

// The cast holds because OnInitDialog stores no other kind of presenter. The result is null until
// then, and stays null when no course was set.
MetadataPresenter* CChdMetadataOpen::Metadata() const {
    return static_cast<MetadataPresenter*>(m_controls.Presenter());
}

// Prepares everything that does not depend on a course first, then binds the presenter and shows
// its defaults.
BOOL CChdMetadataOpen::OnInitDialog() {
    CDialog::OnInitDialog();
    SetPageCaptions(*this, kOpenCaptions);
    CreatePageFont(m_bold, u"MS Sans Serif", 8, 600);
    // The controls keep only the font's handle, so m_bold has to outlive them.
    for (int id : {IDC_META_CAPTION, IDC_META_AUTHOR_GROUP, IDC_META_CONTENT_GROUP}) {
        GetDlgItem(id)->SetFont(&m_bold);
    }
    if (m_picture.LoadBitmap(IDB_METADATA_EXPANDED)) {
        static_cast<CButton*>(GetDlgItem(IDC_META_BUTTON))->SetBitmap(m_picture.GetSafeHandle());
    }
    for (int id : {IDC_META_KEYWORDS, IDC_META_RIGHTS}) {
        // The limit applies to what the user types; text set by the program is not cut by it.
        static_cast<CEdit*>(GetDlgItem(id))->SetLimitText(MetadataPresenter::kLongTextLimit);
    }
    // The rows have to be in place before the first Show, which selects them by index.
    for (const MetaBox& list : kMetaLists) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(list.id));
        for (const CString& row : MetadataPresenter::Rows(list.control)) {
            combo->AddString(row);
        }
    }
    // Without a course the panel still has its captions and rows but no presenter, so loading,
    // defaults and edits do nothing.
    if (m_course == nullptr) {
        return TRUE;
    }
    std::vector<Binding> bindings;
    for (const MetaBox& box : kMetaTexts) {
        bindings.push_back({box.id, box.control, Bound::Text});
    }
    for (const MetaBox& list : kMetaLists) {
        bindings.push_back({list.id, list.control, Bound::List});
    }
    // Check boxes are bound as buttons, so PresenterControls::Command handles their clicks. It
    // does not handle Text and List bindings, which is why OnCommand looks those up itself.
    bindings.push_back({IDC_META_COST, Meta::kCost, Bound::Button});
    bindings.push_back({IDC_META_COPYRIGHT, Meta::kCopyright, Bound::Button});
    // The presenter has to be stored before SetDefaults, which does nothing while Metadata() is
    // null.
    m_controls.Set(std::make_unique<MetadataPresenter>(*m_course), std::move(bindings));
    SetDefaults();
    return TRUE;
}

void CChdMetadataOpen::Show() {
    m_controls.Show(*this);
}

// Rereads the course through the presenter and then refreshes the controls. Before the window
// exists there is no presenter, so the call has no effect.
void CChdMetadataOpen::LoadFromDocument() {
    if (MetadataPresenter* metadata = Metadata()) {
        metadata->LoadFromDocument();
        Show();
    }
}

// Works like LoadFromDocument, but the presenter falls back to its defaults instead of reading the
// course.
void CChdMetadataOpen::SetDefaults() {
    if (MetadataPresenter* metadata = Metadata()) {
        metadata->SetDefaults();
        Show();
    }
}

// Takes edits for the presenter and leaves the rest to the base class. For example, a click on
// Cost matches neither table, so m_controls.Command passes it on as a click and shows the state
// again.
BOOL CChdMetadataOpen::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = static_cast<int>(LOWORD(wParam));
    const UINT code = HIWORD(wParam);
    MetadataPresenter* metadata = Metadata();
    // Setting a field's text from Show can itself raise EN_CHANGE. Without the showing test, that
    // text would go back to the presenter as if the user had typed it.
    if (metadata != nullptr && !m_controls.showing) {
        for (const MetaBox& box : kMetaTexts) {
            // The text is passed on at each change and once more when the field loses focus. Show
            // is not called here, so the caret stays where the user is typing.
            if (box.id == id && (code == EN_CHANGE || code == EN_KILLFOCUS)) {
                metadata->TypeText(box.control, GetDlgItemText(id));
                return TRUE;
            }
        }
        for (const MetaBox& list : kMetaLists) {
            if (list.id == id && code == CBN_SELCHANGE) {
                metadata->Select(list.control, static_cast<CComboBox*>(GetDlgItem(id))->GetCurSel());
                return TRUE;
            }
        }
        if (m_controls.Command(*this, id, code)) {
            return TRUE;
        }
    }
    // The collapse button is not bound, so its click gets here and reaches OnCollapse through the
    // message map.
    return CDialog::OnCommand(wParam, lParam);
}

void CChdMetadataOpen::OnCollapse() {
    if (CChildDlgGeneral* page = GeneralPageOf(this)) {
        page->CollapseMetadata();
    }
}
