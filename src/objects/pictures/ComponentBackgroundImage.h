// CComponentBackgroundImage (39): one element of the background screen (navigation buttons, top
// and navigation bars, background picture, progress bar, timer, logo, course name, banner). An
// element from the theme re-reads the theme's picture for its part whenever it is refreshed; an
// element with a picture of its own copies it into the project like a picture object.
#pragma once

#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "objects/pictures/PictureDisplay.h"
#include "objects/pictures/PictureWindow.h"
#include "platform/image/CxImage.h"

class CComponentBackgroundImage : public CComponentBase, public kv::NumberedPartRole {
    DECLARE_DYNAMIC(CComponentBackgroundImage)

public:
    enum Part : int {
        kNext = 0,
        kBack,
        kQuit,
        kHelp,
        kMenu,
        kGlossary,
        kOutline,
        kShrink,
        kGrow,
        kTopBar = 10,
        kNavigationBar = 11,
        kBackground = 12,
        kProgressBar = 13,
        kTimer = 14,
        kLogo = 15,
        kCourseName = 16,
        kBanner = 17,
        kSearch = 32,
    };

    explicit CComponentBackgroundImage(CScrollViewEx* canvas = nullptr);
    ~CComponentBackgroundImage() override;

    int GetPartNumber() const override { return m_nPart; }
    void SetPart(int part) { m_nPart = part; }
    static bool IsNavigationButton(int part);
    // The course's button index of a navigation part (14 for other parts).
    static int ButtonIndexOf(int part);
    // Navigation buttons and the Done and Print pictures are drawn with white left out.
    static bool IsWhiteTransparentPart(int part) {
        return (part >= kNext && part <= kGrow) || part == 24 || part == 30;
    }

    BOOL IsMovable() const;
    BOOL IsResizable() const;
    const CString& GetImageFile() const { return m_strImageFile; }
    // Takes the picture (and for the logo its fitted size); a file that does not load leaves
    // the previous picture and file.
    void SetImageFile(const CString& path);
    void CreateFilledImage(COLORREF fill, BOOL frame, const CString& text, BOOL rightAligned);
    // Loads the picture file into picture and, for a text navigation button, draws its caption;
    // the bitmap (nullptr when the file does not load).
    HBITMAP BuildBitmap(CxImage& picture);
    bool LoadPicture(CxImage& picture) const;
    BOOL SavePictureAs(const CString& path, DWORD format);
    // The theme file of the part in the course's current theme ("" for parts without one).
    CString ThemeFileOfPart() const;

    BOOL m_bKeepAspect = FALSE;
    float m_fAspectRatio = 1.0f;
    BOOL m_bFromTheme = FALSE;
    CString m_strThemeFile;
    const CxImage& GetPicture() const { return m_picture; }
    HBITMAP GetDisplayBitmap() const { return m_display.Get(); }
    // How the picture fills the part, set by the background builder ("Resize", "Center", "Tile");
    // not stored. The window shows it so, and Draw paints it so.
    void SetDisplayModes(const kv::PictureDisplayModes& modes);
    const kv::PictureDisplayModes& GetDisplayModes() const { return m_modes; }

    void SetPosition(const RECT& rect, BOOL repaint) override;
    void UpdateData(BOOL fromWindow) override;
    void Show() override;
    void Hide() override;
    CWnd* GetWnd() override { return m_window.Get(); }
    kv::BitmapWindow* GetBitmapWindow() const { return m_window.Window(); }
    void Draw(CDC* dc) override;
    CComponentBase* Clone(BOOL) override { return nullptr; }
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void MoveProjectFolder(kv::ProjectFolderMove& move) override;

private:
    void PlaceRect(const RECT& rect);
    void FitLogo();
    void Refresh();

    CxImage m_picture;
    CString m_strImageFile;
    kv::DisplayBitmap m_display;
    kv::BitmapWindowHost m_window; // after the bitmap: destroyed first
    CScrollViewEx* m_pParentView = nullptr;
    int m_nPart = 0;
    kv::PictureDisplayModes m_modes;
};
