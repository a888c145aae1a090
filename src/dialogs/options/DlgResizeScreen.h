// "Course size": the page size of a device preset or a custom size, at most 1920 by 1080 and at
// least 320 by 300 (the smallest presets' sides).
#pragma once

#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"

namespace kv {
constexpr int kCourseWidthMax = 1920;
constexpr int kCourseHeightMax = 1080;
constexpr int kCourseWidthMin = 320;
constexpr int kCourseHeightMin = 300;
// The page size of a device name, older names included; false for "Custom" and unknown names.
bool DevicePresetSize(const CString& device, int& width, int& height);
} // namespace kv

class CDlgResizeScreen : public CDialog {
public:
    explicit CDlgResizeScreen(CWnd* pParent = nullptr);
    CString m_strDevice = u"Regular";
    int m_nWidth = 1008;
    int m_nHeight = 680;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDeviceChange();
    void OnWidthLeft();
    void OnHeightLeft();
    // Brings the size into its limits; FALSE when a number field holds no number.
    BOOL ReadAndLimit();

    CComboBox m_devices;
    CSpinButtonCtrl m_widthSpin;
    CSpinButtonCtrl m_heightSpin;
    DECLARE_MESSAGE_MAP()
};
