// The edit window of a picture on the canvas: its bitmap in a picture control that fills the
// window, the alternative text as a tooltip, the effect badges, and the graphic menu's picture
// commands (replace from a file or the library, alternative and title texts, Ken Burns, flip card,
// magnifier, links) with the items the picture's state excludes greyed.
#pragma once

#include "dialogs/controls/ImageStatic.h"
#include "editor/windows/ObjectEditWindow.h"
#include "objects/pictures/PictureWindow.h"
#include "platform/ui/controls/ToolTip.h"

#include <memory>

class CComponentImage;

class CWndImage : public CObjectEditWindow<kv::PictureWindow> {
public:
    explicit CWndImage(CComponentBase* object);
    ~CWndImage() override;

    BOOL CreateObjectWindow(CScrollViewEx* parent, const RECT& rect, bool topmost) override;
    void SetPictureBitmap(HBITMAP bitmap) override;
    void SetToolTipText(const CString& text) override;
    void SetBadges(BOOL kenBurns, BOOL flipCard, BOOL magnifier) override;
    // The bitmap stretched onto the rectangle; no badges or borders.
    void DrawPreview(CDC* dc, const CRect& rect) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    HBITMAP GetBitmapHandle() const { return m_bitmap; }
    // The bitmap's size, the first size the window was given and where the bitmap is laid out.
    CSize GetBitmapSize() const { return m_bitmapSize; }
    CSize GetFirstBitmapSize() const { return m_firstBitmapSize; }
    CRect GetPictureRect() const { return m_pictureRect; }
    const CString& GetToolTipText() const { return m_strToolTip; }
    CImageStatic& PictureControl() { return m_picture; }

    // The menu's picture commands.
    void OnReplaceFromFile();
    void OnReplaceFromLibrary();
    void OnReplaceAltTitleText();
    void OnKenBurnsEffect();
    // Format > Ken Burns Effect.
    bool FormatKenBurns() override {
        OnKenBurnsEffect();
        return true;
    }
    void OnFlipcard();
    void OnMagnifier();
    void OnInsertLink() override;
    void OnEditLink() override;
    void OnDeleteLink() override;

protected:
    void PrepareMenu(CMenu& popup) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CComponentImage* Picture() const;
    // The link dialog (Insert or Edit) and, on OK, the picture's link.
    void RunLinkDialog(bool edit);
    void ComputeImageLayout();

    HBITMAP m_bitmap = nullptr; // the picture's display bitmap, not owned
    CImageStatic m_picture;
    std::unique_ptr<CToolTipCtrl> m_tooltip;
    CString m_strToolTip;
    CSize m_bitmapSize{0, 0};
    CSize m_firstBitmapSize{0, 0}; // (0, 0) until the first bitmap
    CRect m_pictureRect;
};
