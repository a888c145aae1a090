// The dialogs that collect a graphic's picture file and texts: "Add graphic from file" (also
// opened as "Replace graphic from file"), the topic pictures' "Replace graphic from file",
// "Alt/Title text" and "Keywords". The opener sets the members, reads them after IDOK and does
// the work; the dialogs check nothing.
#pragma once

#include "dialogs/controls/ImageStatic.h"
#include "dialogs/graphics/GraphicDialogIds.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/dialogs/Dialog.h"

// A preview that keeps the picture's aspect ratio in a square of its width, loaded from a path.
class CGraphicFilePreview {
public:
    ~CGraphicFilePreview();
    // Keeps the aspect, makes the control square (its width), shows the picture at path.
    void Attach(CDialog& dialog, CImageStatic& preview);
    // Shows the picture at path; a path that does not load leaves the preview as it was.
    void Load(CImageStatic& preview, const CString& path);

private:
    HBITMAP m_bitmap = nullptr;
};

// The system's open-file dialog for pictures; TRUE with the chosen full path. It opens in the
// folder of path, else in the folder a picture was last chosen from, else in folder.
BOOL BrowseForGraphicFile(CWnd* parent, CString& path, const CString& folder = CString());

class CDlgInsertImage : public CDialog {
public:
    explicit CDlgInsertImage(CWnd* pParent = nullptr);

    CString m_strCaption = u"Add graphic from file";
    CString m_strPath;
    CString m_strFolder; // where browsing starts when the path names no file (the course's folder)
    CString m_strAltText;
    CString m_strTitleText;
    int m_nSize = 1;
    BOOL m_bBorder = FALSE;
    int m_nBorderStyle = 0;
    CImageStatic m_preview;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnBrowse();
    afx_msg void OnBorderCheck();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    CGraphicFilePreview m_loader;
    CBitmap m_samples[2];
};

class CDlgUpdateGraphicFromFile1 : public CDialog {
public:
    explicit CDlgUpdateGraphicFromFile1(CWnd* pParent = nullptr);

    CString m_strPath;
    CString m_strFolder; // where browsing starts when the path names no file
    CImageStatic m_preview;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnBrowse();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    CGraphicFilePreview m_loader;
};

class CDlgAltText : public CDialog {
public:
    explicit CDlgAltText(CWnd* pParent = nullptr);
    CString m_strAltText;
    CString m_strTitleText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()
};

// The "Update" button has no action of its own.
class CDlgKeywords : public CDialog {
public:
    explicit CDlgKeywords(CWnd* pParent = nullptr);
    CString m_strKeyword;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()
};
