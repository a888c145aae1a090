// CComponentImage (7): a picture on a screen with its alternative and title texts, keywords, a
// border drawn into JPEG pictures, a link, four Ken Burns effects, a flip card, a magnifier
// pairing and the workbook behind a chart picture. Storing copies the picture, processed, into
// the project's Images folder (and Images/magnifier), and a copy at its size on the page into
// Images/Resized.
#pragma once

#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "objects/pictures/KenBurns.h"
#include "objects/pictures/PictureDisplay.h"
#include "objects/pictures/PictureLink.h"
#include "objects/pictures/PictureWindow.h"

#include <array>
#include <memory>

class CxImage;

class CComponentImage : public CComponentBase, public kv::ImageRole {
    DECLARE_DYNAMIC(CComponentImage)

public:
    // While one lives, a picture drawn while hidden keeps the bitmap it made until the last one
    // ends: a screen drawn twice in a row (its two thumbnails) makes each picture once.
    class KeepDrawnBitmaps {
    public:
        KeepDrawnBitmaps();
        ~KeepDrawnBitmaps();
        KeepDrawnBitmaps(const KeepDrawnBitmaps&) = delete;
        KeepDrawnBitmaps& operator=(const KeepDrawnBitmaps&) = delete;
    };
    // How many display bitmaps pictures have made, for tests.
    static long DisplayBitmapsMade();

    explicit CComponentImage(CScrollViewEx* canvas = nullptr);
    ~CComponentImage() override;

    // ImageRole
    const CString& GetImageFile() const override { return m_strImageFile; }
    // The picture is a screen layout's placeholder ("tmp_small", "tmp_medium" or "tmp_large").
    bool IsPlaceholder() const;
    void SetImageFile(const CString& path) override;

    // Also the tooltip of the edit window.
    void SetAltText(const CString& text);
    const CString& GetAltText() const { return m_strAltText; }
    void SetTitleText(CString text) { m_strTitleText = std::move(text); }
    CString GetTitleText() const { return m_strTitleText; }
    void SetKeywords(const CString& keywords) { m_strKeywords = keywords; }
    const CString& GetKeywords() const { return m_strKeywords; }
    const CString& GetReservedText() const { return m_strReserved; }
    void SetBorder(BOOL border) { m_bBorder = border; }
    BOOL GetBorder() const { return m_bBorder; }
    void SetBorderStyle(int style) { m_nBorderStyle = style; }
    int GetBorderStyle() const { return m_nBorderStyle; }
    void SetMagnifier(BOOL on);
    BOOL GetMagnifier() const { return m_bMagnifier; }
    void SetMagnifierKey(const CString& key) { m_strMagnifierKey = key; }
    CString GetMagnifierKey() const { return m_strMagnifierKey; }
    BOOL IsPhotoObject() const { return m_bPhotoObject; }
    BOOL IsVectorPicture() const { return m_bVectorPicture; }
    // Pixel size of the last picture that loaded.
    int GetPictureWidth() const { return m_nPictureWidth; }
    int GetPictureHeight() const { return m_nPictureHeight; }

    void SetLink(int kind, int target, const CString& address, BOOL value6, BOOL value7, BOOL useDefaultSize,
                 int width, int height, const CString& title);
    void DeleteLink() { m_bHasLink = FALSE; }
    BOOL HasLink() const { return m_bHasLink; }
    const kv::PictureLink& GetLink() const { return m_link; }

    void SetKenBurnsEnabled(int index, int effect);
    void SetKenBurnsRect(int index, const RECT& frame);
    const kv::KenBurnsEffect& GetKenBurns(int index) const { return m_kenBurns.at(index); }
    kv::KenBurnsEffect& KenBurns(int index) { return m_kenBurns.at(index); }
    BOOL AnyKenBurns() const;
    BOOL m_bPlayInSequence = TRUE;
    BOOL m_bStartOnClick = FALSE;
    // Record 0 gets a random effect of the kinds the course includes.
    void SetRandomKenBurns();

