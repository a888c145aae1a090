// "Narration recorder": records the microphone into an MP3 file, plays it back, and hands the
// file to the caller on Add. Recordings go to the program's own temporary folder; the caller
// copies what it keeps.
#pragma once

#include "dialogs/narration/NarrationRecorder.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "platform/ui/dialogs/Dialog.h"

#include <memory>
#include <string>

class CDlgNarrationRecorder : public CDialog {
public:
    explicit CDlgNarrationRecorder(CWnd* pParent = nullptr);
    ~CDlgNarrationRecorder() override;

    // Out: the latest recording ("" when nothing was recorded) and, with the options shown, the
    // three option flags.
    CString m_strRecordingFile;
    int m_bAutoStart = 0;
    int m_bLoop = 0;
    int m_bDisplayControls = 0;
    int m_bStartOnNoise = 0;
    int m_bRemoveSilence = 0;
    // In: 0 hides "Options:" and its three boxes.
    int m_bShowOptions = 1;
    // Cleared once Add has closed the dialog; set again by each new recording.
    int m_bMayAdd = 1;
    // Where recordings go ("" for the program's temporary folder) and the playback sink ("" for
    // the desktop's output); tests set them.
    CString m_strRecordingFolder;
    std::string m_playbackSink;

    kv::NarrationRecorder* Recorder() { return m_recorder.get(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

    void OnRecord();
    void OnRecordPause();
    void OnRecordStop();
    void OnPlay();
    void OnPlayPause();
    void OnPlayStop();
    void OnQualityChange();
    void OnAdd();
    void OnSettings();
    // Enables the buttons as the state machine says.
    void ShowButtons();

    CComboBox m_quality;
    CBitmapButton m_record, m_recordPause, m_recordStop, m_play, m_playPause, m_playStop;
    CString m_soundSettings;
    std::unique_ptr<kv::NarrationRecorder> m_recorder;

    DECLARE_MESSAGE_MAP()
};
