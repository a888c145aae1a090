// "Default feedback": the course's texts after a correct, a wrong and a try-again answer, each
// with an optional sound, the course's default or a file of the author's (browsed for or
// recorded). One flag chooses the document's set of sounds: ordinary or assessment questions.
#pragma once

#include "dialogs/controls/AudioPlay.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "platform/ui/dialogs/Dialog.h"

#include <memory>
#include <string>

class CKestrovaDoc;

class CDlgFeedBack : public CDialog {
public:
    enum Feedback { Correct = 0, Wrong = 1, TryAgain = 2 };
    struct Sound {
        int on = 0;
        CString file; // "Browse/record..." when none is chosen
        int useDefault = 1;
    };

    explicit CDlgFeedBack(CWnd* pParent = nullptr);
    ~CDlgFeedBack() override;

    // In and out.
    CString m_strFeedback[3];
    Sound m_sound[3];
    // In: the document whose default sounds are played and whose own-file fields get a file
    // browsed for or recorded (on OK only), and which set of them.
    CKestrovaDoc* m_pDoc = nullptr;
    int m_bAssessmentSet = 0;
    // The recorder's folder and the player's sink ("" for the defaults); tests set them.
    CString m_strRecordingFolder;
    std::string m_playbackSink;

    // True while the dialog's player plays.
    bool IsPlaying() const { return m_bPlaying && m_player && m_player->IsPlaying(); }
    const CString& PlayingFile() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnClicked(UINT id);

    void UpdateControls(int feedback);
    void OnAudioBox(int feedback);
    void OnDefaultRadio(int feedback, bool clicked);
    void OnOwnFileRadio(int feedback);
    void OnBrowse(int feedback);
    void OnRecord(int feedback);
    void OnPlay(int feedback);
    void TakeOwnFile(int feedback, const CString& path);
    CString DefaultSoundPath(int feedback) const;
    CString* OwnFileField(int feedback) const;
    void ReleasePlayer();

    int m_bPlaying = 0;
    std::unique_ptr<CAudioPlay> m_player;
    CBitmapButton m_play[3];
    CBitmapButton m_record[3];
    // Files browsed for or recorded (empty: none), written into the document on OK.
    CString m_ownFile[3];

    DECLARE_MESSAGE_MAP()
};
