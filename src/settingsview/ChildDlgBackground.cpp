/*
 * Builds the settings page for the course's background, background audio, logo and bars, and
 * routes its commands to a BackgroundPagePresenter. OnInitDialog lays out and binds the controls,
 * while OnCommand takes the notifications that need more than a binding: the three file paths, the
 * colour, the help text and two editors. File paths reach the presenter by the same call whether
 * typed or browsed for. What OnCommand does not take goes to CSettingsPage, which serves the bound
 * check boxes and radio buttons. The colour is carried separately by ShowColour, so it has to
 * follow the base class's display of the state.
 */
#include "settingsview/ChildDlgBackground.h"

#include "dialogs/options/SmallDialogs.h"
#include "document/DocumentViews.h"
#include "document/KestrovaDoc.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/LookPageIds.h"
#include "settingsview/SettingsIds.h"
#include "settingsview/SettingsViewServices.h"
#include "settingsview/presenters/BackgroundPagePresenter.h"

using namespace kv::settings;
using BP = BackgroundPagePresenter;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
constexpr DWORD kBkgTab = WS_TABSTOP;
// ES_AUTOHSCROLL lets a path run on past the visible width of the field; without it typing would
// stop at the right edge.
constexpr DWORD kBkgPathEdit = ES_AUTOHSCROLL | WS_TABSTOP;
// Row order is tab order. WS_GROUP on 'As is' starts the radio group and WS_GROUP on the 'Edit
// Background' button ends it, so 'As is', 'Resize', 'Center' and 'Tile' exclude one another. A
// control inserted among them joins that group.
const DlgItem kBackgroundItems[] = {
    {DlgItemKind::GroupBox, IDC_BKG_GROUP, "", 8, 4, 500, 122},
    {DlgItemKind::AutoCheckBox, IDC_BKG_USE, "", 16, 16, 100, 10, kBkgTab},
    {DlgItemKind::LText, IDC_BKG_TEXT, "", 28, 30, 470, 10},
    {DlgItemKind::LText, IDC_BKG_COLOUR_LABEL, "", 28, 46, 60, 8},
    {DlgItemKind::PushButton, IDC_BKG_COLOUR, "", 92, 43, 50, 14, kBkgTab},
    {DlgItemKind::LText, IDC_BKG_IMAGE_TEXT, "", 28, 64, 470, 8},
    {DlgItemKind::EditText, IDC_BKG_IMAGE, "", 28, 76, 330, 12, kBkgPathEdit},
    {DlgItemKind::PushButton, IDC_BKG_IMAGE_BROWSE, "", 364, 75, 55, 14, kBkgTab},
    {DlgItemKind::PushButton, IDC_BKG_IMAGE_CLEAR, "", 424, 75, 45, 14, kBkgTab},
    {DlgItemKind::AutoRadioButton, IDC_BKG_AS_IS, "", 28, 96, 50, 10, WS_GROUP | kBkgTab},
    {DlgItemKind::AutoRadioButton, IDC_BKG_RESIZE, "", 84, 96, 50, 10},
    {DlgItemKind::AutoRadioButton, IDC_BKG_CENTRE, "", 140, 96, 50, 10},
    {DlgItemKind::AutoRadioButton, IDC_BKG_TILE, "", 196, 96, 50, 10},
    {DlgItemKind::PushButton, IDC_BKG_EDIT, "", 28, 109, 80, 14, WS_GROUP | kBkgTab},
    {DlgItemKind::GroupBox, IDC_BKG_AUDIO_GROUP, "", 8, 132, 500, 68},
    {DlgItemKind::AutoCheckBox, IDC_BKG_AUDIO, "", 16, 144, 120, 10, kBkgTab},
    {DlgItemKind::LText, IDC_BKG_AUDIO_TEXT, "", 28, 158, 470, 8},
    {DlgItemKind::EditText, IDC_BKG_AUDIO_FILE, "", 28, 170, 330, 12, kBkgPathEdit},
    {DlgItemKind::PushButton, IDC_BKG_AUDIO_BROWSE, "", 364, 169, 55, 14, kBkgTab},
    {DlgItemKind::PushButton, IDC_BKG_AUDIO_CLEAR, "", 424, 169, 45, 14, kBkgTab},
    {DlgItemKind::AutoCheckBox, IDC_BKG_LOOP, "", 28, 186, 60, 10, kBkgTab},
    {DlgItemKind::GroupBox, IDC_BKG_LOGO_GROUP, "", 8, 206, 500, 56},
    {DlgItemKind::AutoCheckBox, IDC_BKG_LOGO, "", 16, 218, 60, 10, kBkgTab},
    {DlgItemKind::LText, IDC_BKG_LOGO_TEXT, "", 28, 232, 470, 8},
    {DlgItemKind::EditText, IDC_BKG_LOGO_FILE, "", 28, 244, 330, 12, kBkgPathEdit},
    {DlgItemKind::PushButton, IDC_BKG_LOGO_BROWSE, "", 364, 243, 55, 14, kBkgTab},
    {DlgItemKind::PushButton, IDC_BKG_LOGO_CLEAR, "", 424, 243, 45, 14, kBkgTab},
    {DlgItemKind::GroupBox, IDC_BKG_BARS_GROUP, "", 8, 268, 500, 110},
    {DlgItemKind::AutoCheckBox, IDC_BKG_SWAP, "", 16, 282, 250, 10, kBkgTab},
    {DlgItemKind::AutoCheckBox, IDC_BKG_SHOW_TOP, "", 16, 298, 100, 10, kBkgTab},
    {DlgItemKind::AutoCheckBox, IDC_BKG_SHOW_NAV, "", 16, 314, 100, 10, kBkgTab},
    {DlgItemKind::PushButton, IDC_BKG_BARS_HELP, "?", 280, 280, 14, 14, kBkgTab},
    {DlgItemKind::AutoCheckBox, IDC_BKG_SHOW_PROGRESS, "", 16, 330, 100, 10, kBkgTab},
    {DlgItemKind::PushButton, IDC_BKG_EDIT_PROGRESS, "", 120, 328, 50, 14, kBkgTab},
    {DlgItemKind::AutoCheckBox, IDC_BKG_RELOCATE, "", 16, 354, 250, 10, kBkgTab},
};

