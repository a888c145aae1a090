/*
 * Supplies the LMS tab, which offers either SCORM options or a lesson folder name. The base page
 * creates an LmsPresenter and shows its values through Bindings; simple edits and clicks go back
 * the same way. OnTabCommand adds the two actions that need more than a binding: choosing a
 * compatibility row by its index, and opening a dialog for the exit value, which is read from the
 * presenter and stored there only on OK.
 */
#include "settingsview/ManagementTabs.h"

#include "dialogs/options/SmallDialogs.h"
#include "document/KestrovaDoc.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/ManagementIds.h"
#include "settingsview/SettingsPage.h"
#include "settingsview/presenters/LmsPresenter.h"

using namespace kv::settings;
using Lms = LmsPresenter;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// The SCORM and lesson sets share the area below the kind buttons; one of them is shown.
const DlgItem kLmsItems[] = {
    {DlgItemKind::GroupBox, IDC_LMS_GROUP, "", 6, 2, 120, 42},
    {DlgItemKind::AutoRadioButton, IDC_LMS_SCORM, "", 14, 14, 100, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_LMS_VORLANI, "", 14, 28, 100, 10},
    {DlgItemKind::LText, IDC_LMS_SCORM_TEXT, "", 136, 10, 300, 20},
    {DlgItemKind::LText, IDC_LMS_VORLANI_TEXT, "", 136, 10, 300, 20},
    {DlgItemKind::LText, IDC_LMS_SCORM_HEADING, "", 10, 52, 400, 8},
    {DlgItemKind::AutoRadioButton, IDC_LMS_VERSION12, "", 14, 66, 100, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_LMS_VERSION2004, "", 120, 66, 100, 10},
    {DlgItemKind::AutoCheckBox, IDC_LMS_CREATE_ZIP, "", 14, 82, 200, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::LText, IDC_LMS_COMPATIBILITY_LABEL, "", 14, 100, 60, 8},
    {DlgItemKind::ComboBox, IDC_LMS_COMPATIBILITY, "", 76, 98, 100, 60,
     CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_LMS_NEW_WINDOW, "", 14, 118, 300, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_LMS_LOCK_PASSED, "", 14, 132, 300, 10, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_LMS_SET_EXIT, "", 14, 148, 60, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_LMS_FOLDER_LABEL, "", 14, 54, 70, 8},
    {DlgItemKind::EditText, IDC_LMS_FOLDER, "", 86, 52, 150, 12, ES_AUTOHSCROLL | ES_LOWERCASE | WS_TABSTOP},
};

// Both description texts occupy the same rectangle in kLmsItems, so a longer wording must still
// fit 300 by 20 dialog units.
const PageCaption kLmsCaptions[] = {
    {IDC_LMS_GROUP, u"Learning Management System"},
    {IDC_LMS_SCORM, u"SCORM"},
    {IDC_LMS_VORLANI, u"Vorlani"},
    {IDC_LMS_SCORM_TEXT,
     u"Kestrova can create SCORM compliant content that can communicate with a SCORM conformant LMS."},
    {IDC_LMS_VORLANI_TEXT,
     u"Converts courses so that they can be used as lessons in the Vorlani LMS.  You can then upload the lesson to "
     u"Vorlani."},
    {IDC_LMS_SCORM_HEADING, u"Metadata for a SCORM course is to be set at Settings > General > Advanced"},
    {IDC_LMS_VERSION12, u"SCORM version 1.2"},
    {IDC_LMS_VERSION2004, u"SCORM version 2004"},
    {IDC_LMS_CREATE_ZIP, u"Create separate package (PIF)"},
    {IDC_LMS_COMPATIBILITY_LABEL, u"Compatible with:"},
    {IDC_LMS_NEW_WINDOW, u"LMS will automatically open course in a new window"},
    {IDC_LMS_LOCK_PASSED, u"When passed don't allow a lesson's status to be changed"},
    {IDC_LMS_SET_EXIT, u"Set exit"},
    {IDC_LMS_FOLDER_LABEL, u"Lesson folder name"},
};
} // namespace

KV_DIALOG_TEMPLATE(IDD_MANAGEMENT_LMS, "         LMS         ", WS_CHILD | DS_SETFONT, 0, 0, 440, 190,
                   "MS Sans Serif", 8, kLmsItems);

