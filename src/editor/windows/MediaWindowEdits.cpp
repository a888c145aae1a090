// The Edit commands of the media windows: the object's dialog preset from the object, and on OK
// the values written back.
#include "dialogs/media/DlgFlashVideo.h"
#include "dialogs/media/DlgImportMedia.h"
#include "dialogs/media/DlgSlideshow.h"
#include "dialogs/media/DlgUpdateMedia.h"
#include "dialogs/media/FlashGifCommentDialogs.h"
#include "dialogs/media/WebObjectDialogs.h"
#include "document/MetaMPage.h"
#include "editor/MediaRules.h"
#include "editor/windows/MediaWindows.h"
#include "objects/ComponentTypes.h"
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentFlashVideo.h"
#include "objects/media/ComponentHTML5.h"
#include "objects/media/ComponentSilverlight.h"
#include "objects/media/ComponentSlideshow.h"
#include "objects/media/ComponentVideo.h"
#include "objects/simple/ComponentFacebookComments.h"
#include "objects/simple/ComponentMedia.h"
#include "objects/simple/ComponentYouTube.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/framework/WinApp.h"

namespace {
// Does nothing when the object is null or its page is not a CMetaMPage, so the edit commands can
// call it without testing the page themselves.
void ShowOwningScreen(CComponentBase* object) {
    if (auto* screen = object ? dynamic_cast<CMetaMPage*>(object->GetPage()) : nullptr) {
        screen->ShowComponents();
    }
}

// The fallback editor of CWndVideo::Edit, used for every command without a dialog of its own. A
// negative command is passed on as 0 because the dialog takes an unsigned number: -1 would
// otherwise arrive as 4294967295.
void EditVideoThroughImport(CComponentVideo& video, int command) {
    CDlgImportMedia dialog(command < 0 ? 0u : static_cast<UINT>(command), AfxGetMainWnd());
    dialog.m_strCaption = u"Edit media";
    dialog.m_strFile = video.GetFileName();
    dialog.m_bAutoStart = video.GetAutostart();
    dialog.m_bDisplayController = video.GetController();
    dialog.m_bLoop = video.GetLoop();
    dialog.m_strWindowMode = video.GetWindowMode();
    if (dialog.DoModal() != IDOK) {
        return;
    }
    // The autostart tick is not stored as it stands: VideoStartsByItself decides from the file and
    // controller just chosen together with the tick. Both must therefore come from the dialog and
    // not from the object, which still holds the old values.
    video.SetAutostart(kv::editor::VideoStartsByItself(dialog.m_strFile, dialog.m_bDisplayController != 0,
                                                       dialog.m_bAutoStart != 0));
    video.SetController(dialog.m_bDisplayController);
    video.SetLoop(dialog.m_bLoop);
    video.SetWindowMode(dialog.m_strWindowMode);
    // The chosen file reaches the object through this call alone; the setters above carry only the
    // playback settings. The other video editors end in the same way.
    video.UpdatePreview(dialog.m_strFile, TRUE);
}

// A video object with a Flash video file keeps only the settings a video object has.
void EditFlashVideo(CComponentVideo& video) {
    // Null when the object is a plain CComponentVideo. The two blocks guarded by player mirror
    // each other: a field preset in the first has to be written back in the second, or the user's
    // change to it is lost on OK.
    auto* player = dynamic_cast<CComponentFlashVideo*>(&video);
    CDlgFlashVideo dialog(AfxGetMainWnd());
    dialog.m_strCaption = u"Edit Flash Video";
    dialog.m_strVideoFile = video.GetFileName();
    dialog.m_bAutoStart = video.GetAutostart();
    dialog.m_nFlashVersion = static_cast<int>(video.GetFlashVersion());
    dialog.m_crBackground = video.GetBgColour();
    if (player != nullptr) {
        dialog.m_strPoster = player->GetPoster();
        dialog.m_nVolume = static_cast<int>(player->GetVolume());
        dialog.m_bSFX = player->GetSoundEffects();
        dialog.m_bAllowFullScreen = player->GetAllowFullScreen();
        dialog.m_bMiddleButton = player->GetMiddleButton();
        dialog.m_bAutoHideNav = player->GetAutoHide();
        dialog.m_bUseDefaultColours = player->GetUseDefaultColours();
        dialog.m_crBar = player->GetBarColour();
        dialog.m_crShadow = player->GetBarShadowColour();
        dialog.m_crVolumeBar = player->GetVolumeBarColour();
    }
    if (dialog.DoModal() != IDOK) {
        return;
    }
    video.SetAutostart(dialog.m_bAutoStart);
    video.SetFlashVersion(static_cast<unsigned>(dialog.m_nFlashVersion));
    video.SetBgColour(dialog.m_crBackground);
    if (player != nullptr) {
        player->SetPoster(dialog.m_strPoster);
        player->SetVolume(static_cast<unsigned>(dialog.m_nVolume));
        player->SetSoundEffects(dialog.m_bSFX);
        player->SetAllowFullScreen(dialog.m_bAllowFullScreen);
        player->SetMiddleButton(dialog.m_bMiddleButton);
        player->SetAutoHide(dialog.m_bAutoHideNav);
        player->SetUseDefaultColours(dialog.m_bUseDefaultColours);
        // The three colours go in together, in the order bar, shadow, volume bar. They share one
        // type, so the compiler would not notice a swap.
        player->SetBarColours(dialog.m_crBar, dialog.m_crShadow, dialog.m_crVolumeBar);
    }
    video.UpdatePreview(dialog.m_strVideoFile, TRUE);
}

// In this dialog m_strTitle is the caption of the dialog itself, not a property of the object.
// EditPdf differs: there the caption is m_strCaption, and m_strTitle is the object's title.
void EditFlash(CComponentVideo& video) {
    DlgAddFlash dialog(AfxGetMainWnd());
    dialog.m_strTitle = u"Edit Flash";
    dialog.m_strFile = video.GetFileName();
    dialog.m_bAutoStart = video.GetAutostart();
    dialog.m_bLoop = video.GetLoop();
    dialog.m_strWindowMode = video.GetWindowMode();
    dialog.m_strFlashVars = video.GetFlashVars();
    dialog.m_crBackground = video.GetBgColour();
    dialog.m_nVersion = static_cast<int>(video.GetFlashVersion());
    if (dialog.DoModal() != IDOK) {
        return;
    }
    video.SetAutostart(dialog.m_bAutoStart);
    video.SetLoop(dialog.m_bLoop);
    video.SetWindowMode(dialog.m_strWindowMode);
    video.SetFlashVars(dialog.m_strFlashVars);
    video.SetBgColour(dialog.m_crBackground);
    video.SetFlashVersion(static_cast<unsigned>(dialog.m_nVersion));
    video.UpdatePreview(dialog.m_strFile, TRUE);
}

// Edits the viewer settings that a video object carries for a PDF, along with its title. Cancel
// returns before the first setter, so the object stays exactly as it was.
void EditPdf(CComponentVideo& video) {
    DlgAddPDF dialog(AfxGetMainWnd());
    dialog.m_strCaption = u"Edit PDF";
    dialog.m_strFile = video.GetFileName();
    dialog.m_bToolbar = video.GetToolbar();
    dialog.m_bScrollbar = video.GetScrollbar();
    dialog.m_bNavPanes = video.GetNavPanes();
    dialog.m_strTitle = video.GetTitle();
    if (dialog.DoModal() != IDOK) {
        return;
    }
    video.SetToolbar(dialog.m_bToolbar);
    video.SetScrollbar(dialog.m_bScrollbar);
    video.SetNavPanes(dialog.m_bNavPanes);
    video.SetTitle(dialog.m_strTitle);
    video.UpdatePreview(dialog.m_strFile, TRUE);
}

void EditGif(CComponentVideo& video) {
    CDlgAddGIF dialog(AfxGetMainWnd());
    dialog.m_strTitle = u"Edit Animated GIF";
    dialog.m_strFile = video.GetFileName();
    // The alternative text of a GIF is kept in the video object's title, so it is read from
    // GetTitle here and goes back through SetTitle.
    dialog.m_strAltText = video.GetTitle();
    if (dialog.DoModal() != IDOK) {
        return;
    }
    video.SetTitle(dialog.m_strAltText);
    video.UpdatePreview(dialog.m_strFile, TRUE);
}
} // namespace