// Texts are matched to controls by id, so a control that is renumbered or added has to be kept in
// step in both tables.
const PageCaption kBackgroundCaptions[] = {
    {IDC_BKG_GROUP, u"Background"},
    {IDC_BKG_USE, u"Background"},
    {IDC_BKG_TEXT,
     u"The background color of the screens can be changed. This setting will over ride the background color set by "
     u"the current theme."},
    {IDC_BKG_COLOUR_LABEL, u"Background color:"},
    {IDC_BKG_IMAGE_TEXT, u"As part of the interface you may, optionally, specify a background image."},
    {IDC_BKG_IMAGE_BROWSE, u"Browse..."},
    {IDC_BKG_IMAGE_CLEAR, u"Clear"},
    {IDC_BKG_AS_IS, u"As is"},
    {IDC_BKG_RESIZE, u"Resize"},
    {IDC_BKG_CENTRE, u"Center"},
    {IDC_BKG_TILE, u"Tile"},
    {IDC_BKG_EDIT, u"Edit Background"},
    {IDC_BKG_AUDIO, u"Background audio"},
    {IDC_BKG_AUDIO_TEXT, u"As part of the interface you may, optionally, specify an MP3 audio file to play."},
    {IDC_BKG_AUDIO_BROWSE, u"Browse ..."},
    {IDC_BKG_AUDIO_CLEAR, u"Clear"},
    {IDC_BKG_LOOP, u"Loop"},
    {IDC_BKG_LOGO_GROUP, u"Logo"},
    {IDC_BKG_LOGO, u"Logo"},
    {IDC_BKG_LOGO_TEXT,
     u"As part of the interface you may, optionally, specify a logo to appear in the top left corner."},
    {IDC_BKG_LOGO_BROWSE, u"Browse..."},
    {IDC_BKG_LOGO_CLEAR, u"Clear"},
    {IDC_BKG_BARS_GROUP, u"Top, Navigation, and Progress Bars     "},
    {IDC_BKG_SWAP, u"Swap the positions of the Top and Navigation bars"},
    {IDC_BKG_SHOW_TOP, u"Show Top bar"},
    {IDC_BKG_SHOW_NAV, u"Show Navigation bar"},
    {IDC_BKG_SHOW_PROGRESS, u"Show Progress bar"},
    {IDC_BKG_EDIT_PROGRESS, u"Edit..."},
    {IDC_BKG_RELOCATE, u"Enable relocation and resizing of interface elements"},
};