CPropPageManagementLMS::CPropPageManagementLMS()
    : CManagementTabPage(IDD_MANAGEMENT_LMS, u"         LMS         ", true) {}

// The cast relies on MakePresenter building an LmsPresenter. OnTabCommand and OnSetExit use the
// result without a null test because the base OnCommand requires a presenter before it calls them.
LmsPresenter* CPropPageManagementLMS::Lms() const {
    return static_cast<LmsPresenter*>(Form());
}

std::unique_ptr<FormPresenter> CPropPageManagementLMS::MakePresenter(CKestrovaDoc& doc) {
    return std::make_unique<LmsPresenter>(doc);
}

// The labels, texts and the exit button are bound as Other beside the controls that carry a value.
// The compatibility box is the one List here; its selection is also handled in OnTabCommand. The
// group box has no row and so stays outside the presenter's control.
std::vector<Binding> CPropPageManagementLMS::Bindings() const {
    const Bound button = Bound::Button;
    const Bound other = Bound::Other;
    return {{IDC_LMS_SCORM, Lms::kSCORM, button},
            {IDC_LMS_VORLANI, Lms::kVorlani, button},
            {IDC_LMS_SCORM_TEXT, Lms::kSCORMText, other},
            {IDC_LMS_VORLANI_TEXT, Lms::kVorlaniText, other},
            {IDC_LMS_SCORM_HEADING, Lms::kSCORMHeading, other},
            {IDC_LMS_VERSION12, Lms::kVersion12, button},
            {IDC_LMS_VERSION2004, Lms::kVersion2004, button},
            {IDC_LMS_CREATE_ZIP, Lms::kCreateZip, button},
            {IDC_LMS_COMPATIBILITY_LABEL, Lms::kCompatibilityLabel, other},
            {IDC_LMS_COMPATIBILITY, Lms::kCompatibility, Bound::List},
            {IDC_LMS_NEW_WINDOW, Lms::kNewWindow, button},
            {IDC_LMS_LOCK_PASSED, Lms::kLockPassed, button},
            {IDC_LMS_SET_EXIT, Lms::kSetExit, other},
            {IDC_LMS_FOLDER_LABEL, Lms::kFolderLabel, other},
            {IDC_LMS_FOLDER, Lms::kFolder, Bound::Text}};
}

// Runs before the presenter exists, which is why the rows come from a static function. They must
// be in the list before the first ShowState, or there would be no row to select.
void CPropPageManagementLMS::SetUpControls() {
    SetPageCaptions(*this, kLmsCaptions);
    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_LMS_COMPATIBILITY));
    for (const CString& row : LmsPresenter::CompatibilityRows()) {
        // The box has CBS_SORT, so AddString puts each row at its sorted place and not at the end.
        list->AddString(row);
    }
}

bool CPropPageManagementLMS::OnTabCommand(int id, UINT code) {
    if (id == IDC_LMS_COMPATIBILITY && code == CBN_SELCHANGE) {
        // GetCurSel gives a zero-based position in the sorted list, so the first visible row is 0.
        // No ShowState follows, as the box already displays the user's choice.
        Lms()->ChooseCompatibility(static_cast<CComboBox*>(GetDlgItem(IDC_LMS_COMPATIBILITY))->GetCurSel());
        return true;
    }
    if (id == IDC_LMS_SET_EXIT && code == BN_CLICKED) {
        OnSetExit();
        return true;
    }
    return false;
}

// The dialog works on its own copies of the version and exit value, which must be set before
// DoModal, since that call creates the window and returns only when it closes.
void CPropPageManagementLMS::OnSetExit() {
    LmsPresenter* lms = Lms();
    CDlgSCORMExitCode dialog(this);
    // Turns the document's setting into the dialog's 1 or 0: a SCORM12 of 1 gives 1, and any other
    // value gives 0.
    dialog.m_nVersion = lms->Doc().SCORM12 == 1 ? 1 : 0;
    dialog.m_strExit = lms->ExitValue();
    // Cancel skips the store, so the earlier exit value stays.
    if (dialog.DoModal() == IDOK) {
        lms->StoreExitValue(dialog.m_strExit);
    }
}
