// CComponentAudio (type 9): a sound clip kept in the project's Sounds folder, played by itself or
// by a play/stop pair of buttons (two objects with the same sound file).
#pragma once

#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "objects/media/MediaEditWindow.h"

class CComponentAudio : public CComponentBase, public kv::AudioRole {
    DECLARE_DYNAMIC(CComponentAudio)

public:
    CComponentAudio();
    explicit CComponentAudio(CScrollViewEx* view);

    // kv::AudioRole
    const CString& GetAudioFile() const override { return m_strSoundFile; }
    int IsPlayButton() const override { return m_nPlayButton; }
    CComponentBase* FindPartnerButton() const override;

    void SetPlayButton(int play) { m_nPlayButton = play; }
    void SetSoundFile(const CString& path) {
        m_strSoundFile = path;
        m_editWindow.Invalidate();
    }
    void SetAutostart(BOOL on) { m_bAutostart = on; }
    void SetController(BOOL on) { m_bController = on; }
    void SetLoop(BOOL on) { m_bLoop = on; }
    BOOL GetAutostart() const { return m_bAutostart; }
    BOOL GetController() const { return m_bController; }
    BOOL GetLoop() const { return m_bLoop; }

    // Moves the object; its size never changes.
    void SetPosition(const RECT& rect, BOOL repaint) override;
    void UpdateData(BOOL fromWindow) override;
    void Show() override;
    void Hide() override;
    CWnd* GetWnd() override;
    void ShowProperties() override;
    // The edit window on the canvas (none without one).
    kv::ObjectWindow* GetEditWindow() const { return m_editWindow.Window(); }
    // A placeholder naming the kind and its file (MediaPainting.cpp).
    void Draw(CDC* dc) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void MoveProjectFolder(kv::ProjectFolderMove& move) override;

    // The sound snippet with the page's running media number; nothing without a sound file.
    void GenerateHTML(int number, CString& out);

private:
    CString m_strSoundFile;
    CScrollViewEx* m_pParentView = nullptr;
    int m_nPlayButton = 0;
    BOOL m_bAutostart = TRUE;
    BOOL m_bController = TRUE;
    BOOL m_bLoop = FALSE;
    kv::media::MediaEditWindow m_editWindow;
};
