/*
 * Keeps the course's background, audio, logo and bar settings in step with the controls of one
 * settings page. Loading copies document fields into the controls; a click, a path or a colour
 * goes the other way, through Store. Which groups are enabled follows from the ticks on the page,
 * not from the document, so the boxes have to be set before EnableGroups runs. While the theme is
 * locked the bar settings are forced, which means that loading can also write to the document.
 */
#include "settingsview/presenters/BackgroundPagePresenter.h"

#include "document/KestrovaDoc.h"

namespace kv::settings {
void BackgroundPagePresenter::SetDefaults() {
    CKestrovaDoc& doc = Doc();
    doc.UseCustomBackground = 0;
    doc.BgColor = RGB(255, 255, 255);
    doc.BgImage.Empty();
    doc.BgImageAsIs = 1;
    doc.BgImageResize = 0;
    doc.BgImageCenter = 0;
    doc.UseBgImgTile = 0;
    doc.Logo = 0;
    doc.LogoImage.Empty();
    doc.BackgroundAudio = 0;
    doc.BackgroundAudioFile.Empty();
    doc.LoopBackgroundAudio = 0;
    doc.HideTopBar = 0;
    doc.HideNavigationBar = 0;
    doc.UseProgressBar = 1;
    // The lock also takes care of SwapTopAndNavigationBars, which is not assigned here: with
    // LockTheme nonzero, the load below sets it to 0.
    doc.LockTheme = 1;
    Check(kRelocate, false);
    LoadFromDocument();
    m_setUp = true;
}

void BackgroundPagePresenter::LoadFromDocument() {
    CKestrovaDoc& doc = Doc();
    Check(kUseBackground, doc.UseCustomBackground != 0);
    Check(kAudio, doc.BackgroundAudio != 0);
    Check(kLoop, doc.LoopBackgroundAudio != 0);
    Edit(kAudioFile).text = doc.BackgroundAudioFile;
    Check(kLogo, doc.Logo != 0);
    m_colour = doc.BgColor;
    Edit(kImage).text = doc.BgImage;
    Edit(kLogoFile).text = doc.LogoImage;
    // The box is the inverse of the field: ticked means the theme is unlocked and the bars may be
    // changed.
    Check(kRelocate, doc.LockTheme == 0);
    const bool locked = doc.LockTheme != 0;
    // This writes to the document during a load: a course with LockTheme 1 and HideTopBar 1 ends
    // up with HideTopBar 0. It has to precede the bar Checks below, which read the same fields.
    if (locked) {
        // Locked interface elements: the bars sit where the theme puts them, all shown.
        doc.SwapTopAndNavigationBars = 0;
        doc.HideTopBar = 0;
        doc.HideNavigationBar = 0;
        doc.UseProgressBar = 1;
    }
    Check(kSwap, doc.SwapTopAndNavigationBars != 0);
    Check(kShowTop, doc.HideTopBar == 0);
    Check(kShowNav, doc.HideNavigationBar == 0);
    Check(kShowProgress, doc.UseProgressBar != 0);
    // kRelocate is not in this list, because it is the box that lifts the lock and must stay
    // usable while the bars are disabled.
    for (int c : {kSwap, kShowTop, kShowNav, kShowProgress, kEditProgress}) {
        Enable(c, !locked);
    }
    Check(kAsIs, doc.BgImageAsIs != 0);
    Check(kResize, doc.BgImageResize != 0);
    Check(kTile, doc.UseBgImgTile != 0);
    Check(kCentre, doc.BgImageCenter != 0);
    // Runs last because it reads the ticks of kUseBackground, kAudio and kLogo set above.
    EnableGroups();
}

// Reads the ticks on the page, so callers call Check first. Disabling a group leaves its paths and
// ticks alone, and they are still there when the group is enabled again.
void BackgroundPagePresenter::EnableGroups() {
    const bool background = View(kUseBackground).checked;
    for (int c : {kBackgroundText, kColourLabel, kColour, kImageText, kImage, kBrowseImage, kClearImage,
                  kAsIs, kResize, kCentre, kTile}) {
        Enable(c, background);
    }
    const bool audio = View(kAudio).checked;
    for (int c : {kAudioText, kAudioFile, kBrowseAudio, kLoop, kClearAudio}) {
        Enable(c, audio);
    }
    const bool logo = View(kLogo).checked;
    for (int c : {kLogoText, kLogoFile, kBrowseLogo, kClearLogo}) {
        Enable(c, logo);
    }
}

void BackgroundPagePresenter::Click(int control, bool checked) {
    CKestrovaDoc& doc = Doc();
    const BOOL on = checked ? 1 : 0;
    switch (control) {
    case kUseBackground:
        Check(control, checked);
        Store(doc.UseCustomBackground, on);
        EnableGroups();
        break;
    case kAudio:
        Check(control, checked);
        Store(doc.BackgroundAudio, on);
        EnableGroups();
        break;
    case kLogo:
        Check(control, checked);
        Store(doc.Logo, on);
        EnableGroups();
        break;
    case kLoop:
        Check(control, checked);
        Store(doc.LoopBackgroundAudio, on);
        break;
    case kAsIs:
    case kResize:
    case kCentre:
    case kTile: {
        // The four placements are exclusive.
        Store(doc.BgImageAsIs, control == kAsIs ? on : 0);
        // The clicked placement takes the new state and the others become 0. Ticking kTile gives
        // 0, 0, 0, 1; unticking it leaves all four at 0.
        Store(doc.BgImageResize, control == kResize ? on : 0);
        Store(doc.BgImageCenter, control == kCentre ? on : 0);
        Store(doc.UseBgImgTile, control == kTile ? on : 0);
        // All four boxes are set again from the document, so the placement that was ticked before
        // loses its tick.
        Check(kAsIs, doc.BgImageAsIs != 0);
        Check(kResize, doc.BgImageResize != 0);
        Check(kCentre, doc.BgImageCenter != 0);
        Check(kTile, doc.UseBgImgTile != 0);
        break;
    }
    case kSwap:
        Check(control, checked);
        Store(doc.SwapTopAndNavigationBars, on);
        // The callback is optional, and calling an empty std::function would throw. It comes after
        // the Store so that a rebuild finds the new order in the document.
        if (backgroundToRebuild) {
            backgroundToRebuild();
        }
        break;
    case kShowTop:
        Check(control, checked);
        // The box says "show" and the field says "hide", so the value is inverted. The space flag
        // gets the same value, so a hidden bar gives up its space too.
        Store(doc.HideTopBar, checked ? 0 : 1);
        Store(doc.RemoveTopBarSpace, checked ? 0 : 1);
        break;
    case kShowNav:
        Check(control, checked);
        Store(doc.HideNavigationBar, checked ? 0 : 1);
        Store(doc.RemoveNavigationBarSpace, checked ? 0 : 1);
        break;
    case kShowProgress:
        Check(control, checked);
        Store(doc.UseProgressBar, on);
        break;
    case kRelocate:
        Store(doc.LockTheme, checked ? 0 : 1);
        // A full reload is needed because the lock decides both the bar values and whether their
        // controls are enabled. Unticking therefore resets the bar choices, and ticking again does
        // not bring the earlier ones back.
        LoadFromDocument();
        break;
    default:
        break;
    }
}

// Any control's text is changed, but just the three path boxes have a document field behind them.
void BackgroundPagePresenter::TypePath(int control, const CString& path) {
    CKestrovaDoc& doc = Doc();
    Edit(control).text = path;
    if (control == kImage) {
        Store(doc.BgImage, path);
    } else if (control == kAudioFile) {
        Store(doc.BackgroundAudioFile, path);
    } else if (control == kLogoFile) {
        Store(doc.LogoImage, path);
    }
}

// Clearing the picture or the logo leaves its check box as it was; the audio is also switched off.
void BackgroundPagePresenter::ClearPath(int control) {
    CKestrovaDoc& doc = Doc();
    TypePath(control, CString());
    if (control == kAudioFile) {
        // Without its file the background audio is off: the box says so at once.
        Store(doc.BackgroundAudio, 0);
        Store(doc.LoopBackgroundAudio, 0);
        Check(kLoop, false);
        Check(kAudio, false);
        // Has to follow Check(kAudio, false), or the audio controls would stay enabled.
        EnableGroups();
    }
}

void BackgroundPagePresenter::ChooseColour(COLORREF colour) {
    m_colour = colour;
    Store(Doc().BgColor, colour);
}

ProgressBarOptions BackgroundPagePresenter::OpenProgressBar() {
    CKestrovaDoc& doc = Doc();
    // Happens on opening, so the document changes here even if the dialog is cancelled afterwards.
    doc.ProgressBarVerticalShown = doc.ProgressBarVertical;
    // The values fill ProgressBarOptions by position: ProgressBarVertical goes into horizontal,
    // BarOption2 into shadow. Reordering the struct's members would silently mix up the two BOOLs.
    return {doc.ProgressBarVertical, doc.BarOption2, doc.ProgressBarStyle, doc.ProgressBarMoveType};
}

// Uses the same pairs of fields as OpenProgressBar. ProgressBarVerticalShown is not touched, so it
// keeps the value from before the edit.
void BackgroundPagePresenter::StoreProgressBar(const ProgressBarOptions& options) {
    CKestrovaDoc& doc = Doc();
    Store(doc.ProgressBarVertical, options.horizontal);
    Store(doc.BarOption2, options.shadow);
    Store(doc.ProgressBarStyle, options.theme);
    Store(doc.ProgressBarMoveType, options.moveWithTopic);
}
} // namespace kv::settings
