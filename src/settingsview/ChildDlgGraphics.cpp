/*
 * Builds the picture settings page and ties its controls to a GraphicsPresenter, which takes the
 * choices. OnInitDialog works in a fixed order: captions, interval rows, the presenter with a
 * table pairing control ids with presenter ids, defaults, then display. The interval box and the
 * Set... button have handlers of their own in the message map, since one can be typed in as well
 * as chosen from and the other opens a dialog over two lists. Without a course no presenter is
 * made, and these handlers do nothing.
 */
#include "settingsview/ChildDlgGraphics.h"

#include "dialogs/options/SmallDialogs.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/SettingsIds.h"
#include "settingsview/presenters/GraphicsPresenter.h"

using namespace kv::settings;
using G = GraphicsPresenter;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// Texts are empty here because SetCaptions fills them in. WS_GROUP starts a radio group that lasts
// until the next item with that style: the four sizes end at the source graphics check box, and
// Black and Bevelled end at the automatic graphics one. Without these flags sizes and borders
// would form one group, and choosing a border would clear the size. The interval box's height of
// 120 includes its dropped list.
const DlgItem kGraphicsItems[] = {
    {DlgItemKind::GroupBox, IDC_GFX_REGULAR_GROUP, "", 7, 5, 346, 92},
    {DlgItemKind::LText, IDC_GFX_SIZE_LABEL, "", 17, 18, 150, 8},
    {DlgItemKind::AutoRadioButton, IDC_GFX_SMALL, "", 27, 30, 60, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_GFX_MEDIUM, "", 92, 30, 60, 10},
    {DlgItemKind::AutoRadioButton, IDC_GFX_LARGE, "", 157, 30, 60, 10},
    {DlgItemKind::AutoRadioButton, IDC_GFX_RANDOM, "", 222, 30, 60, 10},
    {DlgItemKind::AutoCheckBox, IDC_GFX_INCLUDE_SOURCE, "", 17, 46, 250, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_GFX_BORDER, "", 17, 62, 250, 10, WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_GFX_BLACK, "", 27, 78, 60, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_GFX_BEVELLED, "", 92, 78, 60, 10},
    {DlgItemKind::GroupBox, IDC_GFX_LIBRARY_GROUP, "", 7, 103, 346, 240},
    {DlgItemKind::AutoCheckBox, IDC_GFX_AUTO, "", 17, 116, 250, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::LText, IDC_GFX_TYPES_LABEL, "", 27, 132, 150, 8},
    {DlgItemKind::AutoCheckBox, IDC_GFX_COLOR_PHOTOS, "", 37, 144, 80, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_GFX_BW_PHOTOS, "", 122, 144, 80, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_GFX_PHOTO_OBJECTS, "", 37, 158, 80, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_GFX_CLIP_ART, "", 122, 158, 80, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_GFX_RANDOM_MATCHING, "", 27, 176, 250, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_GFX_PRIORITISE, "", 27, 192, 200, 10, WS_TABSTOP},
    {DlgItemKind::PushButton, IDC_GFX_SET, "", 232, 190, 50, 14, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_GFX_KEN_BURNS, "", 27, 214, 150, 10, WS_TABSTOP},
    {DlgItemKind::ComboBox, IDC_GFX_INTERVAL, "", 180, 212, 36, 120, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, IDC_GFX_INTERVAL_LABEL, "", 222, 214, 60, 8},
    {DlgItemKind::LText, IDC_GFX_EFFECTS_LABEL, "", 37, 232, 200, 8},
    {DlgItemKind::AutoCheckBox, IDC_GFX_ZOOM_IN, "", 47, 246, 70, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_GFX_ZOOM_OUT, "", 122, 246, 70, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_GFX_PAN, "", 197, 246, 70, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_GFX_FADE_IN, "", 47, 260, 70, 10, WS_TABSTOP},
    {DlgItemKind::AutoCheckBox, IDC_GFX_GROW, "", 122, 260, 70, 10, WS_TABSTOP},
};

