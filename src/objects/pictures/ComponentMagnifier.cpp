#include "objects/pictures/ComponentMagnifier.h"

#include "objects/ComponentRoles.h"
#include "objects/ComponentScreen.h"
#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/PictureCourse.h"
#include "objects/pictures/PictureGeometry.h"
#include "platform/base/files/Archive.h"
#include "shell/Scaling.h"

#include <cstdint>

IMPLEMENT_DYNAMIC(CComponentMagnifier, CComponentBase)

CComponentMagnifier::CComponentMagnifier(CScrollViewEx* canvas)
    : CComponentBase(kv::kMagnifier), m_pParentView(canvas) {
    m_window.Make(this, canvas);
}

CComponentMagnifier::~CComponentMagnifier() = default;

void CComponentMagnifier::UpdateImage(COLORREF colour, BOOL frame) {
    const int w = kv::RectWidth(m_rect);
    const int h = kv::RectHeight(m_rect);
    // The window must let go of the old handle before anything can fail: on the early return below
    // it shows no bitmap, and m_display stays empty so the next Show or Draw tries again.
    m_display.Reset();
    m_window.SetBitmap(m_display.Get());
    if (!kv::MakeFilledPicture(m_lens, w, h, RGB(255, 255, 255), frame != FALSE, colour)) {
        return;
    }
    // Line spacing follows the height scale, while the font follows the larger of the scales. At a
    // height scale of 2 the three lines start at y - 60, y - 30 and y.
    const float s = kv::GetHeightScale();
    const kv::PictureCourseOptions course = kv::CurrentPictureOptions();
    const int points = static_cast<int>(14 * kv::GetMaxScale());
    const int height = kv::CaptionFontHeight(points);
    const BYTE charset = kv::CaptionCharset(238);
    const long x = w / 2;
    const long y = h / 2;
    auto caption = [&](const char16_t* text) {
        return kv::CaptionText(text, course.FontName, height, 400, charset, DT_CENTER);
    };
    m_lens.DrawStringEx(x, y - static_cast<long>(30 * s), caption(u"Magnifier Window"));
    m_lens.DrawStringEx(x, y - static_cast<long>(15 * s), caption(u"Reposition/resize"));
    m_lens.DrawStringEx(x, y, caption(u"as required."));
    m_display.Reset(m_lens.MakeBitmap());
    m_window.SetBitmap(m_display.Get());
}

CString CComponentMagnifier::MakeKey(const CString& pictureFile, const kv::ComponentScreen* screen) const {
    // Looks at lenses and pictures alike, since both hold keys. Without a screen no key counts as
    // taken and the first candidate is used.
    auto taken = [screen](const CString& key) {
        if (screen == nullptr) {
            return false;
        }
        for (CComponentBase* c : screen->ComponentsOfType(kv::kMagnifier)) {
            if (auto* lens = dynamic_cast<CComponentMagnifier*>(c); lens && lens->GetMagnifierKey() == key) {
                return true;
            }
        }
        for (CComponentBase* c : screen->ComponentsOfType(kv::kImage)) {
            if (auto* picture = dynamic_cast<CComponentImage*>(c);
                picture && picture->GetMagnifierKey() == key) {
                return true;
            }
        }
        return false;
    };
    auto value = static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(this));
    CString key;
    do {
        // The post-increment makes the first try use the address itself: 1a2b gives
        // "photo.jpg_1a2b", and if that is taken the next try is "photo.jpg_1a2c".
        key.Format(u"%s_%llx", kv::FileNameOf(pictureFile), value++);
    } while (taken(key));
    return key;
}

void CComponentMagnifier::SetPosition(const RECT& rect, BOOL /*repaint*/) {
    m_rect = rect;
    m_window.Move(m_rect);
}

void CComponentMagnifier::Show() {
    if (!m_display) {
        UpdateImage(m_crBorder, TRUE);
    }
    m_window.Show(m_rect, m_display.Get());
}

void CComponentMagnifier::Hide() {
    m_window.Hide();
}

void CComponentMagnifier::UpdateData(BOOL fromWindow) {
    // The window has nothing to read back, so only the direction towards it does work; it rebuilds
    // the picture at the present size of m_rect.
    if (!fromWindow) {
        UpdateImage(m_crBorder, TRUE);
    }
}

void CComponentMagnifier::Draw(CDC* dc) {
    if (!m_display) {
        UpdateImage(m_crBorder, TRUE);
    }
    kv::PaintBitmap(dc, m_display.Get(), m_rect);
}

CComponentBase* CComponentMagnifier::Clone(BOOL /*samePosition*/) {
    // A lens is not copied, so callers must expect null here.
    return nullptr;
}

void CComponentMagnifier::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        StoreFrame(ar);
        // The load below reads in this same order; a change to one side needs the same change to
        // the other.
        ar << m_crBorder << m_strMagnifierKey;
        return;
    }
    LoadRect(ar, false);
    ar >> m_crBorder >> m_strMagnifierKey;
    // The lens picture is made when the lens is first shown or drawn.
    m_display.Reset();
    m_window.SetBitmap(m_display.Get());
    m_lens.Destroy();
}

void CComponentMagnifier::DumpFields(kv::FieldDump& out) {
    out.Colour("borderColour", m_crBorder);
    out.Field("magnifierKey", m_strMagnifierKey);
}
