/*
 * Runs the dialog of a media command and puts the resulting object on the given screen. Add splits
 * the commands in two: audio and narration go to InsertAudio, which may place two objects, and the
 * others go through Make, which returns one object or null. Both paths end in AppendMediaObject,
 * which settles who owns the object, and the screen is shown again only after an object was
 * accepted. Answers live only for the length of a command; the presenter itself keeps just the
 * view and the canvas.
 */
#include "editor/presenters/MediaPresenter.h"

#include "dialogs/media/MediaDialogIds.h"
#include "document/MetaMPage.h"
#include "editor/MediaRules.h"
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentFlashVideo.h"
#include "objects/media/ComponentHTML5.h"
#include "objects/media/ComponentSilverlight.h"
#include "objects/media/ComponentVideo.h"
#include "objects/simple/ComponentFacebookComments.h"
#include "objects/simple/ComponentYouTube.h"

namespace kv::editor {
namespace {
using namespace kv::media_dialogs;

// Appends the object to the screen; an object the screen refuses is destroyed here.
bool AppendMediaObject(CMetaMPage& screen, CComponentBase* object) {
    // On true the screen holds the object; on false the pointer is already dangling, so callers
    // must not touch the object after a refusal.
    if (screen.AddComponent(object)) {
        return true;
    }
    delete object;
    return false;
}

// Both buttons of a pair are built here from the same answer and differ only in play: 1 makes the
// play button, 0 the stop button.
CComponentAudio* MakeAudio(CScrollViewEx* canvas, const ImportMediaAnswer& answer, int play) {
    auto* audio = new CComponentAudio(canvas);
    audio->SetSoundFile(answer.file);
    audio->SetAutostart(answer.autoStart);
    audio->SetLoop(answer.loop);
    audio->SetController(answer.controller);
    audio->SetPlayButton(play);
    return audio;
}
} // namespace

// One play button, or with button controls a play and a stop button side by side.
void MediaPresenter::InsertAudio(CMetaMPage& screen, ImportMediaAnswer answer, bool narration) {
    // Without button controls the lone sound is made to start by itself, whatever the dialog said.
    // The answer is a by-value copy, so this override never reaches the caller.
    if (!answer.controller) {
        answer.autoStart = TRUE;
        if (AppendMediaObject(screen, MakeAudio(m_canvas, answer, 1))) {
            screen.ShowComponents();
        }
        return;
    }
    CComponentAudio* play = MakeAudio(m_canvas, answer, 1);
    // Read before the append, because a refused play button is deleted there and its rectangle
    // could no longer be asked for.
    const CRect first = play->GetRect();
    if (AppendMediaObject(screen, play)) {
        screen.ShowComponents();
    }
    // The stop button is made and offered whether or not the play button was accepted; each is
    // judged by the screen on its own.
    CComponentAudio* stop = MakeAudio(m_canvas, answer, 0);
    CRect moved = first;
    // Shifts sideways only and keeps the size. If the play button starts at x 40 and the offset is
    // 30, the stop button starts at x 70 on the same top edge.
    moved.OffsetRect(AudioPairOffset(CurrentMediaPageScale(), narration), 0);
    stop->SetPosition(moved, TRUE);
    if (AppendMediaObject(screen, stop)) {
        screen.ShowComponents();
    }
}

void MediaPresenter::Add(UINT command, CMetaMPage& screen) {
    if (command == kAudioCommand || command == kNarrationCommand) {
        ImportMediaAnswer answer;
        // A recorder closed before anything was recorded gives no sound to place.
        if (!m_view.AskImportMedia(command, answer) ||
            (command == kNarrationCommand && answer.file.IsEmpty())) {
            return;
        }
        InsertAudio(screen, answer, command == kNarrationCommand);
        return;
    }
    // Stays false unless Make sets it, which only the PDF case does.
    bool select = false;
    CComponentBase* placed = Make(command, select);
    // Null covers a cancelled dialog, an unknown command and an answer without the needed data.
    // The order of the test matters: the append must not see a null object.
    if (placed == nullptr || !AppendMediaObject(screen, placed)) {
        return;
    }
    screen.ShowComponents();
    if (select) {
        m_view.Select(placed);
    }
}

// Each case asks first and allocates afterwards, so a cancelled dialog leaves nothing to free. The
// caller takes ownership of the returned object. Cases that set no position leave the object at
// the place its own class gives it.
CComponentBase* MediaPresenter::Make(UINT command, bool& select) {
    const MediaPageScale page = CurrentMediaPageScale();
    switch (command) {
    case kVideoCommand: {
        ImportMediaAnswer a;
        if (!m_view.AskImportMedia(command, a)) {
            return nullptr;
        }
        auto* video = new CComponentVideo(m_canvas);
        video->UpdatePreview(a.file, TRUE);
        // Autostart is not copied straight from the answer: the file and the controller choice are
        // weighed with it. The comparisons with 0 turn the BOOL fields into real bools.
        video->SetAutostart(VideoStartsByItself(a.file, a.controller != 0, a.autoStart != 0));
        video->SetController(a.controller);
        video->SetLoop(a.loop);
        video->SetWindowMode(a.windowMode);
        video->SetPosition(MediaBoxRect(page, 10), TRUE);
        return video;
    }
    case kFlashCommand: {
        FlashAnswer a;
        if (!m_view.AskFlash(a)) {
            return nullptr;
        }
        // Flash files share the video object with videos, PDFs and GIFs; what sets them apart is
        // the set of properties filled in afterwards.
        auto* video = new CComponentVideo(m_canvas);
        video->UpdatePreview(a.file, TRUE);
        video->SetAutostart(a.autoStart);
        video->SetLoop(a.loop);
        video->SetWindowMode(a.windowMode);
        video->SetFlashVars(a.flashVars);
        video->SetBgColour(a.background);
        video->SetFlashVersion(static_cast<unsigned>(a.version));
        video->SetPosition(MediaBoxRect(page, 10), TRUE);
        return video;
    }
    case kFlashVideoCommand: {
        FlashVideoAnswer a;
        if (!m_view.AskFlashVideo(a)) {
            return nullptr;
        }
        auto* video = new CComponentFlashVideo(m_canvas);
        video->UpdatePreview(a.videoFile, TRUE);
        video->SetPoster(a.poster);
        video->SetAutostart(a.autoStart);
        video->SetVolume(static_cast<unsigned>(a.volume));
        video->SetSoundEffects(a.soundEffects);
        video->SetFlashVersion(static_cast<unsigned>(a.flashVersion));
        video->SetAllowFullScreen(a.allowFullScreen);
        video->SetMiddleButton(a.middleButton);
        video->SetAutoHide(a.autoHideNav);
        video->SetUseDefaultColours(a.useDefaultColours);
        // The colours are passed on even when the default colours are chosen, so the object
        // receives the author's values in either case.
        video->SetBarColours(a.bar, a.shadow, a.volumeBar);
        video->SetBgColour(a.background);
        return video;
    }
    case kGifCommand: {
        GifAnswer a;
        if (!m_view.AskGif(a)) {
            return nullptr;
        }
        auto* video = new CComponentVideo(m_canvas);
        video->UpdatePreview(a.file, TRUE);
        video->SetTitle(a.altText);
        // A GIF has no playback choices in its dialog, so autostart, controller and loop are
        // switched off explicitly instead of being left to the video object's own defaults.
        video->SetAutostart(FALSE);
        video->SetController(FALSE);
        video->SetLoop(FALSE);
        video->SetWindowMode(CString());
        return video;
    }
    case kPdfCommand: {
        PdfAnswer a;
        if (!m_view.AskPdf(a)) {
            return nullptr;
        }
        auto* video = new CComponentVideo(m_canvas);
        video->UpdatePreview(a.file, TRUE);
        video->SetToolbar(a.toolbar);
        video->SetScrollbar(a.scrollbar);
        video->SetNavPanes(a.navPanes);
        video->SetTitle(a.title);
        // Uses 15 where the video and Flash cases pass 10 to the same rectangle rule.
        video->SetPosition(MediaBoxRect(page, 15), TRUE);
        select = true;
        return video;
    }
    case kYouTubeCommand: {
        CString code;
        if (!m_view.AskYouTube(code)) {
            return nullptr;
        }
        auto* youTube = new CComponentYouTube(m_canvas);
        youTube->m_strEmbedCode = code;
        // The rectangle is worked out from the embed code as well as the page scale, so two
        // different codes may get different boxes.
        youTube->SetPosition(EmbedCodeRect(page, code), TRUE);
        return youTube;
    }
    case kFacebookCommand: {
        FacebookAnswer a;
        // An accepted dialog with an empty address counts as cancelled, so no comments object is
        // made without one.
        if (!m_view.AskFacebook(a) || a.url.IsEmpty()) {
            return nullptr;
        }
        auto* comments = new CComponentFacebookComments(m_canvas);
        comments->m_strURL = a.url;
        comments->m_strAppId = a.appId;
        comments->m_nPosts = a.posts;
        comments->m_crBackground = a.background;
        return comments;
    }
    case kSilverlightCommand: {
        SilverlightAnswer a;
        if (!m_view.AskSilverlight(a)) {
            return nullptr;
        }
        auto* silverlight = new CComponentSilverlight(m_canvas);
        silverlight->SetSource(a.file);
        silverlight->SetEnableAccess(a.enableAccess);
        silverlight->SetAllowPopup(a.allowPopups);
        silverlight->SetInitParams(a.initParams);
        silverlight->SetVersion(a.version);
        silverlight->SetBackground(a.background);
        return silverlight;
    }
    case kHTML5Command: {
        Html5Answer a;
        if (!m_view.AskHtml5(a)) {
            return nullptr;
        }
        auto* activity = new CComponentHTML5(m_canvas);
        activity->SetActivityFile(a.file);
        activity->SetActivitySize(a.width, a.height);
        // The only answer field kept as a bool rather than a BOOL, and so passed on as it is.
        activity->SetImportFolder(a.importAll);
        return activity;
    }
    // An unknown command gives null, which Add treats like a cancelled dialog: the screen stays
    // untouched.
    default:
        return nullptr;
    }
}
} // namespace kv::editor
