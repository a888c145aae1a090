// "Select speech bubble shape": a face with eight small bubbles; the bubble under the pointer
// is highlighted and a click on it picks its shape (0 to 7), "None" picks 8.
#pragma once

#include "dialogs/controls/ImageStatic.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_SPEECH_BUBBLE_SHAPE = 557;
constexpr int IDC_BUBBLE_PICTURE = 1027;
constexpr int IDC_BUBBLE_NONE = 1527;

// The picture window of the picker: one bitmap it owns, shown by a CImageStatic child.
class CWndPickerImage : public CWnd {
public:
    ~CWndPickerImage() override;
    BOOL CreatePicture(CWnd* owner);
    // Takes the bitmap (the one shown before is deleted) and repaints.
    void SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const { return m_bitmap; }

protected:
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void ForwardToOwner(UINT message, UINT flags, CPoint point);
    CWnd* m_owner = nullptr;
    HBITMAP m_bitmap = nullptr;
    CImageStatic m_picture;
};

class CDlgSpeechBubbleShape : public CDialog {
public:
    explicit CDlgSpeechBubbleShape(CWnd* pParent = nullptr);

    int m_nShape = 0;
    CWndPickerImage m_wndPicker;
    // The highlighted drawing shown now (for tests).
    UINT GetShownBitmap() const { return m_shown; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnNone();
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void ShowHighlight(UINT bitmap);
    UINT m_shown = 0;
};