// The Ken Burns row reads as one sentence across three controls: the check box text, the number in
// the interval box, then "graphics". The check box spans 27 to 177 and the box starts at 180, so
// its caption has to fit in 150 units.
const PageCaption kGraphicsCaptions[] = {
    {IDC_GFX_REGULAR_GROUP, u"Regular Settings"},
    {IDC_GFX_SIZE_LABEL, u"Scale graphics to this size:"},
    {IDC_GFX_SMALL, u"Small"},
    {IDC_GFX_MEDIUM, u"Medium"},
    {IDC_GFX_LARGE, u"Large"},
    {IDC_GFX_RANDOM, u"Random"},
    {IDC_GFX_INCLUDE_SOURCE, u"Include graphics from source document"},
    {IDC_GFX_BORDER, u"Add a border to JPG images"},
    {IDC_GFX_BLACK, u"Black"},
    {IDC_GFX_BEVELLED, u"Bevelled"},
    {IDC_GFX_LIBRARY_GROUP, u"Library Graphics"},
    {IDC_GFX_AUTO, u"Automatically add graphics from library"},
    {IDC_GFX_TYPES_LABEL, u"Graphic type(s) to include:"},
    {IDC_GFX_COLOR_PHOTOS, u"Color photos"},
    {IDC_GFX_BW_PHOTOS, u"B/W photos"},
    {IDC_GFX_PHOTO_OBJECTS, u"Photo objects"},
    {IDC_GFX_CLIP_ART, u"Clip art"},
    {IDC_GFX_RANDOM_MATCHING, u"Select from matching graphics randomly"},
    {IDC_GFX_PRIORITISE, u"Prioritise library graphics into categories"},
    {IDC_GFX_SET, u"Set..."},
    {IDC_GFX_KEN_BURNS, u"Add random Ken Burns effect every"},
    {IDC_GFX_INTERVAL_LABEL, u"graphics"},
    {IDC_GFX_EFFECTS_LABEL, u"Ken Burns effects to include:"},
    {IDC_GFX_ZOOM_IN, u"Zoom in"},
    {IDC_GFX_ZOOM_OUT, u"Zoom out"},
    {IDC_GFX_PAN, u"Pan"},
    {IDC_GFX_FADE_IN, u"Fade in"},
    {IDC_GFX_GROW, u"Grow"},
};

using B = CSettingsPage;
} // namespace

KV_DIALOG_TEMPLATE(IDD_PAGE_GRAPHICS, nullptr, WS_CHILD | WS_BORDER | DS_SETFONT, 120, 1, 360, 350,
                   "MS Sans Serif", 8, kGraphicsItems);

BEGIN_MESSAGE_MAP(CChildDlgGraphics, CSettingsPage)
ON_CBN_SELCHANGE(IDC_GFX_INTERVAL, &CChildDlgGraphics::OnIntervalChosen)
ON_CBN_EDITCHANGE(IDC_GFX_INTERVAL, &CChildDlgGraphics::OnIntervalTyped)
ON_BN_CLICKED(IDC_GFX_SET, &CChildDlgGraphics::OnSetPriorities)
END_MESSAGE_MAP()

CChildDlgGraphics::CChildDlgGraphics(CWnd* view) : CSettingsPage(IDD_PAGE_GRAPHICS, view) {}

// The cast is unchecked and relies on OnInitDialog installing no other kind of presenter. Null
// stays null, which the handlers test for.
GraphicsPresenter* CChildDlgGraphics::Graphics() const {
    return static_cast<GraphicsPresenter*>(Presenter());
}

