// The edit windows of the main menu's topic tiles: the large and small topic buttons, the topic
// picture and the topic's completion-status picture. A tile shows the thumbnail of a screen from
// the thumbnail pane's image list or a picture of its own fitted into its box, the buttons also
// the topic's name. The menu (not on the status picture) replaces the own picture from a file or
// the graphics library; both items are greyed while the tile shows a thumbnail.
#pragma once

#include "editor/windows/ObjectEditWindow.h"
#include "objects/pictures/PictureWindow.h"
#include "platform/ui/controls/ToolTip.h"

#include <memory>

class CComponentTopicImage;
class CImageList;

class CTopicTileWindowBase : public CObjectEditWindow<kv::TopicTileWindow> {
public:
    CTopicTileWindowBase(CComponentBase* object, const Kind& kind, bool tooltip);
    ~CTopicTileWindowBase() override;

    BOOL CreateObjectWindow(CScrollViewEx* parent, const RECT& rect, bool topmost) override;
    // Kept without repainting; the object repaints when it wants to.
    void SetPictureBitmap(HBITMAP bitmap) override { m_bitmap = bitmap; }
    void SetTopicText(const CString& text) override { m_strTopicText = text; }
    void SetThumbnailNumber(int number) override { m_nThumbnail = number; }
    void SetShowPicture(BOOL show) override { m_nShowPicture = show ? 1 : 0; }
    void SetToolTipText(const CString& text) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The tile as painted on screen into the client rectangle (also the window's own painting).
    virtual void PaintTile(CDC& dc, const CRect& client) = 0;

    HBITMAP GetBitmapHandle() const { return m_bitmap; }
    const CString& GetToolTipText() const { return m_strToolTip; }
    // The size the picture was last drawn at.
    CSize GetDrawnSize() const { return m_drawnSize; }

    // The menu's commands.
    void OnReplaceFromFile();
    void OnReplaceFromLibrary();

protected:
    void PrepareMenu(CMenu& popup) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

protected:
    CComponentTopicImage* Topic() const;
    // The thumbnail pane's image list, or nullptr.
    CImageList* Thumbnails() const;
    bool ShowsThumbnail() const { return m_nShowPicture != 0 && m_nThumbnail != -1; }
    // Thumbnail n drawn at the point.
    void DrawThumbnail(CDC& dc, CPoint at) const;
    // Thumbnail n drawn into an off-screen size.cx by size.cy at (1, 1) and stretched onto the rectangle.
    void StretchThumbnail(CDC& dc, const CSize& size, const CRect& onto) const;
    // The own picture stretched onto the rectangle.
    void StretchPicture(CDC& dc, const CRect& onto) const;
    // The preview's frame with the thumbnail or the own picture fitted inside it; the inner rectangle.
    CRect DrawFramedPreview(CDC& dc, const CRect& rect) const;
    CSize PictureSize() const;

    HBITMAP m_bitmap = nullptr; // the object's picture, not owned
    CString m_strTopicText;
    int m_nThumbnail = -1;
    int m_nShowPicture = 1;
    CSize m_drawnSize{0, 0};

private:
    bool m_hasTooltip;
    std::unique_ptr<CToolTipCtrl> m_tooltip;
    CString m_strToolTip;
};

class CWndLargeTopic : public CTopicTileWindowBase {
public:
    explicit CWndLargeTopic(CComponentBase* object);
    void PaintTile(CDC& dc, const CRect& client) override;
    void DrawPreview(CDC* dc, const CRect& rect) override;
};

class CWndSmallTopic : public CTopicTileWindowBase {
public:
    explicit CWndSmallTopic(CComponentBase* object);
    void PaintTile(CDC& dc, const CRect& client) override;
    void DrawPreview(CDC* dc, const CRect& rect) override;

private:
    // The picture and text of the tile with its top-left corner at origin.
    void PaintAt(CDC& dc, const CRect& frame);
};

class CWndTopicImage : public CTopicTileWindowBase {
public:
    explicit CWndTopicImage(CComponentBase* object);
    void PaintTile(CDC& dc, const CRect& client) override;
    void DrawPreview(CDC* dc, const CRect& rect) override;
};

class CWndTopicTCImage : public CTopicTileWindowBase {
public:
    explicit CWndTopicTCImage(CComponentBase* object);
    void PaintTile(CDC& dc, const CRect& client) override;
    void DrawPreview(CDC* dc, const CRect& rect) override;
};
