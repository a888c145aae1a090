// CComponentSlideshow (type 45): an ordered list of picture slides with titles and information
// texts, stored three times in the project (fitted to the object, full size, thumbnail).
#pragma once

#include "objects/ComponentBase.h"
#include "objects/media/MediaEditWindow.h"

#include <vector>

struct SlideRecord {
    CString image;
    CString title;
    CString information;
    int thumbWidth = 0;
};

class CComponentSlideshow : public CComponentBase {
    DECLARE_DYNAMIC(CComponentSlideshow)

public:
    CComponentSlideshow();
    explicit CComponentSlideshow(CScrollViewEx* view);

    void UpdateData(BOOL fromWindow) override;
    void Show() override;
    void Hide() override;
    CWnd* GetWnd() override;
    void ShowProperties() override;
    // The edit window on the canvas (none without one).
    kv::ObjectWindow* GetEditWindow() const { return m_editWindow.Window(); }
    void SetPosition(const RECT& rect, BOOL repaint) override;
    // A placeholder naming the kind and its file (MediaPainting.cpp).
    void Draw(CDC* dc) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void MoveProjectFolder(kv::ProjectFolderMove& move) override;

    // "ss" followed by the owning screen's outline key ("ss" without a screen).
    CString GetSlideshowId() const;

    const std::vector<SlideRecord>& GetSlides() const { return m_slides; }
    void SetSlides(std::vector<SlideRecord> slides) { m_slides = std::move(slides); }
    void SetHeading(const CString& heading) { m_strHeading = heading; }
    const CString& GetHeading() const { return m_strHeading; }
    int GetDuration() const { return m_nDuration; }
    bool GetAutostart() const { return m_bAutostart; }
    bool GetShowTopBar() const { return m_bShowTopBar; }
    bool GetShowThumbnails() const { return m_bShowThumbnails; }
    bool GetShowInfoBar() const { return m_bShowInfoBar; }
    void SetDuration(int seconds) { m_nDuration = seconds; }
    void SetOptions(bool autostart, bool topBar, bool thumbnails, bool infoBar) {
        m_bAutostart = autostart, m_bShowTopBar = topBar, m_bShowThumbnails = thumbnails,
        m_bShowInfoBar = infoBar;
    }
    void SetRect(const CRect& rect) { m_rect = rect; }

    void GenerateHTML(CString& out);
    // The slideshow's entry of the page's "slideshows" configuration; replaces what out held.
    void WriteSlideshowsJson(CString& out);

    // Writes one copy of a slide's picture into folder and returns the thumbnail width (125 when
    // not making a thumbnail or when the picture does not load). path becomes the stored name.
    int StoreSlideImage(CString& path, const CString& folder, bool thumbnail, bool fit) const;

private:
    CScrollViewEx* m_pParentView = nullptr;
    std::vector<SlideRecord> m_slides;
    CString m_strHeading;
    int m_nDuration = 0;
    bool m_bAutostart = false;
    bool m_bShowTopBar = false;
    bool m_bShowThumbnails = false;
    bool m_bShowInfoBar = false;
    kv::media::MediaEditWindow m_editWindow;
};
