/*
 * Shows one composed part of a screen, whose bitmap is either a composite shared between parts or
 * one of its own. An installed renderer is called whenever UpdateData runs towards the window, and
 * pictures come in through RenderComposite, SetDisplayBitmap or SetImageFile. BuildBitmap crops,
 * tiles or stretches a file's picture according to the style and the course's options, so the
 * rectangle should be set before a file is loaded. Moving a top panel also moves the page's
 * question bar part, kQBar, which stays just above it.
 */
#include "objects/pictures/ComponentComposeImage.h"

#include "objects/ComponentScreen.h"
#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/pictures/ButtonCaption.h"
#include "objects/pictures/PartPainting.h"
#include "objects/pictures/PictureCopies.h"
#include "objects/pictures/PictureCourse.h"
#include "objects/pictures/PictureGeometry.h"
#include "objects/pictures/SharedComposites.h"
#include "platform/base/files/Archive.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "shell/CoursePage.h"
#include "shell/Scaling.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CComponentComposeImage, CComponentBase)

namespace {
constexpr int kFromThemeVersion = 10000069;
// One renderer serves all parts of this class. Until it is set, UpdateData leaves the picture
// alone.
kv::ComposePartRenderer g_renderer = nullptr;
} // namespace

namespace kv {
ComposePartRenderer SetComposePartRenderer(ComposePartRenderer renderer) {
    // The former renderer is returned so that a caller can put it back later.
    ComposePartRenderer previous = g_renderer;
    g_renderer = renderer;
    return previous;
}
} // namespace kv

CComponentComposeImage::CComponentComposeImage(CScrollViewEx* canvas)
    : CComponentBase(kv::kComposeImage), m_pParentView(canvas) {
    m_window.Make(this, canvas);
}

CComponentComposeImage::~CComponentComposeImage() = default;

BOOL CComponentComposeImage::IsMovable() const {
    return m_nStyle >= kTopPanel && m_nStyle <= kPrintButton;
}

BOOL CComponentComposeImage::IsResizable() const {
    switch (m_nStyle) {
    case kTopPanel:
    case kTopPanel2:
    case kBottomPanel:
    case kPanelBox:
    case kHeading:
        return TRUE;
    default:
        return FALSE;
    }
}

int CComponentComposeImage::PlaceholderPoints(float scale) {
    // At a scale of 1.5 the size is 18 rounded up, plus 1, so 19 points. Exactly 1.0 gives a plain
    // 12.
    return scale == 1.0f ? 12 : static_cast<int>(std::ceil(12 * scale) + 1);
}

void CComponentComposeImage::RenderComposite(COLORREF fill, BOOL frame, const CString& text) {
    // The key carries the values the picture is asked for with, down to scale and font size. A
    // value that changes the drawing belongs in it, or parts that differ could be given the same
    // composite.
    kv::CompositeKey key;
    key.width = kv::RectWidth(m_rect);
    key.height = kv::RectHeight(m_rect);
    key.fill = fill;
    key.frame = frame != FALSE;
    key.text = text;
    key.scale = kv::GetMaxScale();
    key.points = PlaceholderPoints(key.scale);
    // Without text the charset is fixed at 0, so it makes no difference between two plain fills.
    key.charset = text.IsEmpty() ? 0 : kv::CaptionCharset(238);
    std::shared_ptr<const kv::SharedComposite> composite = kv::ComposeShared(key);
    // Without a composite the part keeps its present picture and file name.
    if (!composite) {
        return;
    }
    m_picture.Destroy();
    m_composite = composite;
    // The display is given the composite along with the bitmap, because the bitmap belongs to the
    // composite and not to this part.
    m_display.Share(composite, composite->bitmap);
    m_window.SetBitmap(m_display.Get());
    m_strImageFile.Empty();
}

void CComponentComposeImage::SetDisplayBitmap(HBITMAP bitmap) {
    // The part leaves its composite here; otherwise Clone would give the old shared bitmap to a
    // copy.
    m_composite.reset();
    m_display.Reset(bitmap);
    m_window.SetBitmap(m_display.Get());
    m_strImageFile.Empty();
}

