// "Add SlideShow": the pictures of a slideshow with their titles and information texts in a list
// of 100 rows, the heading, the time per slide and four display options.
#pragma once

#include "dialogs/controls/DropDownListCtrl.h"
#include "objects/media/ComponentSlideshow.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"

#include <vector>

class CDlgSlideshow : public CDialog {
public:
    explicit CDlgSlideshow(CWnd* owner = nullptr);

    static constexpr int kRows = 100;

    // The slides of the rows with a picture, as of the last list change or OK.
    std::vector<SlideRecord> m_slides;
    int m_nDuration = 6;
    unsigned char m_bAutostart = 1;
    unsigned char m_bShowTopBar = 1;
    unsigned char m_bShowThumbnails = 1;
    unsigned char m_bShowInfoBar = 1;
    int m_nSlideCount = 0;
    CString m_strCaption = u"Add SlideShow";
    CString m_strHeading;

    CDropDownListCtrl& PictureList() { return m_list; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The slide list is rebuilt from the rows here too, so a row removed just before OK is gone.
    void OnOK() override;
    afx_msg LRESULT OnListChanged(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // Rebuilds the slides from the rows; a row whose picture is no JPEG is refused and removed.
    void RebuildSlides();

    CDropDownListCtrl m_list;
    CEdit m_heading, m_duration;
    CButton m_autostart, m_topBar, m_thumbnails, m_infoBar;
    CSpinButtonCtrl m_spin;
};
