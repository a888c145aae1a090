/*
 * Lets the user edit a course's default feedback in a modal dialog, working on copies that are
 * written back on OK. The assessment flag selects which set of course fields is used, and the same
 * two loops then serve both sets. Index 0 is correct, 1 is wrong and 2 is try again; the texts,
 * the sounds and the dialog's arrays must all keep this order.
 */
#include "settingsview/DefaultFeedbackEdit.h"

#include "dialogs/recorder/DlgFeedBack.h"
#include "document/KestrovaDoc.h"

namespace kv::settings {
namespace {
// The members refer to the course's own fields, so assigning to them changes the course directly.
// The default file is const and is only read.
struct FeedbackSound {
    BOOL& on;
    BOOL& useDefault;
    CString& file;
    const CString& defaultFile;
};
} // namespace

bool EditDefaultFeedback(CWnd* parent, CKestrovaDoc& course, bool assessment) {
    CString* texts[3] = {&course.FeedBackCorrect, &course.FeedBackWrong, &course.FeedBackTryAgain};
    if (assessment) {
        texts[0] = &course.AssmntFeedBackCorrect;
        texts[1] = &course.AssmntFeedBackWrong;
        texts[2] = &course.AssmntFeedBackTryAgain;
    }
    FeedbackSound ordinary[3] = {
        {course.AudioCorrectOn, course.AudioCorrectUseDefault, course.AudioCorrectFile,
         course.DefaultAudioCorrect},
        {course.AudioWrongOn, course.AudioWrongUseDefault, course.AudioWrongFile, course.DefaultAudioWrong},
        {course.AudioTryAgainOn, course.AudioTryAgainUseDefault, course.AudioTryAgainFile,
         course.DefaultAudioTryAgain},
    };
    FeedbackSound assessed[3] = {
        {course.AssessmentAudioCorrectOn, course.AssessmentAudioCorrectUseDefault,
         course.AssessmentAudioCorrectFile, course.DefaultAssessmentAudioCorrect},
        {course.AssessmentAudioWrongOn, course.AssessmentAudioWrongUseDefault,
         course.AssessmentAudioWrongFile, course.DefaultAssessmentAudioWrong},
        {course.AssessmentAudioTryAgainOn, course.AssessmentAudioTryAgainUseDefault,
         course.AssessmentAudioTryAgainFile, course.DefaultAssessmentAudioTryAgain},
    };
    // References cannot be bound anew, so both sets are built and a pointer picks one.
    FeedbackSound* sounds = assessment ? assessed : ordinary;

    CDlgFeedBack dlg(parent);
    dlg.m_pDoc = &course;
    dlg.m_bAssessmentSet = assessment ? 1 : 0;
    for (int i = 0; i < 3; ++i) {
        dlg.m_strFeedback[i] = *texts[i];
        dlg.m_sound[i].on = sounds[i].on;
        dlg.m_sound[i].useDefault = sounds[i].useDefault;
        // The sound's current file, also while it is off: OK must not drop the author's own file.
        dlg.m_sound[i].file = sounds[i].useDefault ? sounds[i].defaultFile : sounds[i].file;
    }
    // So far only the dialog's members have been filled, so leaving here needs nothing undone.
    if (dlg.DoModal() != IDOK) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        *texts[i] = dlg.m_strFeedback[i];
        sounds[i].on = dlg.m_sound[i].on;
        sounds[i].useDefault = dlg.m_sound[i].useDefault;
        sounds[i].file = dlg.m_sound[i].file;
    }
    // Set on every OK, even when the values are the same as before.
    course.SetModifiedFlag(TRUE);
    return true;
}
} // namespace kv::settings
