/*
 * Walks a course and hands its media paths to a kv::ProjectFolderMove, whose Apply then makes the
 * move. The settings come first, then the objects of the main, popup and glossary screens, and
 * last those of the background screen. The same walk serves a store at a new place and a project
 * folder that was renamed while the course was open.
 */
#include "document/ProjectFolderWalk.h"

#include "document/CourseMedia.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "objects/ComponentBase.h"
#include "objects/MediaNames.h"
#include "platform/base/files/FileOps.h"
#include "questions/ComponentQuestion.h"

namespace {
// The settings that name media, each under the condition on which SerializeSettings copies it.
void MoveSettingsMedia(CKestrovaDoc& doc, kv::ProjectFolderMove& move) {
    for (NavButton& b : doc.Buttons) {
        if (b.Use && !b.UseThemeImage) {
            for (CString* picture : {&b.Image, &b.ImageOver, &b.ImageInactive}) {
                move.Media(*picture);
            }
        }
    }
    if (doc.UseCustomBackground) {
        move.Media(doc.BgImage);
    }
    move.Media(doc.LogoImage);
    if (doc.BackgroundAudio) {
        move.Media(doc.BackgroundAudioFile);
    }
    // These are handed over without a test of their own, so the move is given empty names too.
    for (CString* picture :
         {&doc.TopPanelBgImage, &doc.BottomPanelBgImage, &doc.QBarBgImage, &doc.AppIconFile,
          &doc.AppSplashFile, &doc.AppScreenshot1, &doc.AppScreenshot2}) {
        move.Media(*picture);
    }
    // The built-in sounds a loaded course names are copied in by every store.
    for (CString* sound : {&doc.DefaultAudioCorrect, &doc.DefaultAudioWrong, &doc.DefaultAudioTryAgain,
                           &doc.DefaultAssessmentAudioCorrect, &doc.DefaultAssessmentAudioWrong,
                           &doc.DefaultAssessmentAudioTryAgain, &doc.AudioCorrectFile, &doc.AudioWrongFile,
                           &doc.AudioTryAgainFile, &doc.AssessmentAudioCorrectFile,
                           &doc.AssessmentAudioWrongFile, &doc.AssessmentAudioTryAgainFile}) {
        // The panel's text stays as it is.
        if (*sound != kv::kBrowseRecord) {
            // The name of the copy is worked out from the folder the course is moving from, not
            // from the one it goes to.
            move.MediaCopiedTo(*sound, kv::FeedbackSoundCopy(move.From(), *sound));
        }
    }
}

void MoveScreen(CMetaMPage& screen, kv::ProjectFolderMove& move) {
    for (POSITION c = screen.Components.GetHeadPosition(); c != nullptr;) {
        screen.Components.GetNext(c)->MoveProjectFolder(move);
    }
}
} // namespace

namespace kv {
bool HandCourseMedia(CKestrovaDoc& doc, ProjectFolderMove& move) {
    // The profile file is written anew by every store.
    if (doc.ProfileEntries) {
        // Refusing does not leave the function: the settings and the background screen are still
        // handed over, while the loops over the other screens stop at their first test and the
        // result is false.
        move.Refuse();
    }
    MoveSettingsMedia(doc, move);
    for (CScreenList* list : {&doc.Screens, &doc.PopupScreens, &doc.GlossaryScreens}) {
        for (POSITION s = list->GetHeadPosition(); s != nullptr && !move.Refused();) {
            MoveScreen(*list->GetNext(s), move);
        }
    }
    if (doc.BackgroundScreen != nullptr) {
        MoveScreen(*doc.BackgroundScreen, move);
    }
    return !move.Refused();
}

void MoveCourseMedia(CKestrovaDoc& doc, ProjectFolderMove& move) {
    // The counter and the file version change only when the move was made, so a course whose move
    // failed keeps both.
    if (move.Apply()) {
        doc.TopicPictureCounter = 0;
        doc.FileVersion = kCourseFileVersion;
    }
}

void FindMediaOfMovedFolder(CKestrovaDoc& doc, const CString& path) {
    // A course without a path has no old folder to take media from.
    const CString previous = doc.GetPathName();
    if (previous.IsEmpty()) {
        return;
    }
    const CString from = ProjectFolderOf(previous);
    const CString to = ProjectFolderOf(path);
    // For a save from folder A to folder B, the walk goes on only when A is gone and B is there.
    // While A still exists the paths stay as they are.
    if (from == to || IsExistingFolder(from) || !IsExistingFolder(to)) {
        return;
    }
    ProjectFolderMove move(from, to, ProjectFolderMove::Moved{});
    HandCourseMedia(doc, move);
    move.Apply();
}
} // namespace kv
