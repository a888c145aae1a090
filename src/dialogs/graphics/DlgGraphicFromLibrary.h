// "Add graphic from library" and "Replace graphic from library": find a picture of the graphics
// library by keywords, category and picture type, see the matches as 100 by 100 thumbnails and
// choose one. Each dialog reads the catalogue into a document of its own. The opener reads the
// chosen catalogue file name, the keywords, the size class and the border choice after IDOK.
#pragma once

#include "dialogs/graphics/GraphicDialogIds.h"
#include "dialogs/library/LibrarySearch.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/itemviews/ImageList.h"
#include "platform/ui/itemviews/ListCtrl.h"
#include "platform/xml/XmlDocument.h"

#include <vector>

class CDlgGraphicFromLibrary : public CDialog {
public:
    ~CDlgGraphicFromLibrary() override;

    CString m_strFile;
    CString m_strKeywords;
    int m_nSize = 1;
    int m_nBorderStyle = 0;
    CString m_strKeyword1;
    CString m_strKeyword2;
    CString m_strKeyword3;
    BOOL m_bBorder = FALSE;
    BOOL m_bColourPhotos = TRUE;
    BOOL m_bMonoPhotos = TRUE;
    BOOL m_bPhotoObjects = TRUE;
    BOOL m_bClipArt = FALSE;

    CListCtrl m_results;
    CComboBox m_category;
    CEdit m_count;
    CImageList m_imageList;

    // Runs a search with the dialog's fields (the Search button).
    void OnSearch();
    // Chooses the selected result (the Insert or Update button).
    void OnChoose();
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL DestroyWindow() override;
    // The catalogue the dialog searches; TRUE when it loaded.
    BOOL IsCatalogueLoaded() const { return m_catalogue.IsLoaded(); }

protected:
    CDlgGraphicFromLibrary(UINT templateId, int chooseId, bool insert, CWnd* pParent);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnResultsClick(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnBorderCheck();
    afx_msg void OnChooseClicked();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

    bool m_insert;
    int m_chooseId;

private:
    void LoadCatalogue();
    void ClearResults();
    void ShowCount(int count);
    // The library picture in a 100 by 100 thumbnail; FALSE when it is not found or does not load.
    BOOL MakeThumbnail(const CString& file, CBitmap& thumbnail);
    std::vector<CString> PrepareKeywords();

    kv::XmlDocument m_catalogue;
};

class CDlgInsertGraphicFromLib : public CDlgGraphicFromLibrary {
public:
    explicit CDlgInsertGraphicFromLib(CWnd* pParent = nullptr);
    BOOL m_bShowBorderOptions = TRUE;

protected:
    BOOL OnInitDialog() override;
};

class CDlgUpdateGraphicFromLib : public CDlgGraphicFromLibrary {
public:
    explicit CDlgUpdateGraphicFromLib(CWnd* pParent = nullptr);
};
