// CComponentComposeImage (43): a picture composed for the furniture of question and activity
// screens (question bar, panels, Done and Print buttons, framed boxes, activity headings), by
// style. The record holds no picture; the picture is composed again after loading.
#pragma once

#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "objects/pictures/PictureDisplay.h"
#include "objects/pictures/PictureWindow.h"
#include "objects/pictures/SharedComposites.h"
#include "platform/image/CxImage.h"

class CComponentComposeImage : public CComponentBase, public kv::NumberedPartRole {
    DECLARE_DYNAMIC(CComponentComposeImage)

public:
    enum Style : int {
        kQBar = 20,
        kTopPanel = 21,
        kTopPanel2 = 22,
        kBottomPanel = 23,
        kDoneButton = 24,
        kPrintBox1 = 25,
        kPrintBox2 = 26,
        kPanelBox = 27,
        kHeading = 28,
        kHeadingFixed = 29,
        kPrintButton = 30,
    };

    explicit CComponentComposeImage(CScrollViewEx* canvas = nullptr);
    ~CComponentComposeImage() override;

    int GetPartNumber() const override { return m_nStyle; }
    int GetStyle() const { return m_nStyle; }
    void SetStyle(int style) { m_nStyle = style; }
    BOOL IsMovable() const;
    BOOL IsResizable() const;

    const CString& GetImageFile() const { return m_strImageFile; }
    // Composes the picture from the file; a file that does not load leaves the previous picture.
    void SetImageFile(const CString& path);
    // Draws the picture without a file: the fill, a black frame, the text at the top left.
    void RenderComposite(COLORREF fill, BOOL frame, const CString& text);
    void SetDisplayBitmap(HBITMAP bitmap);
    HBITMAP BuildBitmap(CxImage& picture);
    // The point size of the placeholder text at a page scale.
    static int PlaceholderPoints(float scale);

    BOOL m_bKeepAspect = FALSE;
    float m_fAspectRatio = 1.0f;
    BOOL m_bFromTheme = FALSE;
    CString m_strThemeFile;
    const CxImage& GetPicture() const { return m_composite ? m_composite->picture : m_picture; }
    HBITMAP GetDisplayBitmap() const { return m_display.Get(); }

    void SetPosition(const RECT& rect, BOOL repaint) override;
    void UpdateData(BOOL fromWindow) override;
    void Show() override;
    void Hide() override;
    CWnd* GetWnd() override { return m_window.Get(); }
    kv::BitmapWindow* GetBitmapWindow() const { return m_window.Window(); }
    void Draw(CDC* dc) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;

private:
    bool TilePicture(CxImage& picture, int width, int height) const;

    CxImage m_picture;
    std::shared_ptr<const kv::SharedComposite> m_composite; // a placeholder picture, shared
    CString m_strImageFile;
    kv::DisplayBitmap m_display;
    kv::BitmapWindowHost m_window; // after the bitmap: destroyed first
    CScrollViewEx* m_pParentView = nullptr;
    int m_nStyle = 0;
};

namespace kv {
// The composer of the question-screen furniture (the course document): composes a part's picture
// for its style through RenderComposite or SetImageFile. Without one nothing is composed.
using ComposePartRenderer = void (*)(CComponentComposeImage& part);
ComposePartRenderer SetComposePartRenderer(ComposePartRenderer renderer);
} // namespace kv
