// The edit windows of the pictures a screen's furniture is made of: a part of the background
// screen (CWndBackgroundImage, which also paints the course name), a composed question-screen
// picture (CWndComposeImage) and a magnifier lens (WndMagnifier). Each shows its object's bitmap
// through a picture control that fills the window; none has a menu.
#pragma once

#include "dialogs/controls/ImageStatic.h"
#include "editor/windows/ObjectEditWindow.h"
#include "objects/pictures/PictureWindow.h"

class CKestrovaDoc;

// What the three share: the picture control over the client area and the displayed bitmap.
class CPictureControlWindow : public CObjectEditWindow<kv::BitmapWindow> {
public:
    CPictureControlWindow(CComponentBase* object, const Kind& kind);
    ~CPictureControlWindow() override;

    BOOL CreateObjectWindow(CScrollViewEx* parent, const RECT& rect, bool topmost) override;
    void SetPictureBitmap(HBITMAP bitmap) override;

    HBITMAP GetBitmapHandle() const { return m_bitmap; }
    CImageStatic& PictureControl() { return m_picture; }

protected:
    // The control's modes, set before it takes a bitmap.
    virtual void PrepareControl() {}
    CKestrovaDoc* Course() const;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

protected:
    HBITMAP m_bitmap = nullptr; // the object's display bitmap, not owned
    CImageStatic m_picture;
};

class CWndBackgroundImage : public CPictureControlWindow {
public:
    explicit CWndBackgroundImage(CComponentBase* object);

    void DrawPreview(CDC* dc, const CRect& rect) override;
    void SetDisplayModes(const kv::PictureDisplayModes& modes) override;
    // The course-name part's text and font weight as painted.
    CString CourseNameText() const;
    int CourseNameWeight() const;

    COLORREF m_crBackground = RGB(255, 255, 255);
    int m_nStretch = 0;
    int m_nCentre = 0;
    int m_nTile = 0;
    BOOL m_bSolidFill = FALSE;

protected:
    void PrepareControl() override;
    bool CanNudge() const override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    int PartCode() const;
    // The course's name and course-name font (a new course's without a course).
    kv::CourseNameLook NameLook() const;
};

class CWndComposeImage : public CPictureControlWindow {
public:
    explicit CWndComposeImage(CComponentBase* object);

    void DrawPreview(CDC* dc, const CRect& rect) override;

    COLORREF m_crBackground = RGB(255, 255, 255);
    int m_nStretch = 1;
    int m_nCentre = 0;
    int m_nTile = 0;
    BOOL m_bSolidFill = FALSE;

protected:
    bool CanNudge() const override;
};

class WndMagnifier : public CPictureControlWindow {
public:
    explicit WndMagnifier(CComponentBase* object);

    void DrawPreview(CDC* dc, const CRect& rect) override;

protected:
    // No menu: the right button opens the Properties dialog.
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
