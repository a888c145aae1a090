// CComponentFlashVideo (type 23): a Flash video player for an FLV file, with an optional poster
// picture, player options and colours.
#pragma once

#include "objects/media/ComponentVideo.h"

class CComponentFlashVideo : public CComponentVideo {
public:
    CComponentFlashVideo();
    explicit CComponentFlashVideo(CScrollViewEx* view);

    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void MoveProjectFolder(kv::ProjectFolderMove& move) override;

    void SetPoster(const CString& path) { m_strPoster = path; }
    const CString& GetPoster() const { return m_strPoster; }
    void SetVolume(unsigned volume) { m_nVolume = volume; }
    unsigned GetVolume() const { return m_nVolume; }
    BOOL GetSoundEffects() const { return m_bSoundEffects; }
    BOOL GetMiddleButton() const { return m_bMiddleButton; }
    BOOL GetAutoHide() const { return m_bAutoHide; }
    BOOL GetAllowFullScreen() const { return m_bAllowFullScreen; }
    BOOL GetUseDefaultColours() const { return m_bUseDefaultColours; }
    COLORREF GetBarColour() const { return m_barColour; }
    COLORREF GetBarShadowColour() const { return m_barShadowColour; }
    COLORREF GetVolumeBarColour() const { return m_volumeBarColour; }
    void SetSoundEffects(BOOL on) { m_bSoundEffects = on; }
    void SetMiddleButton(BOOL on) { m_bMiddleButton = on; }
    void SetAutoHide(BOOL on) { m_bAutoHide = on; }
    void SetAllowFullScreen(BOOL on) { m_bAllowFullScreen = on; }
    void SetUseDefaultColours(BOOL on) { m_bUseDefaultColours = on; }
    void SetBarColours(COLORREF bar, COLORREF shadow, COLORREF volumeBar) {
        m_barColour = bar, m_barShadowColour = shadow, m_volumeBarColour = volumeBar;
    }

    void GenerateHTML(CString& out);

private:
    // Writes the poster as Images/<name>, fitted to the object in Images/Resized and, for a PNG,
    // Images/KV; returns the stored name ("" without a poster).
    CString StorePosterImage(CArchive& ar);

    CString m_strPoster;
    unsigned m_nVolume = 0;
    BOOL m_bSoundEffects = FALSE;
    BOOL m_bMiddleButton = FALSE;
    BOOL m_bAutoHide = FALSE;
    BOOL m_bAllowFullScreen = FALSE;
    BOOL m_bUseDefaultColours = FALSE;
    COLORREF m_barColour = 0;
    COLORREF m_barShadowColour = 0;
    COLORREF m_volumeBarColour = 0;
};