// Chooses the dialog from the file name and the type code together, since one object class stands
// for videos, Flash, PDF and GIF files. The helpers write to the object only on OK and return
// nothing, so the code after the switch runs after Cancel as well.
void CWndVideo::Edit() {
    auto* video = dynamic_cast<CComponentVideo*>(m_pObject);
    if (video == nullptr) {
        AfxMessageBox(u"Serious error encountered in CWndVideo::OnVideoEdit", MB_ICONEXCLAMATION);
        return;
    }
    const int command = kv::editor::MediaEditCommand(video->GetFileName(), video->GetType());
    switch (command) {
    case 33019:
        EditFlashVideo(*video);
        break;
    case 32951:
        EditFlash(*video);
        break;
    case 32953:
        EditPdf(*video);
        break;
    case 32952:
        EditGif(*video);
        break;
    // Receives every other code, negative ones included; EditVideoThroughImport turns those into
    // 0.
    default:
        EditVideoThroughImport(*video, command);
        break;
    }
    // Picture rebuilds the preview by itself only when the file name changes or the bitmap is too
    // tall for the frame. Dropping it here forces a rebuild at the next paint even if the same
    // name was chosen again. After Cancel this merely costs one reload.
    m_preview.DeleteObject();
    // The object can be edited while its window has no handle; then there is nothing to repaint.
    if (m_hWnd) {
        Invalidate(TRUE);
    }
}

