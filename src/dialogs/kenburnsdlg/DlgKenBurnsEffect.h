// "Ken Burns Effect": the four animation effects of a picture or text box, edited on a preview of
// the picture (or a card for text boxes) with the effect's frame and, for a pan, its markers.
//
// Inside the dialog a record's frame is in preview-window coordinates and its markers are
// relative to the shown picture's left edge; the accessors take and hand out frames relative to
// the picture's left edge.
#pragma once

#include "dialogs/controls/DropDownListCtrl.h"
#include "dialogs/controls/KBImageWnd.h"
#include "dialogs/kenburns/KenBurnsEffectRecord.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_KEN_BURNS_EFFECT = 393;
constexpr UINT IDB_HELP_QUESTION = 367;
constexpr int IDC_KB_EFFECTS = 2136;
constexpr int IDC_KB_PREVIEW_AREA = 1738;
constexpr int IDC_KB_PREVIEW = 1267;
constexpr int IDC_KB_INSTRUCTION = 1720;
constexpr int IDC_KB_INTRO = 1719;
constexpr int IDC_KB_NOTE = 1747;
constexpr int IDC_KB_TITLE = 1666;
constexpr int IDC_KB_CLICK_STARTS = 1678;
constexpr int IDC_KB_IN_SEQUENCE = 1808;
constexpr int IDC_KB_TOGETHER = 1935;
constexpr int IDC_KB_DURATION = 1325;
constexpr int IDC_KB_DELAY = 1326;
constexpr int IDC_KB_ACCELERATION = 2137;
constexpr int IDC_KB_PAN_DRAG = 1739;
constexpr int IDC_KB_PAN_SCROLLBARS = 1740;
constexpr int IDC_KB_PAN_AUTOMATED = 1741;
constexpr int IDC_KB_MARKERS = 1616;
constexpr int IDC_KB_MARKER_MOVE = 1743;
constexpr int IDC_KB_MARKER_WAIT = 1734;
constexpr int IDC_KB_SETTINGS_HELP = 1735;
constexpr int IDC_KB_OPTIONS_HELP = 1737;
constexpr int IDC_KB_PANNING_HELP = 1527;

class CDlgKenBurnsEffect : public CDialog {
public:
    explicit CDlgKenBurnsEffect(CWnd* pParent = nullptr);
    ~CDlgKenBurnsEffect() override;

    // Marker `marker` of an effect; out-of-range effects or markers are ignored.
    void SetFrameRect(int effect, const RECT& rect, int marker);
    void GetFrameRect(int effect, RECT& out, int marker) const;
    // The frame of an effect, relative to the picture's left edge.
    void SetImageRect(int effect, const RECT& rect);
    void GetImageRect(int effect, RECT& out) const;

    kv::dialogs::KenBurnsEffects m_effects{};
    CString m_strImageFile;
    BOOL m_bNoPicture = FALSE;
    CRect m_rcObject;
    CString m_strTitleText;
    BOOL m_bPlayInSequence = TRUE;
    BOOL m_bClickStarts = FALSE;
    int m_nCurrent = 0;
    float m_fDuration = 6.0f;
    float m_fDelay = 1.0f;
    int m_nMarkers = 1;
    float m_fMarkerWait = 0.0f;
    float m_fMarkerMove = 2.0f;
    float m_fPreviewScale = 1.0f;
    int m_nPreviewOffsetX = 0;
    int m_nPictureWidth = 0;
    int m_nPictureHeight = 0;
    CString m_strCardText1;
    CString m_strCardText2;
    CString m_strCardText3;

    CDropDownListCtrl m_list;
    CKBImageWnd m_wndPreview;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    afx_msg LRESULT OnEffectRowChanged(WPARAM, LPARAM);
    afx_msg LRESULT OnEffectChoices(WPARAM column, LPARAM choices);
    afx_msg LRESULT OnEffectCellEdited(WPARAM id, LPARAM info);
    afx_msg void OnPanDrag() { SetPanMode(0); }
    afx_msg void OnPanScrollbars() { SetPanMode(1); }
    afx_msg void OnPanAutomated() { SetPanMode(2); }
    afx_msg void OnMarkerCountChanged();
    afx_msg void OnAccelerationChanged();
    afx_msg void OnMarkerTimeChanged();
    afx_msg void OnClickStartsChanged();
    afx_msg void OnPlayInSequence();
    afx_msg void OnPlayTogether();
    afx_msg void OnSettingsHelp();
    afx_msg void OnOptionsHelp();
    afx_msg void OnPanningHelp();
    DECLARE_MESSAGE_MAP()

private:
    kv::dialogs::KenBurnsEffectRecord& Current() { return m_effects[static_cast<size_t>(m_nCurrent)]; }
    HBITMAP LoadPicture();
    // The text-box card: white with a black border and the three card lines; handed to the
    // preview when `show`.
    HBITMAP MakeCardImage(bool show);
    void FillEffectList();
    void LoadBoxes(const kv::dialogs::KenBurnsEffectRecord& record);
    void SaveCurrent();
    void PutMarkersInPreview(const kv::dialogs::KenBurnsEffectRecord& record);
    void UpdateEffectControls(int effect);
    void ShowAcceleration(const kv::dialogs::KenBurnsEffectRecord& record);
    void UpdatePanControls();
    void SetPanMode(int mode);
    bool AutomatedPan() const;
    void Enable(int id, bool on);

    CComboBox m_acceleration;
    CComboBox m_markerCount;
    CBitmapButton m_settingsHelp;
    CBitmapButton m_optionsHelp;
    CBitmapButton m_panningHelp;
    CRect m_rcPreviewArea;
};
