/*
 * Supplies the App tab: a static table of controls, their captions, and the links between those
 * controls and an AppPresenter. The base page creates the presenter through MakePresenter, shows
 * its values and offers each command to the bindings first; what they decline reaches
 * OnTabCommand, which serves the help and browse buttons. A picked file goes to the presenter, and
 * ShowState then brings the controls into line with it.
 */
#include "settingsview/ManagementTabs.h"

#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/ManagementIds.h"
#include "settingsview/SettingsPage.h"
#include "settingsview/presenters/AppPresenter.h"

using namespace kv::settings;
using App = AppPresenter;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// ES_AUTOHSCROLL lets the text run past the visible width of its box; without it typing stops at
// the right edge.
constexpr DWORD kAppLine = ES_AUTOHSCROLL | WS_TABSTOP;
// After kind, id and text come x, y, width and height in dialog units. The name box starts at 88
// and is 190 wide, so it ends at 278, four units before its help button at 282. Row order is also
// the Tab key order, so moving a row changes keyboard navigation. Labels and check boxes are empty
// here and get their text from kAppCaptions.
const DlgItem kAppItems[] = {
    {DlgItemKind::LText, IDC_APP_NAME_LABEL, "", 10, 10, 76, 8},
    {DlgItemKind::EditText, IDC_APP_NAME, "", 88, 8, 190, 12, kAppLine},
    {DlgItemKind::PushButton, IDC_APP_NAME_HELP, "?", 282, 7, 14, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_APP_DESCRIPTION_LABEL, "", 10, 26, 76, 8},
    {DlgItemKind::EditText, IDC_APP_DESCRIPTION, "", 88, 24, 190, 12, kAppLine},
    {DlgItemKind::LText, IDC_APP_CONTACT_LABEL, "", 10, 42, 76, 8},
    {DlgItemKind::EditText, IDC_APP_CONTACT, "", 88, 40, 190, 12, kAppLine},
    {DlgItemKind::PushButton, IDC_APP_CONTACT_HELP, "?", 282, 39, 14, 14, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_APP_NO_PROCESSING, "", 10, 58, 280, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_APP_NOTES_LABEL, "", 10, 74, 76, 8},
    {DlgItemKind::EditText, IDC_APP_NOTES, "", 88, 72, 190, 24,
     ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_APP_PRODUCE_LABEL, "", 310, 10, 100, 8},
    {DlgItemKind::AutoCheckBox, IDC_APP_ANDROID, "", 316, 24, 100, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_APP_DIRECT_DOWNLOAD, "", 328, 38, 100, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_APP_GOOGLE_PLAY, "", 328, 52, 100, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_APP_IOS, "", 316, 66, 120, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_APP_IMAGES_LABEL, "", 10, 102, 76, 8},
    {DlgItemKind::LText, IDC_APP_ICON_LABEL, "", 20, 116, 60, 8},
    {DlgItemKind::EditText, IDC_APP_ICON, "", 88, 114, 260, 12, kAppLine},
    {DlgItemKind::PushButton, IDC_APP_ICON_BROWSE, "...", 352, 113, 20, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_APP_SPLASH_LABEL, "", 20, 132, 60, 8},
    {DlgItemKind::EditText, IDC_APP_SPLASH, "", 88, 130, 260, 12, kAppLine},
    {DlgItemKind::PushButton, IDC_APP_SPLASH_BROWSE, "...", 352, 129, 20, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_APP_SHOT1_LABEL, "", 20, 148, 60, 8},
    {DlgItemKind::EditText, IDC_APP_SHOT1, "", 88, 146, 260, 12, kAppLine},
    {DlgItemKind::PushButton, IDC_APP_SHOT1_BROWSE, "...", 352, 145, 20, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_APP_SHOT2_LABEL, "", 20, 164, 60, 8},
    {DlgItemKind::EditText, IDC_APP_SHOT2, "", 88, 162, 260, 12, kAppLine},
    {DlgItemKind::PushButton, IDC_APP_SHOT2_BROWSE, "...", 352, 161, 20, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_APP_NOTE, "", 10, 180, 420, 8},
};

const PageCaption kAppCaptions[] = {
    {IDC_APP_NAME_LABEL, u"App name:"},
    {IDC_APP_DESCRIPTION_LABEL, u"Description:"},
    {IDC_APP_CONTACT_LABEL, u"Contact email address"},
    {IDC_APP_NO_PROCESSING, u"Don't send for processing (no app is produced)"},
    {IDC_APP_NOTES_LABEL, u"Any additional notes"},
    {IDC_APP_PRODUCE_LABEL, u"Produce app for"},
    {IDC_APP_ANDROID, u"Android"},
    {IDC_APP_DIRECT_DOWNLOAD, u"Direct download"},
    {IDC_APP_GOOGLE_PLAY, u"Google Play Store"},
    {IDC_APP_IOS, u"iOS (via Apple App store)"},
    {IDC_APP_IMAGES_LABEL, u"App images:"},
    {IDC_APP_ICON_LABEL, u"Icon"},
    {IDC_APP_SPLASH_LABEL, u"Splashscreen"},
    {IDC_APP_SHOT1_LABEL, u"Screenshot1"},
    {IDC_APP_SHOT2_LABEL, u"Screenshot2"},
    {IDC_APP_NOTE,
     u"Note: To enable tracking of users you must also complete the Web-based database tab for ASP."},
};