// Only the file name is edited. NameLine reads it from the object at each paint, so invalidating
// the window is enough to show the new name.
void CWndMedia::Edit() {
    auto* media = dynamic_cast<CComponentMedia*>(m_pObject);
    if (media == nullptr) {
        return;
    }
    CDlgUpdateVideo dialog(AfxGetMainWnd());
    dialog.m_strFile = media->GetMediaFile();
    if (dialog.DoModal() == IDOK) {
        media->SetMediaFile(dialog.m_strFile);
        if (m_hWnd) {
            Invalidate(TRUE);
        }
    }
}

// An audio object is shown either as one icon or as a pair of buttons, play and stop, each a
// component of its own. The controller flag tells the two forms apart. The old flag is compared
// with the dialog's answer: buttons switched off removes the partner, buttons switched on creates
// one, and no change updates whichever halves exist.
void CWndAudio::OnEdit() {
    auto* audio = dynamic_cast<CComponentAudio*>(m_pObject);
    if (audio == nullptr) {
        return;
    }
    CDlgUpdateAudio dialog(this, 0);
    dialog.m_strFile = audio->GetAudioFile();
    dialog.m_bAutoStart = audio->GetAutostart();
    dialog.m_bDisplayButtons = audio->GetController();
    dialog.m_bLoop = audio->GetLoop();
    if (dialog.DoModal() != IDOK) {
        return;
    }
    auto* screen = dynamic_cast<CMetaMPage*>(audio->GetPage());
    // Brought down to exactly TRUE or FALSE, because PictureId compares the controller flag with 1
    // and would show the plain icon for another nonzero value.
    const BOOL buttons = dialog.m_bDisplayButtons ? TRUE : FALSE;
    if (!buttons && audio->GetController()) {
        // The partner is looked up while this object still has its controller flag and its old
        // file, before the setters below change them.
        if (CComponentBase* partner = audio->FindPartnerButton(); partner != nullptr && screen != nullptr) {
            screen->RemoveComponent(partner, FALSE, TRUE);
        }
        // With the flag off, PictureId returns the single icon, whatever the play-button flag
        // says.
        audio->SetController(FALSE);
        audio->SetPlayButton(0);
        audio->SetSoundFile(dialog.m_strFile);
        audio->SetAutostart(dialog.m_bAutoStart);
        audio->SetLoop(dialog.m_bLoop);
    } else if (buttons && !audio->GetController()) {
        audio->SetSoundFile(dialog.m_strFile);
        audio->SetAutostart(dialog.m_bAutoStart);
        audio->SetLoop(dialog.m_bLoop);
        // This object becomes the play half before it is cloned. The clone is then given its
        // settings explicitly, and SetPlayButton(0) makes it the half that PictureId draws as
        // stop.
        audio->SetController(TRUE);
        audio->SetPlayButton(1);
        auto* partner = dynamic_cast<CComponentAudio*>(audio->Clone(FALSE));
        if (partner != nullptr) {
            partner->SetSoundFile(dialog.m_strFile);
            partner->SetAutostart(dialog.m_bAutoStart);
            partner->SetLoop(dialog.m_bLoop);
            partner->SetController(TRUE);
            partner->SetPlayButton(0);
            CRect moved = audio->GetRect();
            // Puts the stop button directly to the right of the play button, at the same height
            // and size. A play button from x 10 to 110 has width 100, so its partner spans 110 to
            // 210.
            moved.OffsetRect(moved.Width(), 0);
            partner->SetPosition(moved, FALSE);
            // Once AddComponent has accepted the partner, this function must not delete it.
            // Without a screen nobody can take it over, so that case ends in the same delete as a
            // refusal.
            if (screen == nullptr || !screen->AddComponent(partner)) {
                delete partner; // refused by the screen: the object is not kept unowned
            }
        }
    } else {
        // The partner may be missing, and the cast of a null pointer is null, so the loop tests
        // each pointer. Both halves get the same file, autostart and loop values; writing to one
        // alone would leave the two buttons disagreeing about the sound.
        auto* partner = dynamic_cast<CComponentAudio*>(audio->FindPartnerButton());
        for (CComponentAudio* each : {audio, partner}) {
            if (each != nullptr) {
                each->SetSoundFile(dialog.m_strFile);
                each->SetAutostart(dialog.m_bAutoStart);
                each->SetLoop(dialog.m_bLoop);
            }
        }
    }
    if (m_hWnd) {
        Invalidate(TRUE);
    }
    // Comes last, when a removed or added partner and the final settings are already in place, so
    // the screen shows the finished state.
    if (screen != nullptr) {
        screen->ShowComponents();
    }
}