// The line breaks inside the sentences are part of the text and set where the message box wraps;
// reword with them in mind.
constexpr const char16_t* kBarsHelp =
    u"Swapping the bars will put the Top bar at the bottom, and the\nNavigation bar at the top, of the course's "
    u"window.\n\nSelecting 'No top bar' or 'No navigation bar' means that the bar\nwill not be displayed to the user "
    u"and the background will fill up the space that the bar took up.\n\n";

} // namespace

// WS_CHILD makes this a page inside the settings view instead of a separate window. The four
// numbers are its position and size in dialog units, and the controls have to fit within 519 by
// 389.
KV_DIALOG_TEMPLATE(IDD_PAGE_BACKGROUND, nullptr, WS_CHILD | WS_BORDER | DS_SETFONT, 120, 1, 519, 389,
                   "MS Sans Serif", 8, kBackgroundItems);

CChildDlgBackground::CChildDlgBackground(CWnd* view) : CSettingsPage(IDD_PAGE_BACKGROUND, view) {}

// An unchecked cast that holds as long as OnInitDialog is the place where this page gets its
// presenter. Null means there was no course.
BackgroundPagePresenter* CChildDlgBackground::Background() const {
    return static_cast<BackgroundPagePresenter*>(Presenter());
}

BOOL CChildDlgBackground::OnInitDialog() {
    CSettingsPage::OnInitDialog();
    SetCaptions(kBackgroundCaptions);
    // The colour button object must take over the template's push button before its palette is set
    // up and its colour shown.
    m_colour.SubclassDlgItem(IDC_BKG_COLOUR, this);
    m_colour.SetColumnsNumber(10);
    m_colour.EnableOtherButton(u"More", TRUE);
    // White stands in until ShowColour supplies the course's colour, and it stays when there is no
    // course.
    m_colour.SetColor(RGB(255, 255, 255));
    CKestrovaDoc* course = Course();
    if (!course) {
        return TRUE;
    }
    auto presenter = std::make_unique<BackgroundPagePresenter>(*course);
    // Frees the bitmap kept for the background, so that an outdated picture is not used after the
    // setting changes. No capture is needed because the views are global to the application.
    presenter->backgroundToRebuild = [] { kv::GetDocumentViews().FreeBackgroundBitmap(); };
    const Bound button = Bound::Button;
    const Bound other = Bound::Other;
    // 'Edit Background', the bars help button and the group boxes are not bound, so the presenter
    // does not govern their state. The three path fields are bound as Text for display, but their
    // edits are caught earlier, in OnCommand.
    SetPresenter(std::move(presenter), {{IDC_BKG_USE, BP::kUseBackground, button},
                                        {IDC_BKG_TEXT, BP::kBackgroundText, other},
                                        {IDC_BKG_COLOUR_LABEL, BP::kColourLabel, other},
                                        {IDC_BKG_COLOUR, BP::kColour, other},
                                        {IDC_BKG_IMAGE_TEXT, BP::kImageText, other},
                                        {IDC_BKG_IMAGE, BP::kImage, Bound::Text},
                                        {IDC_BKG_IMAGE_BROWSE, BP::kBrowseImage, other},
                                        {IDC_BKG_IMAGE_CLEAR, BP::kClearImage, other},
                                        {IDC_BKG_AS_IS, BP::kAsIs, button},
                                        {IDC_BKG_RESIZE, BP::kResize, button},
                                        {IDC_BKG_CENTRE, BP::kCentre, button},
                                        {IDC_BKG_TILE, BP::kTile, button},
                                        {IDC_BKG_AUDIO, BP::kAudio, button},
                                        {IDC_BKG_AUDIO_TEXT, BP::kAudioText, other},
                                        {IDC_BKG_AUDIO_FILE, BP::kAudioFile, Bound::Text},
                                        {IDC_BKG_AUDIO_BROWSE, BP::kBrowseAudio, other},
                                        {IDC_BKG_AUDIO_CLEAR, BP::kClearAudio, other},
                                        {IDC_BKG_LOOP, BP::kLoop, button},
                                        {IDC_BKG_LOGO, BP::kLogo, button},
                                        {IDC_BKG_LOGO_TEXT, BP::kLogoText, other},
                                        {IDC_BKG_LOGO_FILE, BP::kLogoFile, Bound::Text},
                                        {IDC_BKG_LOGO_BROWSE, BP::kBrowseLogo, other},
                                        {IDC_BKG_LOGO_CLEAR, BP::kClearLogo, other},
                                        {IDC_BKG_SWAP, BP::kSwap, button},
                                        {IDC_BKG_SHOW_TOP, BP::kShowTop, button},
                                        {IDC_BKG_SHOW_NAV, BP::kShowNav, button},
                                        {IDC_BKG_SHOW_PROGRESS, BP::kShowProgress, button},
                                        {IDC_BKG_EDIT_PROGRESS, BP::kEditProgress, other},
                                        {IDC_BKG_RELOCATE, BP::kRelocate, button}});
    // The defaults go in before ShowState and ShowColour, which both read from the presenter.
    Background()->SetDefaults();
    ShowState();
    ShowColour();
    return TRUE;
}

