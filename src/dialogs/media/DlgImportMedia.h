// "Add media": a sound or movie file with its playback options for the audio, video, Flash, GIF
// and PDF insertions and the media edit windows; RecordNarration takes the file from the
// narration recorder instead.
#pragma once

#include "platform/ui/dialogs/Dialog.h"

class CDlgImportMedia : public CCmdUIDialog {
public:
    // A command outside the media table gets no prompt and the "All media" filter.
    CDlgImportMedia(UINT mediaCommand, CWnd* owner = nullptr);

    // Runs the narration recorder without an owner; after Add the recording and the recorder's
    // "Auto-start", "Loop" and "Display button controls" come back here and 1 is returned; 0 with
    // nothing changed otherwise.
    int RecordNarration();

    UINT m_nMediaCommand;
    CString m_strCaption;
    CString m_strFilter;
    CString m_strPrompt;
    CString m_strFile;
    int m_bAutoStart = 0;
    int m_bDisplayController = 0;
    int m_bLoop = 0;
    CString m_strWindowMode;
    CString m_strAudioDevice;
    CString m_strAudioInputLine;

    // The height the window gives up so that the recording area stays out of sight.
    static constexpr int kHiddenRecorderHeight = 128;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The fields are read first, so a typed path counts as chosen.
    void OnOK() override;
    void OnBrowse();

    DECLARE_MESSAGE_MAP()

private:
    void ShowItem(int id, bool show);
};