BOOL CChildDlgGraphics::OnInitDialog() {
    CSettingsPage::OnInitDialog();
    SetCaptions(kGraphicsCaptions);
    auto* interval = static_cast<CComboBox*>(GetDlgItem(IDC_GFX_INTERVAL));
    // Rows start at 1 but list indexes at 0, so index 4 shows "5". OnIntervalChosen passes on the
    // index, not the number.
    for (int i = 1; i <= GraphicsPresenter::kIntervalRows; ++i) {
        CString row;
        row.Format("%d", i);
        interval->AddString(row);
    }
    CKestrovaDoc* course = Course();
    if (!course) {
        return TRUE;
    }
    const B::Bound button = B::Bound::Button;
    // Check boxes and radio buttons are bound as Button and the interval box as List. The types
    // label and the Set... button are Other; the button's click reaches OnSetPriorities through
    // the message map.
    SetPresenter(std::make_unique<GraphicsPresenter>(*course),
                 {{IDC_GFX_SMALL, G::kSmall, button},
                  {IDC_GFX_MEDIUM, G::kMedium, button},
                  {IDC_GFX_LARGE, G::kLarge, button},
                  {IDC_GFX_RANDOM, G::kRandom, button},
                  {IDC_GFX_INCLUDE_SOURCE, G::kIncludeSourceGraphics, button},
                  {IDC_GFX_BORDER, G::kAddBorder, button},
                  {IDC_GFX_BLACK, G::kBorderBlack, button},
                  {IDC_GFX_BEVELLED, G::kBorderBevelled, button},
                  {IDC_GFX_AUTO, G::kAutoGenerate, button},
                  {IDC_GFX_TYPES_LABEL, G::kTypesLabel, B::Bound::Other},
                  {IDC_GFX_COLOR_PHOTOS, G::kColorPhotos, button},
                  {IDC_GFX_BW_PHOTOS, G::kBWPhotos, button},
                  {IDC_GFX_PHOTO_OBJECTS, G::kPhotoObjects, button},
                  {IDC_GFX_CLIP_ART, G::kClipArt, button},
                  {IDC_GFX_RANDOM_MATCHING, G::kRandomMatching, button},
                  {IDC_GFX_PRIORITISE, G::kPrioritise, button},
                  {IDC_GFX_SET, G::kSetPriorities, B::Bound::Other},
                  {IDC_GFX_KEN_BURNS, G::kKenBurns, button},
                  {IDC_GFX_INTERVAL, G::kKenBurnsInterval, B::Bound::List},
                  {IDC_GFX_ZOOM_IN, G::kZoomIn, button},
                  {IDC_GFX_ZOOM_OUT, G::kZoomOut, button},
                  {IDC_GFX_PAN, G::kPan, button},
                  {IDC_GFX_FADE_IN, G::kFadeIn, button},
                  {IDC_GFX_GROW, G::kGrow, button}});
    // Graphics() is used untested here, so this must follow SetPresenter. ShowState comes last so
    // that the controls show the values the defaults left.
    Graphics()->SetDefaults();
    ShowState();
    return TRUE;
}

// When CBN_SELCHANGE arrives the edit part still holds the old text, so the selected index is
// passed on instead of the text. GetCurSel gives -1 when no row is selected. Changes that come
// while m_showing is set are dropped.
void CChildDlgGraphics::OnIntervalChosen() {
    auto* interval = static_cast<CComboBox*>(GetDlgItem(IDC_GFX_INTERVAL));
    if (Graphics() && !m_showing) {
        Graphics()->ChooseInterval(interval->GetCurSel());
    }
}

// CBN_EDITCHANGE comes after the edit part has changed, so the text read here is the new one. It
// is passed on as typed, even when empty or not a number.
void CChildDlgGraphics::OnIntervalTyped() {
    if (Graphics() && !m_showing) {
        Graphics()->TypeInterval(GetDlgItemText(IDC_GFX_INTERVAL));
    }
}

void CChildDlgGraphics::OnSetPriorities() {
    if (!Graphics()) {
        return;
    }
    // The presenter hands its two lists to this lambda and learns from the result whether they
    // were replaced. The dialog works on copies, so closing it with anything but OK leaves both
    // lists as they were.
    Graphics()->SetPriorities([this](CStringList& available, CStringList& prioritised) {
        CDlgSetCategoriesPriority dlg(this);
        dlg.m_available.AddTail(&available);
        dlg.m_selected.AddTail(&prioritised);
        if (dlg.DoModal() != IDOK) {
            return false;
        }
        // AddTail appends, so each list is emptied first; otherwise reordering A, B to B, A would
        // leave A, B, B, A.
        available.RemoveAll();
        available.AddTail(&dlg.m_available);
        prioritised.RemoveAll();
        prioritised.AddTail(&dlg.m_selected);
        return true;
    });
}