// The base class reloads the bound controls; the colour button is bound as Other and needs its own
// update.
void CChildDlgBackground::LoadFromDocument() {
    CSettingsPage::LoadFromDocument();
    ShowColour();
}

// Does nothing without a presenter, so it can be called on a page that has no course. The
// Invalidate call asks for a repaint, so the button shows the new colour.
void CChildDlgBackground::ShowColour() {
    if (Background()) {
        m_colour.SetColor(Background()->Colour());
        m_colour.Invalidate();
    }
}

// Tries the path controls first, then the remaining buttons, and finally the base class. Returning
// TRUE marks a command as handled and stops it there, so a control taken here no longer reaches
// its binding in CSettingsPage.
BOOL CChildDlgBackground::OnCommand(WPARAM wParam, LPARAM lParam) {
    // WM_COMMAND packs the control's id in the low word of wParam and the notification code in the
    // high word.
    const int id = static_cast<int>(LOWORD(wParam));
    const UINT code = HIWORD(wParam);
    BackgroundPagePresenter* page = Background();
    // While the page is filling its own controls, setting an edit field's text sends EN_CHANGE
    // too. With m_showing set, those notifications bypass the code below and are not stored as
    // user input.
    if (!page || m_showing) {
        return CSettingsPage::OnCommand(wParam, lParam);
    }
    // One row per file setting, so the image, the audio and the logo share the same handling. A
    // further file setting needs a row here, not another branch.
    struct PathControl {
        int edit;
        // The presenter's field for the path; the other integers in the row are dialog ids.
        int control;
        int browse;
        int clear;
        // The file types offered by the Browse dialog for this setting.
        const char16_t* filter;
    };
    // For example, a click on the logo's Browse button matches neither the image row nor the audio
    // row; the third row matches and calls Browse with kLogoFile and kLogoPictureFilter.
    static const PathControl paths[] = {
        {IDC_BKG_IMAGE, BP::kImage, IDC_BKG_IMAGE_BROWSE, IDC_BKG_IMAGE_CLEAR, kBackgroundPictureFilter},
        {IDC_BKG_AUDIO_FILE, BP::kAudioFile, IDC_BKG_AUDIO_BROWSE, IDC_BKG_AUDIO_CLEAR,
         kBackgroundAudioFilter},
        {IDC_BKG_LOGO_FILE, BP::kLogoFile, IDC_BKG_LOGO_BROWSE, IDC_BKG_LOGO_CLEAR, kLogoPictureFilter},
    };
    for (const PathControl& p : paths) {
        // The path is stored on each change and once more when the field loses focus. ShowState is
        // not called here, unlike for Browse and Clear, so the text and caret are not reset while
        // the user is typing.
        if (id == p.edit && (code == EN_CHANGE || code == EN_KILLFOCUS)) {
            page->TypePath(p.control, GetDlgItemText(p.edit));
            return TRUE;
        }
        if (id == p.browse && code == BN_CLICKED) {
            Browse(p.control, p.filter);
            return TRUE;
        }
        // The field still shows the old path after the presenter has cleared it, so ShowState has
        // to follow.
        if (id == p.clear && code == BN_CLICKED) {
            page->ClearPath(p.control);
            ShowState();
            return TRUE;
        }
    }
    // Checking the code first keeps other notifications from these ids, such as focus changes,
    // from starting an action.
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_BKG_COLOUR:
            page->ChooseColour(m_colour.GetColor());
            return TRUE;
        case IDC_BKG_EDIT:
            EditBackground();
            return TRUE;
        case IDC_BKG_EDIT_PROGRESS:
            EditProgressBar();
            return TRUE;
        case IDC_BKG_BARS_HELP:
            AfxMessageBox(CString(kBarsHelp), MB_OK | MB_ICONINFORMATION);
            return TRUE;
        // Clicks on the bound check boxes and radio buttons end up here and go on to the base
        // class.
        default:
            break;
        }
    }
    return CSettingsPage::OnCommand(wParam, lParam);
}

