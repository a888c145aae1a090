// The Edit view's media insertions: one operation for every media kind, reached with the kind's
// menu command. The dialog of the kind runs first; only an accepted dialog makes an object.
#include "dialogs/media/DlgFlashVideo.h"
#include "dialogs/media/DlgImportMedia.h"
#include "dialogs/media/FlashGifCommentDialogs.h"
#include "dialogs/media/MediaDialogIds.h"
#include "dialogs/media/WebObjectDialogs.h"
#include "document/MetaMPage.h"
#include "editor/MediaRules.h"
#include "editor/view/EditFrmVw.h"
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentFlashVideo.h"
#include "objects/media/ComponentHTML5.h"
#include "objects/media/ComponentSilverlight.h"
#include "objects/media/ComponentVideo.h"
#include "objects/simple/ComponentFacebookComments.h"
#include "objects/simple/ComponentYouTube.h"
#include "platform/ui/WinApp.h"

namespace {
using namespace kv::media_dialogs;

// Appends the object to the screen; an object the screen refuses is destroyed here.
bool AppendMediaObject(CMetaMPage& screen, CComponentBase* object) {
    // The result decides who owns the object. After true it belongs to the screen; after false the
    // caller's pointer is dead and must not be touched again.
    if (screen.AddComponent(object)) {
        return true;
    }
    delete object;
    return false;
}

// AddMedia fills this by position, so the order of the fields matters: swapping two of the BOOL
// members would still compile and would silently exchange the settings.
struct AudioChoice {
    CString file;
    BOOL autoStart = FALSE;
    BOOL loop = FALSE;
    BOOL buttons = FALSE;
};

// The returned object has no owner until AppendMediaObject takes it. A play value of 1 makes the
// play button and 0 the stop button.
CComponentAudio* MakeAudio(CScrollViewEx* canvas, const AudioChoice& choice, int play) {
    auto* audio = new CComponentAudio(canvas);
    audio->SetSoundFile(choice.file);
    audio->SetAutostart(choice.autoStart);
    audio->SetLoop(choice.loop);
    audio->SetController(choice.buttons);
    audio->SetPlayButton(play);
    return audio;
}

// One play button, or with button controls a play and a stop button side by side.
void InsertAudio(CMetaMPage& screen, CScrollViewEx* canvas, AudioChoice choice, bool narration) {
    if (!choice.buttons) {
        // With no buttons there is nothing to start the sound by hand, so autostart is forced on
        // whatever the dialog said. The choice is passed by value, so the caller's copy stays as
        // it was.
        choice.autoStart = TRUE;
        if (AppendMediaObject(screen, MakeAudio(canvas, choice, 1))) {
            screen.ShowComponents();
        }
        return;
    }
    CComponentAudio* play = MakeAudio(canvas, choice, 1);
    // Read before the append, because a refused play button is deleted there and could no longer
    // be asked for its rectangle.
    const CRect first = play->GetRect();
    if (AppendMediaObject(screen, play)) {
        screen.ShowComponents();
    }
    CComponentAudio* stop = MakeAudio(canvas, choice, 0);
    CRect moved = first;
    // The shift is horizontal only, so the buttons stay level. With an offset of 40, a play button
    // at (10, 20, 42, 52) puts the stop button at (50, 20, 82, 52).
    moved.OffsetRect(kv::editor::AudioPairOffset(kv::editor::CurrentMediaPageScale(), narration), 0);
    stop->SetPosition(moved, TRUE);
    // The two buttons are appended independently; a refusal of one does not take back the other.
    if (AppendMediaObject(screen, stop)) {
        screen.ShowComponents();
    }
}
} // namespace

// The trace names this handler last, after the insertion's own entry.
void CEditFrmVw::OnAddHTML5Activity() {
    AddMedia(kHTML5Command);
    Record("OnAddHTML5Activity");
}

