// CComponentTopicImage (40): the picture of one topic on the main menu, or the thumbnail of the
// topic's screen. Storing writes the picture into Images and a tile "kv<topic number>.png" fitted
// to the object into Images/KV, which the published menu shows and the record names.
#pragma once

#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "objects/pictures/PictureDisplay.h"
#include "objects/pictures/PictureWindow.h"
#include "platform/image/CxImage.h"

class CComponentTopicImage : public CComponentBase, public kv::TopicImageRole {
    DECLARE_DYNAMIC(CComponentTopicImage)

public:
    explicit CComponentTopicImage(CScrollViewEx* canvas = nullptr);
    ~CComponentTopicImage() override;

    void SetTopicName(const CString& name) {
        m_strTopicName = name;
        SyncTile();
    }
    const CString& GetTopicName() const { return m_strTopicName; }
    void SetShowMenuImage(BOOL show) override {
        m_bShowMenuImage = show;
        SyncTile();
    }
    BOOL GetShowMenuImage() const { return m_bShowMenuImage; }
    const CString& GetImageFile() const { return m_strImageFile; }
    // Takes the picture; a file that does not load leaves the previous picture and path.
    virtual void SetImageFile(const CString& path);
    // The name, then (thumbnail index -1 only) a non-empty picture path through SetImageFile.
    void SetTopicNameAndLabel(const CString& name, const CString& picturePath);
    void SetThumbnailIndex(int index) {
        m_nThumbnailIndex = index;
        SyncTile();
    }
    int GetThumbnailIndex() const { return m_nThumbnailIndex; }
    const CString& GetTilePath() const { return m_strTilePath; }
    void SetTileSize(BOOL fixed) { m_bTileSize = fixed; }
    BOOL GetTileSize() const { return m_bTileSize; }
    void SetTargetScreen(unsigned int id) { m_nTargetScreen = id; }
    unsigned int GetTargetScreen() const { return m_nTargetScreen; }
    void SetTopicNumber(int number) { m_nTopicNumber = number; }
    int GetTopicNumber() const { return m_nTopicNumber; }
    const CxImage& GetPicture() const { return m_picture; }
    HBITMAP GetDisplayBitmap() const { return m_display.Get(); }

    // Loads and prepares the picture (mask, fixed tile size, WMF transparency); the bitmap the
    // canvas shows, or nullptr when it does not load (the picture is then empty).
    HBITMAP MakeTopicBitmap();
    // The tile's size for a picture in the rectangle: scaled down to fit, never enlarged.
    static CSize TileSize(const CSize& picture, const CSize& rect);

    void GenerateHTML(CString& out);

    void SetPosition(const RECT& rect, BOOL repaint) override;
    void UpdateData(BOOL) override {}
    void Show() override;
    void Hide() override;
    CWnd* GetWnd() override { return m_window.Get(); }
    kv::TopicTileWindow* GetTileWindow() const { return m_window.Tile(); }
    void Draw(CDC* dc) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void MoveProjectFolder(kv::ProjectFolderMove& move) override;

protected:
    // The topic buttons' constructor: their type code picks their window.
    CComponentTopicImage(int typeCode, CScrollViewEx* canvas);
    // Hands the tile window the topic's name, thumbnail, picture and show-picture choice.
    void SyncTile();

    // The shared picture routine of the topic kinds: load, mask, WMF handling.
    bool LoadTopicPicture(bool fixedTileForWmf);
    // Writes the tile of the picture to path, resampled to size unless the tile size is fixed.
    bool SaveTile(const CString& path, const CSize& size);
    void StorePictureCopy(const CString& mediaFolder, const CString& sub, const CString& tilePath);
    void ShowPicture();

    BOOL m_bPhotoObject = FALSE;
    CxImage m_picture;
    BOOL m_bTileSize = FALSE;
    CScrollViewEx* m_pParentView = nullptr;
    CString m_strTopicName;
    int m_nThumbnailIndex = -1;
    CString m_strImageFile;
    CString m_strTilePath;
    kv::DisplayBitmap m_display;
    BOOL m_bShowMenuImage = TRUE;
    kv::BitmapWindowHost m_window; // after the bitmap: destroyed first

private:
    unsigned int m_nTargetScreen = 0;
    int m_nTopicNumber = 0;
};

// CComponentTopicTCImage (42): the completion-status picture of a topic on the main menu.
class CComponentTopicTCImage : public CComponentBase {
    DECLARE_DYNAMIC(CComponentTopicTCImage)

public:
    explicit CComponentTopicTCImage(CScrollViewEx* canvas = nullptr);
    ~CComponentTopicTCImage() override;

    void SetTopicName(const CString& name);
    const CString& GetTopicName() const { return m_strTopicName; }
    void SetStatusImage(const CString& path);
    const CString& GetStatusImage() const { return m_strStatusFile; }
    void SetTopicNameAndStatusImage(const CString& name, const CString& path);
    HBITMAP MakeStatusBitmap();
    void SetTargetScreen(unsigned int id) { m_nTargetScreen = id; }
    unsigned int GetTargetScreen() const { return m_nTargetScreen; }
    void SetTopicNumber(int number) { m_nTopicNumber = number; }
    int GetTopicNumber() const { return m_nTopicNumber; }
    HBITMAP GetDisplayBitmap() const { return m_display.Get(); }

    void GenerateHTML(CString& out);

    void SetPosition(const RECT& rect, BOOL repaint) override;
    void UpdateData(BOOL) override {}
    void Show() override;
    void Hide() override;
    CWnd* GetWnd() override { return m_window.Get(); }
    kv::TopicTileWindow* GetTileWindow() const { return m_window.Tile(); }
    void Draw(CDC* dc) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;

private:
    void EnsureStatusBitmap();

    CxImage m_picture;
    CScrollViewEx* m_pParentView = nullptr;
    CString m_strTopicName;
    unsigned int m_nSpare = 0;
    CString m_strStatusFile;
    unsigned int m_nTargetScreen = 0;
    int m_nTopicNumber = 0;
    kv::DisplayBitmap m_display;
    kv::BitmapWindowHost m_window; // after the bitmap: destroyed first
};

namespace kv {
// Fills the main-menu snippet placeholders: the rectangle's, num, topiclabel and counter.
void ReplaceTopicPlaceholders(CString& text, int left, int top, int width, int height, int topicNumber);
} // namespace kv