// Uses the presenter without a test, because OnCommand calls it only after finding one.
// OFN_FILEMUSTEXIST limits the choice to existing files, a check that a typed path does not get
// here. Cancelling leaves the stored path as it was.
void CChildDlgBackground::Browse(int control, const char16_t* filter) {
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter, this);
    if (dialog.DoModal() == IDOK) {
        Background()->TypePath(control, dialog.GetPathName());
        ShowState();
    }
}

// Leaves the settings for the edit view with the background screen current. The screen is built on
// first use, so a course that has none gets one here.
void CChildDlgBackground::EditBackground() {
    CKestrovaDoc* course = Course();
    if (!course) {
        return;
    }
    kv::DocumentViews& views = kv::GetDocumentViews();
    if (course->BackgroundScreen == nullptr) {
        views.BuildBackgroundScreen();
    }
    SettingsViewOf(this).ShowEditView();
    // Tested again because the build above may have left the course without a screen; in that case
    // the edit view opens with its current screen unchanged.
    if (course->BackgroundScreen != nullptr) {
        views.SetCurrentScreen(course->BackgroundScreen);
    }
}

// Copies the options into the dialog's members and copies them back only on OK, so cancelling
// stores nothing. The presenter is not tested here; OnCommand has already done so.
void CChildDlgBackground::EditProgressBar() {
    ProgressBarOptions options = Background()->OpenProgressBar();
    CDlgEditProgressBar dialog(this);
    dialog.m_bHorizontal = options.horizontal;
    dialog.m_bShadow = options.shadow;
    dialog.m_strTheme = options.theme;
    dialog.m_bMoveWithTopic = options.moveWithTopic;
    if (dialog.DoModal() != IDOK) {
        return;
    }
    // The values are matched by position, so their order has to follow the fields of
    // ProgressBarOptions. The two flags at the front would swap without a compile error.
    Background()->StoreProgressBar(
        {dialog.m_bHorizontal, dialog.m_bShadow, dialog.m_strTheme, dialog.m_bMoveWithTopic});
}