    // Turning the flip card on hides the Ken Burns badge on the canvas.
    void SetFlipCard(BOOL on);
    BOOL GetFlipCard() const { return m_bFlipCard; }
    void SetFlipcardString1(CString s) { m_strFlipBorderThickness = std::move(s); }
    void SetFlipcardString2(CString s) { m_strFlipAlign = std::move(s); }
    void SetFlipcardString3(CString s) { m_strFlipVAlign = std::move(s); }
    void SetFlipcardString4(CString s) { m_strFlipFont = std::move(s); }
    void SetFlipcardString5(CString s) { m_strFlipFontSize = std::move(s); }
    void SetFlipcardString6(CString s) { m_strFlipText = std::move(s); }
    CString GetFlipcardString1() const { return m_strFlipBorderThickness; }
    CString GetFlipcardString2() const { return m_strFlipAlign; }
    CString GetFlipcardString3() const { return m_strFlipVAlign; }
    CString GetFlipcardString4() const { return m_strFlipFont; }
    CString GetFlipcardString5() const { return m_strFlipFontSize; }
    CString GetFlipcardString6() const { return m_strFlipText; }
    COLORREF m_crFlipText = 0;
    COLORREF m_crFlipBackground = RGB(255, 255, 255);
    COLORREF m_crFlipBorder = 0;
    BOOL m_bFlipBorder = TRUE;
    BOOL m_bFlipTextFirst = FALSE;

    void SetChartWorkbookPath(CString path) { m_strChartWorkbook = std::move(path); }
    const CString& GetChartWorkbookPath() const { return m_strChartWorkbook; }
    BOOL m_bChartPicture = FALSE;

    // Loads the picture file into the picture and processes it (mask, border). False when it does
    // not load (the picture is then empty).
    bool LoadPicture(CxImage& picture);
    // The bitmap the canvas shows (nullptr when the picture does not load); the caller owns it.
    HBITMAP MakeDisplayBitmap();
    BOOL SavePictureAs(const CString& path, DWORD format);
    // The bitmap shown while the object is on the visible screen.
    HBITMAP GetDisplayBitmap() const { return m_display.Get(); }
    // The file showing the picture reads.
    CString FileToRead() const {
        int borderInSource = -1;
        return PictureSource(borderInSource);
    }

    void SetPosition(const RECT& rect, BOOL repaint) override;
    void UpdateData(BOOL fromWindow) override;
    void Show() override;
    void Hide() override;
    CWnd* GetWnd() override;
    // The edit window on the canvas (none without a canvas or a registered maker).
    kv::PictureWindow* GetPictureWindow() const { return m_pWindow.get(); }
    void Draw(CDC* dc) override;
    // The edit window's properties dialog (position and size).
    void ShowProperties() override;
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void MoveProjectFolder(kv::ProjectFolderMove& move) override;

private:
    void Store(CArchive& ar);
    void Load(CArchive& ar);
    void StorePictureCopies(const CString& mediaFolder, const CString& storedName, DWORD storedFormat);
    // Sets m_bProcessed as reading the picture would, where that is known without reading it.
    bool ProcessingKnownUnread(int borderInSource);
    void LoadKenBurns(CArchive& ar, int version);
    bool NeedsBorder() const;
    // The file the picture is read from: the image file, or the unbordered original of a copy
    // that carries another border than the one wanted now.
    CString PictureSource(int& borderInSource) const;
    void RebuildDisplay();

    BOOL m_bPhotoObject = FALSE;
    BOOL m_bVectorPicture = FALSE;
    std::unique_ptr<CxImage> m_pPicture;
    CString m_strMagnifierKey;
    int m_nPictureWidth = 0;
    int m_nPictureHeight = 0;
    CString m_strImageFile;
    CString m_strAltText;
    CString m_strReserved;
    CString m_strKeywords;
    BOOL m_bBorder = FALSE;
    int m_nBorderStyle = 0;
    kv::DisplayBitmap m_display;
    CScrollViewEx* m_pParentView = nullptr;
    CString m_strTitleText;
    std::array<kv::KenBurnsEffect, kv::kKenBurnsRecords> m_kenBurns{};
    CString m_strFlipBorderThickness = u"2";
    CString m_strFlipAlign = u"left";
    CString m_strFlipVAlign = u"middle";
    CString m_strFlipFont = u"Arial";
    CString m_strFlipFontSize = u"12";
    BOOL m_bFlipCard = FALSE;
    CString m_strFlipText;
    BOOL m_bMagnifier = FALSE;
    BOOL m_bHasLink = FALSE;
    kv::PictureLink m_link;
    CString m_strChartWorkbook;

    // The border the image file already carries (-1 none): a project copy written with this
    // object's border, so loading it draws no second border.
    int m_nBorderInFile = -1;
    // The unbordered picture a bordered copy was made from, while it is known.
    CString m_strUnborderedFile;
    // The picture was processed while it loaded (mask or border): its pixels are not the file's.
    bool m_bProcessed = false;
    BOOL m_bShown = FALSE;
    // Hands the display bitmap, the badges and the tooltip to the window.
    void SyncWindow();
    // Declared last: the window goes before the bitmap it shows.
    std::unique_ptr<kv::PictureWindow> m_pWindow;
};