bool CComponentComposeImage::TilePicture(CxImage& picture, int w, int h) const {
    const int tw = static_cast<int>(picture.GetWidth());
    const int th = static_cast<int>(picture.GetHeight());
    if (tw <= 0 || th <= 0 || w <= 0 || h <= 0) {
        return false;
    }
    // The canvas is rounded up to whole rows of tiles: a height of 100 with tiles 30 high gives
    // 120, which is cut back to 100 at the end.
    const int tall = (h + th - 1) / th * th;
    CxImage canvas;
    if (!kv::MakeFilledPicture(canvas, w, tall, RGB(255, 255, 255), false)) {
        return false;
    }
    for (int y = 0; y < tall; y += th) {
        for (int x = 0; x < w; x += tw) {
            // Mix counts rows from the bottom: the tile's top-left corner goes to (x, y).
            canvas.Mix(picture, OpSrcBlend, -x, th - tall + y);
        }
    }
    // The whole rectangle: w x h.
    canvas.Crop(0, 0, w, h);
    // The caller's picture is replaced only here, so after a false return it is still the single
    // untiled picture.
    picture = canvas;
    return true;
}

HBITMAP CComponentComposeImage::BuildBitmap(CxImage& picture) {
    if (!kv::LoadPictureFile(picture, m_strImageFile)) {
        return nullptr;
    }
    const kv::PictureCourseOptions course = kv::CurrentPictureOptions();
    const int w = kv::RectWidth(m_rect);
    const int h = kv::RectHeight(m_rect);
    if (m_nStyle == kDoneButton || m_nStyle == kPrintButton) {
        // These are the places of the Done and Print buttons in the course's button table; the
        // same number is the button kind for the caption.
        const int k = m_nStyle == kDoneButton ? 9 : 12;
        const kv::PictureButton& button = course.Buttons[k];
        if (button.TextButton) {
            // A text button's picture holds three states of equal height, and the top third is
            // kept: 90 rows become 30. The caption must come after the crop to be placed on that
            // state.
            picture.Crop(0, 0, static_cast<long>(picture.GetWidth()),
                         static_cast<long>(picture.GetHeight()) / 3);
            kv::DrawButtonCaption(picture, button.Caption, kv::CurrentButtonSet(1), 1, k);
        } else {
            // One state of the picture high, as the published button is.
            const int pw = static_cast<int>(picture.GetWidth());
            const int ph = kv::ButtonStateHeight(button, static_cast<int>(picture.GetHeight()));
            // The button is pushed back onto the page if it would stick out to the right or below,
            // and starts at 0 when it is larger than the page.
            const int left = std::max(0, std::min<int>(m_rect.left, kv::GetCoursePageWidth() - pw));
            const int top = std::max(0, std::min<int>(m_rect.top, kv::GetCoursePageHeight() - ph));
            SetPosition(CRect(left, top, kv::AddClamped(left, pw), kv::AddClamped(top, ph)), TRUE);
            picture.Crop(0, 0, pw, ph);
        }
        return picture.MakeBitmap();
    }
    const bool top = m_nStyle == kTopPanel || m_nStyle == kTopPanel2;
    const bool bottom = m_nStyle == kBottomPanel;
    // A panel whose image option is off, or a style not named here, keeps the picture at its own
    // size. Stretching fills the rectangle without keeping proportions.
    if ((top && course.TopPanelUseImage) || (bottom && course.BottomPanelUseImage)) {
        if ((top && course.TopPanelTile) || (bottom && course.BottomPanelTile)) {
            TilePicture(picture, w, h);
        } else if (w > 0 && h > 0) {
            picture.Resample2(w, h, IM_BILINEAR, OM_REPEAT);
        }
    } else if (m_nStyle == kQBar && course.QBarUseImage && w > 0 && h > 0) {
        picture.Resample2(w, h, IM_BILINEAR, OM_REPEAT);
    }
    return picture.MakeBitmap();
}

void CComponentComposeImage::SetImageFile(const CString& path) {
    if (path.IsEmpty()) {
        m_strImageFile = path;
        return;
    }
    const CString previous = m_strImageFile;
    // BuildBitmap loads from the member, so the path is set first and put back when no bitmap
    // comes of it.
    m_strImageFile = path;
    CxImage picture;
    HBITMAP bitmap = BuildBitmap(picture);
    if (bitmap == nullptr) {
        m_strImageFile = previous;
        return;
    }
    m_composite.reset();
    m_picture = picture;
    m_display.Reset(bitmap);
    m_window.SetBitmap(m_display.Get());
}