// The embed code is a public field of the object and is replaced as a whole on OK. The refresh
// goes through the owning screen instead of invalidating this window alone.
void CWndYouTube::Edit() {
    auto* youTube = dynamic_cast<CComponentYouTube*>(m_pObject);
    if (youTube == nullptr) {
        return;
    }
    DlgAddYouTube dialog(AfxGetMainWnd());
    dialog.m_strCaption = u"Edit YouTube";
    dialog.m_strEmbedCode = youTube->m_strEmbedCode;
    dialog.m_bEnableOK = 1;
    if (dialog.DoModal() == IDOK) {
        youTube->m_strEmbedCode = dialog.m_strEmbedCode;
        ShowOwningScreen(youTube);
    }
}

void CWndFacebookComments::Edit() {
    auto* comments = dynamic_cast<CComponentFacebookComments*>(m_pObject);
    if (comments == nullptr) {
        return;
    }
    CDlgAddFacebookComments dialog(AfxGetMainWnd());
    dialog.m_strTitle = u"Edit FacebookComments";
    dialog.m_strURL = comments->m_strURL;
    dialog.m_strAppId = comments->m_strAppId;
    dialog.m_crBackground = comments->m_crBackground;
    dialog.m_nPosts = comments->m_nPosts;
    // The four fields are copied back together on OK only, so Cancel cannot leave a mixture of old
    // and new values.
    if (dialog.DoModal() == IDOK) {
        comments->m_strURL = dialog.m_strURL;
        comments->m_strAppId = dialog.m_strAppId;
        comments->m_crBackground = dialog.m_crBackground;
        comments->m_nPosts = dialog.m_nPosts;
        ShowOwningScreen(comments);
    }
}