// Each case runs its dialog, builds one object and leaves it in placed for the common append at
// the end; sound is the exception, since it may need two objects. The dialog's answer is checked
// before anything is allocated, so a cancelled dialog leaves nothing to free. A new kind should
// keep that order and set placed before its break.
void CEditFrmVw::AddMedia(UINT kind) {
    Record("AddMedia", kind);
    CMetaMPage* screen = m_pCurrentPage;
    if (screen == nullptr) {
        return;
    }
    CScrollViewEx* canvas = m_pCanvas;
    CWnd* owner = AfxGetMainWnd();
    const kv::editor::MediaPageScale page = kv::editor::CurrentMediaPageScale();
    CComponentBase* placed = nullptr;
    bool select = false;

    switch (kind) {
    case kAudioCommand:
    case kNarrationCommand: {
        CDlgImportMedia dialog(kind, owner);
        // One dialog class serves both kinds through different entry points: narration reports
        // success as 1 from the recorder, while an audio file uses the usual modal result.
        const bool accepted = kind == kNarrationCommand ? dialog.RecordNarration() == 1 : dialog.DoModal() == IDOK;
        // A recorder closed before anything was recorded gives no sound to place.
        if (!accepted || (kind == kNarrationCommand && dialog.m_strFile.IsEmpty())) {
            return;
        }
        InsertAudio(*screen, canvas,
                    AudioChoice{dialog.m_strFile, dialog.m_bAutoStart, dialog.m_bLoop, dialog.m_bDisplayController},
                    kind == kNarrationCommand);
        // InsertAudio has already appended and shown its objects, so the common ending must not
        // run with placed still null.
        return;
    }
    case kVideoCommand: {
        CDlgImportMedia dialog(kind, owner);
        if (dialog.DoModal() != IDOK) {
            return;
        }
        auto* video = new CComponentVideo(canvas);
        video->UpdatePreview(dialog.m_strFile, TRUE);
        // The dialog's autostart box is not used alone: the rule also weighs the file and whether
        // a controller is shown. The comparisons with 0 turn BOOL into bool.
        video->SetAutostart(kv::editor::VideoStartsByItself(dialog.m_strFile, dialog.m_bDisplayController != 0,
                                                            dialog.m_bAutoStart != 0));
        video->SetController(dialog.m_bDisplayController);
        video->SetLoop(dialog.m_bLoop);
        video->SetWindowMode(dialog.m_strWindowMode);
        video->SetPosition(kv::editor::MediaBoxRect(page, 10), TRUE);
        placed = video;
        break;
    }
    case kFlashCommand: {
        DlgAddFlash dialog(owner);
        if (dialog.DoModal() != IDOK) {
            return;
        }
        // Flash, GIF and PDF objects share the class used for video; what sets them apart is the
        // file and which setters are called.
        auto* video = new CComponentVideo(canvas);
        video->UpdatePreview(dialog.m_strFile, TRUE);
        video->SetAutostart(dialog.m_bAutoStart);
        video->SetLoop(dialog.m_bLoop);
        video->SetWindowMode(dialog.m_strWindowMode);
        video->SetFlashVars(dialog.m_strFlashVars);
        video->SetBgColour(dialog.m_crBackground);
        // The cast suits non-negative versions only: -1 would become 4294967295 in a 32-bit
        // unsigned.
        video->SetFlashVersion(static_cast<unsigned>(dialog.m_nVersion));
        video->SetPosition(kv::editor::MediaBoxRect(page, 10), TRUE);
        placed = video;
        break;
    }
    case kFlashVideoCommand: {
        CDlgFlashVideo dialog(owner);
        if (dialog.DoModal() != IDOK) {
            return;
        }
        // No SetPosition call follows in this case, so the object keeps the rectangle it has after
        // construction and the setters below.
        auto* video = new CComponentFlashVideo(canvas);
        video->UpdatePreview(dialog.m_strVideoFile, TRUE);
        video->SetPoster(dialog.m_strPoster);
        video->SetAutostart(dialog.m_bAutoStart);
        video->SetVolume(static_cast<unsigned>(dialog.m_nVolume));
        video->SetSoundEffects(dialog.m_bSFX);
        video->SetFlashVersion(static_cast<unsigned>(dialog.m_nFlashVersion));
        video->SetAllowFullScreen(dialog.m_bAllowFullScreen);
        video->SetMiddleButton(dialog.m_bMiddleButton);
        video->SetAutoHide(dialog.m_bAutoHideNav);
        video->SetUseDefaultColours(dialog.m_bUseDefaultColours);
        video->SetBarColours(dialog.m_crBar, dialog.m_crShadow, dialog.m_crVolumeBar);
        video->SetBgColour(dialog.m_crBackground);
        placed = video;
        break;
    }
    case kGifCommand: {
        CDlgAddGIF dialog(owner);
        if (dialog.DoModal() != IDOK) {
            return;
        }
        auto* video = new CComponentVideo(canvas);
        video->UpdatePreview(dialog.m_strFile, TRUE);
        video->SetTitle(dialog.m_strAltText);
        // Playback settings are fixed to off here and not read from the dialog; the alternative
        // text is kept as the object's title.
        video->SetAutostart(FALSE);
        video->SetController(FALSE);
        video->SetLoop(FALSE);
        video->SetWindowMode(CString());
        placed = video;
        break;
    }
    case kPdfCommand: {
        DlgAddPDF dialog(owner);
        if (dialog.DoModal() != IDOK) {
            return;
        }
        auto* video = new CComponentVideo(canvas);
        video->UpdatePreview(dialog.m_strFile, TRUE);
        video->SetToolbar(dialog.m_bToolbar);
        video->SetScrollbar(dialog.m_bScrollbar);
        video->SetNavPanes(dialog.m_bNavPanes);
        video->SetTitle(dialog.m_strTitle);
        video->SetPosition(kv::editor::MediaBoxRect(page, 15), TRUE);
        placed = video;
        // PDF is the one kind that asks to be selected once it is on the screen.
        select = true;
        break;
    }
    case kYouTubeCommand: {
        DlgAddYouTube dialog(owner);
        // Set before DoModal, because the dialog is on display only during that call.
        dialog.m_strCaption = u"Add YouTube";
        if (dialog.DoModal() != IDOK) {
            return;
        }
        auto* youTube = new CComponentYouTube(canvas);
        youTube->m_strEmbedCode = dialog.m_strEmbedCode;
        // The rectangle is worked out from the embed code itself, so the code has to be the same
        // text that is stored in the object.
        youTube->SetPosition(kv::editor::EmbedCodeRect(page, dialog.m_strEmbedCode), TRUE);
        placed = youTube;
        break;
    }
    case kFacebookCommand: {
        CDlgAddFacebookComments dialog(owner);
        dialog.m_strTitle = u"Add Facebook Comments";
        // An accepted dialog with an empty address counts as cancelled. DoModal stands first so
        // that the address is tested after the author has had the chance to enter it.
        if (dialog.DoModal() != IDOK || dialog.m_strURL.IsEmpty()) {
            return;
        }
        auto* comments = new CComponentFacebookComments(canvas);
        comments->m_strURL = dialog.m_strURL;
        comments->m_strAppId = dialog.m_strAppId;
        comments->m_nPosts = dialog.m_nPosts;
        comments->m_crBackground = dialog.m_crBackground;
        placed = comments;
        break;
    }
    case kSilverlightCommand: {
        CDlgAddSilverlight dialog(owner);
        dialog.m_strCaption = u"Add Silverlight";
        if (dialog.DoModal() != IDOK) {
            return;
        }
        auto* silverlight = new CComponentSilverlight(canvas);
        silverlight->SetSource(dialog.m_strFile);
        silverlight->SetEnableAccess(dialog.m_bEnableHtmlAccess);
        silverlight->SetAllowPopup(dialog.m_bAllowPopups);
        silverlight->SetInitParams(dialog.m_strInitParams);
        silverlight->SetVersion(dialog.m_strVersion);
        silverlight->SetBackground(dialog.m_crBackground);
        placed = silverlight;
        break;
    }
    case kHTML5Command: {
        CDlgAddHTML5Activity dialog(owner);
        if (dialog.DoModal() != IDOK) {
            return;
        }
        auto* activity = new CComponentHTML5(canvas);
        activity->SetActivityFile(dialog.m_strActivityFile);
        activity->SetActivitySize(dialog.m_nWidth, dialog.m_nHeight);
        activity->SetImportFolder(dialog.m_bImportAll != 0);
        placed = activity;
        break;
    }
    default:
        // An unknown command leaves here, so placed is never null at the append below.
        return;
    }
    // The refused object is already deleted at this point; going on would pass a dead pointer to
    // SelectComponent.
    if (!AppendMediaObject(*screen, placed)) {
        return;
    }
    screen->ShowComponents();
    if (select) {
        SelectComponent(placed);
    }
}
