// The "Thumbs" page of the left pane: one picture per screen in an icon list, captioned by
// position ("n", "Pn", "Gn"); choosing a picture makes its screen current. The page owns the two
// image lists (the list's small pictures and the large ones) and a hidden list used to refresh.
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/ui/dialogs/PropertySheet.h"
#include "platform/ui/itemviews/ImageList.h"
#include "platform/ui/itemviews/ListCtrl.h"

#include "editor/pane/DragDropListCtrl.h"

namespace kv::editor {
class LeftPane;
}

class CPropPageThumbs : public CMFCPropertyPage {
    DECLARE_DYNCREATE(CPropPageThumbs)

public:
    CPropPageThumbs();
    ~CPropPageThumbs() override;
    void SetPane(kv::editor::LeftPane* pane);

    void LabelThumbs();
    void RefreshList();
    // Has the Edit view rebuild every thumbnail; returns the image list attached before.
    CImageList* RebuildThumbnails();
    // Makes the two image lists for the course page's proportions.
    void CreateImageLists();

    BOOL m_bInitialised = FALSE;
    BOOL m_bPageActive = FALSE;
    CBrush m_whiteBrush;
    CImageList m_thumbImages;
    CImageList m_largeImages;
    CListCtrl m_buffer;
    CDragDropListCtrl m_list;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnThumbChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnItemInserted(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    void SetListColours();

    kv::editor::LeftPane* m_pane = nullptr;
};