void CComponentComposeImage::SetPosition(const RECT& rect, BOOL /*repaint*/) {
    CRect r = rect;
    if (m_bKeepAspect && m_fAspectRatio > 0) {
        // On a page higher than wide the height follows the width, otherwise the width follows the
        // height. With a ratio of 2, a rectangle of 200 x 50 becomes 200 x 100 on the first and
        // 100 x 50 on the second.
        if (kv::GetCoursePageWidth() < kv::GetCoursePageHeight()) {
            r.bottom =
                kv::AddClamped(r.top, kv::ClampToInt(static_cast<double>(kv::RectWidth(r)) / m_fAspectRatio));
        } else {
            r.right = kv::AddClamped(r.left,
                                     kv::ClampToInt(static_cast<double>(kv::RectHeight(r)) * m_fAspectRatio));
        }
    }
    m_rect = r;
    m_window.Move(m_rect);
    if ((m_nStyle == kTopPanel || m_nStyle == kTopPanel2) && m_pPage != nullptr) {
        if (auto* bar = dynamic_cast<CComponentComposeImage*>(m_pPage->FindComposeImage(kQBar))) {
            // The bar keeps its height and takes the panel's left and right edges. For a panel at
            // 600 and a bar 40 high, the bar's bottom is 599 and its top 559.
            const int height = kv::RectHeight(bar->m_rect);
            const int bottom = kv::AddClamped(r.top, -1);
            bar->SetPosition(
                CRect(r.left, kv::AddClamped(bottom, -static_cast<long long>(height)), r.right, bottom),
                TRUE);
            kv::StoreQBarHeight(height);
        }
    }
}

void CComponentComposeImage::Show() {
    m_window.Show(m_rect, m_display.Get());
}

void CComponentComposeImage::Hide() {
    m_window.Hide();
}

void CComponentComposeImage::UpdateData(BOOL fromWindow) {
    if (!fromWindow && g_renderer != nullptr) {
        g_renderer(*this);
    }
}

void CComponentComposeImage::Draw(CDC* dc) {
    // As its window shows it by default: stretched onto the rectangle.
    if (dc != nullptr) {
        kv::PictureDisplayModes stretched;
        stretched.Stretch = 1;
        kv::PaintPictureByModes(*dc, m_display.Get(), m_rect, stretched, m_rect.Size(), false);
    }
}

CComponentBase* CComponentComposeImage::Clone(BOOL samePosition) {
    auto* copy = new CComponentComposeImage(m_pParentView);
    copy->m_nStyle = m_nStyle;
    copy->m_bKeepAspect = m_bKeepAspect;
    copy->m_fAspectRatio = m_fAspectRatio;
    PlaceCopy(copy, samePosition);
    // The copy is placed first because BuildBitmap sizes panel pictures by the rectangle.
    copy->SetImageFile(m_strImageFile);
    if (m_composite) {
        // A composite is shared with the copy, so no second bitmap is made. A picture of the
        // part's own is copied and given a new bitmap.
        copy->m_composite = m_composite;
        copy->m_display.Share(m_composite, m_composite->bitmap);
        copy->m_window.SetBitmap(copy->m_display.Get());
    } else if (m_picture.IsValid()) {
        copy->m_picture = m_picture;
        copy->SetDisplayBitmap(m_picture.MakeBitmap());
    }
    return copy;
}

void CComponentComposeImage::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        StoreFrame(ar);
        // The picture itself is not stored; after loading, UpdateData asks the renderer for it
        // again.
        ar << m_nStyle << m_bKeepAspect << m_fAspectRatio << m_bFromTheme;
        if (m_bFromTheme) {
            ar << m_strThemeFile;
        }
        return;
    }
    LoadRect(ar, true);
    ar >> m_nStyle >> m_bKeepAspect >> m_fAspectRatio;
    // Older archives have no theme flag. Reading one there would take bytes of the next field, so
    // the member keeps its value.
    if (m_nVersionRead >= kFromThemeVersion) {
        ar >> m_bFromTheme;
        if (m_bFromTheme) {
            ar >> m_strThemeFile;
        }
    }
    UpdateData(FALSE);
}

void CComponentComposeImage::DumpFields(kv::FieldDump& out) {
    out.Field("style", m_nStyle);
    out.Flag("keepAspect", m_bKeepAspect);
    out.Field("aspectRatio", static_cast<double>(m_fAspectRatio));
    out.Flag("fromTheme", m_bFromTheme);
    if (m_bFromTheme) {
        out.Field("themeFile", m_strThemeFile);
    }
}
