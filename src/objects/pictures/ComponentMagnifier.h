// CComponentMagnifier (48): the lens of a magnified picture. On the canvas a white placeholder of
// its size with a frame in the border colour and three lines of instruction; the lens and its
// picture share a key ("<picture file name>_<hex>").
#pragma once

#include "objects/ComponentBase.h"
#include "objects/pictures/PictureDisplay.h"
#include "objects/pictures/PictureWindow.h"
#include "platform/image/CxImage.h"

namespace kv {
class ComponentScreen;
}

class CComponentMagnifier : public CComponentBase {
    DECLARE_DYNAMIC(CComponentMagnifier)

public:
    explicit CComponentMagnifier(CScrollViewEx* canvas = nullptr);
    ~CComponentMagnifier() override;

    CString GetMagnifierKey() const { return m_strMagnifierKey; }
    // Sets the magnifier key.
    void SetImageFile(CString key) { m_strMagnifierKey = std::move(key); }
    COLORREF GetBorderColour() const { return m_crBorder; }
    void SetBorderColour(COLORREF colour) { m_crBorder = colour; }
    // Rebuilds the placeholder picture in the colour, framed when frame is TRUE.
    void UpdateImage(COLORREF colour, BOOL frame);
    const CxImage& GetLensPicture() const { return m_lens; }
    HBITMAP GetDisplayBitmap() const { return m_display.Get(); }

    // A key for a new lens over the picture file: its file name, "_" and this lens's address in
    // hexadecimal, changed until no lens or picture of the screen holds it.
    CString MakeKey(const CString& pictureFile, const kv::ComponentScreen* screen) const;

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
    CString m_strMagnifierKey;
    CxImage m_lens;
    kv::DisplayBitmap m_display;
    kv::BitmapWindowHost m_window; // after the bitmap: destroyed first
    [[maybe_unused]] CScrollViewEx* m_pParentView =
        nullptr; // the canvas; the window reaches it through its host
    COLORREF m_crBorder = RGB(221, 0, 0);
};