// Pairs a browse button's dialog id with the presenter's constant for the picture it chooses, not
// with the dialog id of the box beside it.
struct AppPictureBox {
    int browseId;
    int control;
};
const AppPictureBox kAppPictures[] = {
    {IDC_APP_ICON_BROWSE, App::kIcon},
    {IDC_APP_SPLASH_BROWSE, App::kSplashScreen},
    {IDC_APP_SHOT1_BROWSE, App::kScreenshot1},
    {IDC_APP_SHOT2_BROWSE, App::kScreenshot2},
};

// The file dialog reads this as pairs split by '|', the shown text and then its patterns, with
// "||" as the end mark. Patterns within a pair are split by ';'. A new picture type has to go in
// both halves of the first pair, or the list and the filter disagree.
const char16_t* const kAppPictureFilter =
    u"Picture Files (*.bmp,*.gif,*.jpg,*.jpeg,*.png,*.wmf)|*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.wmf|All Files (*.*)|*.*||";
const char16_t* const kAppNameHelp =
    u"The name of the App that is visible to users.\n\nNote that Apps are not created immediately when the project is "
    u"published.  The published output is sent to us to convert the app-compatible published output into an App.";
const char16_t* const kAppContactHelp = u"You will receive an email when your App is ready.";
} // namespace

KV_DIALOG_TEMPLATE(IDD_MANAGEMENT_APP, "         App         ", WS_CHILD | DS_SETFONT, 0, 0, 440, 190,
                   "MS Sans Serif", 8, kAppItems);

// The false switches off the white background, so this tab is coloured by the shared
// OnCtlColorCommon, unlike the other three tabs.
CPropPageManagementApp::CPropPageManagementApp()
    : CManagementTabPage(IDD_MANAGEMENT_APP, u"         App         ", false) {}

// The cast is unchecked and holds because MakePresenter builds an AppPresenter; change both
// together. The result is null while the page has no presenter.
AppPresenter* CPropPageManagementApp::App() const {
    return static_cast<AppPresenter*>(Form());
}

std::unique_ptr<FormPresenter> CPropPageManagementApp::MakePresenter(CKestrovaDoc& doc) {
    return std::make_unique<AppPresenter>(doc);
}

// Each row joins a dialog control to a presenter control and says how its value travels: as text
// or as a button's check state. The help and browse buttons have no row, as OnTabCommand handles
// them.
std::vector<Binding> CPropPageManagementApp::Bindings() const {
    const Bound text = Bound::Text;
    const Bound button = Bound::Button;
    return {{IDC_APP_NAME, App::kName, text},
            {IDC_APP_DESCRIPTION, App::kDescription, text},
            {IDC_APP_CONTACT, App::kContactEmail, text},
            {IDC_APP_NO_PROCESSING, App::kNoProcessing, button},
            {IDC_APP_NOTES, App::kNotes, text},
            {IDC_APP_ANDROID, App::kAndroid, button},
            {IDC_APP_IOS, App::kIOS, button},
            {IDC_APP_DIRECT_DOWNLOAD, App::kDirectDownload, button},
            {IDC_APP_GOOGLE_PLAY, App::kGooglePlay, button},
            {IDC_APP_ICON, App::kIcon, text},
            {IDC_APP_SPLASH, App::kSplashScreen, text},
            {IDC_APP_SHOT1, App::kScreenshot1, text},
            {IDC_APP_SHOT2, App::kScreenshot2, text}};
}

void CPropPageManagementApp::SetUpControls() {
    SetPageCaptions(*this, kAppCaptions);
}

// The base OnCommand calls this only when a presenter exists and the bindings have declined the
// command. Returning false hands the command on to the framework's page class.
bool CPropPageManagementApp::OnTabCommand(int id, UINT code) {
    if (code != BN_CLICKED) {
        return false;
    }
    if (id == IDC_APP_NAME_HELP || id == IDC_APP_CONTACT_HELP) {
        AfxMessageBox(CString(id == IDC_APP_NAME_HELP ? kAppNameHelp : kAppContactHelp),
                      MB_OK | MB_ICONINFORMATION);
        return true;
    }
    // A click on the first screenshot's button matches the third row and calls Browse with
    // App::kScreenshot1. Another picture needs only a row here, besides its controls and binding.
    for (const AppPictureBox& picture : kAppPictures) {
        if (picture.browseId == id) {
            Browse(picture.control);
            return true;
        }
    }
    return false;
}

void CPropPageManagementApp::Browse(int control) {
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, kAppPictureFilter, this);
    if (dialog.DoModal() == IDOK) {
        // Reached only on OK, so Cancel leaves the presenter and the boxes as they were. The path
        // is stored first and shown second; without ShowState the box would keep its old text.
        App()->ChoosePicture(control, dialog.GetPathName());
        ShowState();
    }
}