void CWndHTML5::Edit() {
    auto* activity = dynamic_cast<CComponentHTML5*>(m_pObject);
    if (activity == nullptr) {
        return;
    }
    CDlgAddHTML5Activity dialog(AfxGetMainWnd());
    dialog.m_strCaption = u"Edit HTML5 Activity";
    dialog.m_strActivityFile = activity->GetSourceFile();
    dialog.m_nWidth = activity->GetWidth();
    dialog.m_nHeight = activity->GetHeight();
    dialog.m_bImportAll = activity->GetImportFolder() ? 1 : 0;
    if (dialog.DoModal() != IDOK) {
        return;
    }
    // A folder belongs to the file it was recorded for, so it is cleared when another file is
    // chosen and kept when only the size or the import option changes. The comparison has to come
    // before SetActivityFile, while the object still holds the old name.
    if (dialog.m_strActivityFile != activity->GetSourceFile()) {
        activity->SetFolder(CString());
    }
    activity->SetActivityFile(dialog.m_strActivityFile);
    activity->SetActivitySize(dialog.m_nWidth, dialog.m_nHeight);
    activity->SetImportFolder(dialog.m_bImportAll != 0);
    if (m_hWnd) {
        Invalidate(TRUE);
    }
}

// Each setting read into the dialog has its setter after OK; a field added to one list needs its
// counterpart in the other.
void CWndSilverlight::Edit() {
    auto* silverlight = dynamic_cast<CComponentSilverlight*>(m_pObject);
    if (silverlight == nullptr) {
        return;
    }
    CDlgAddSilverlight dialog(AfxGetMainWnd());
    dialog.m_strCaption = u"Edit Silverlight";
    dialog.m_strFile = silverlight->GetSource();
    dialog.m_strInitParams = silverlight->GetInitParams();
    dialog.m_strVersion = silverlight->GetVersion();
    dialog.m_bEnableHtmlAccess = silverlight->GetEnableAccess();
    dialog.m_bAllowPopups = silverlight->GetAllowPopup();
    dialog.m_crBackground = silverlight->GetBackground();
    if (dialog.DoModal() != IDOK) {
        return;
    }
    silverlight->SetSource(dialog.m_strFile);
    silverlight->SetInitParams(dialog.m_strInitParams);
    silverlight->SetVersion(dialog.m_strVersion);
    silverlight->SetEnableAccess(dialog.m_bEnableHtmlAccess);
    silverlight->SetAllowPopup(dialog.m_bAllowPopups);
    silverlight->SetBackground(dialog.m_crBackground);
    ShowOwningScreen(silverlight);
}

void CWndSlideshow::Edit() {
    auto* slideshow = dynamic_cast<CComponentSlideshow*>(m_pObject);
    if (slideshow == nullptr) {
        return;
    }
    CDlgSlideshow dialog(AfxGetMainWnd());
    dialog.m_strCaption = u"Edit SlideShow";
    dialog.m_strHeading = slideshow->GetHeading();
    dialog.m_nDuration = slideshow->GetDuration();
    // Derived from the slide list to preset the dialog. It is not written back: after OK the list
    // itself is stored, and its size is the count.
    dialog.m_nSlideCount = static_cast<int>(slideshow->GetSlides().size());
    dialog.m_bAutostart = slideshow->GetAutostart() ? 1 : 0;
    dialog.m_bShowTopBar = slideshow->GetShowTopBar() ? 1 : 0;
    dialog.m_bShowThumbnails = slideshow->GetShowThumbnails() ? 1 : 0;
    dialog.m_bShowInfoBar = slideshow->GetShowInfoBar() ? 1 : 0;
    dialog.m_slides = slideshow->GetSlides();
    if (dialog.DoModal() != IDOK) {
        return;
    }
    slideshow->SetHeading(dialog.m_strHeading);
    slideshow->SetDuration(dialog.m_nDuration);
    // Four booleans in a row: autostart, top bar, thumbnails, info bar. The order matters, as a
    // swap would compile without complaint.
    slideshow->SetOptions(dialog.m_bAutostart != 0, dialog.m_bShowTopBar != 0, dialog.m_bShowThumbnails != 0,
                          dialog.m_bShowInfoBar != 0);
    slideshow->SetSlides(dialog.m_slides);
    // Runs after the heading, duration, options and slides are all set, so it works on the
    // complete new state, and the screen is refreshed after that.
    slideshow->UpdateData(TRUE);
    ShowOwningScreen(slideshow);
}
