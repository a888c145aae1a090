// "Add Flash Video": a Flash video file with its poster picture, player options and colours.
#pragma once

#include "platform/ui/controls/Controls.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "platform/ui/controls/ToolTip.h"
#include "platform/ui/dialogs/Dialog.h"

// Members set before the dialog opens are its starting values, and after OK they hold the checked
// ones. Cancel does not restore them: the paths and picked colours are stored while the user
// works, so a caller should use them just when the result is IDOK.
class CDlgFlashVideo : public CCmdUIDialog {
public:
    explicit CDlgFlashVideo(CWnd* owner = nullptr);

    // These serve as initial member values, as the colours shown while the default flag is set,
    // and as what OnOK stores for that flag.
    static constexpr COLORREF kDefaultBar = RGB(0, 102, 255);
    static constexpr COLORREF kDefaultShadow = RGB(145, 187, 251);
    static constexpr COLORREF kDefaultVolumeBar = RGB(0, 102, 255);
    static constexpr COLORREF kDefaultBackground = RGB(239, 239, 239);

    CString m_strCaption;
    CString m_strFilter;
    CString m_strVideoFile;
    CString m_strPoster;
    int m_bAutoStart = 0;
    int m_nVolume = 60;
    int m_bSFX = 1;
    int m_nFlashVersion = 9;
    int m_bAllowFullScreen = 1;
    int m_bMiddleButton = 1;
    int m_bAutoHideNav = 1;
    // Nonzero overrides the four m_cr members below; a caller with its own colours has to clear
    // it.
    int m_bUseDefaultColours = 1;
    COLORREF m_crBar = kDefaultBar;
    COLORREF m_crShadow = kDefaultShadow;
    COLORREF m_crVolumeBar = kDefaultVolumeBar;
    COLORREF m_crBackground = kDefaultBackground;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Out-of-range values are replaced: version 9, volume 60; the default colours when asked.
    void OnOK() override;
    void OnBrowseVideo();
    void OnBrowsePoster();
    void OnFieldChange();
    void OnColour(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    CSpinButtonCtrl m_versionSpin, m_volumeSpin;
    CMFCColorButton m_bar, m_shadow, m_volumeBar, m_background;
    CToolTipCtrl m_toolTip;
};
