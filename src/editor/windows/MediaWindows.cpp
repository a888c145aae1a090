/*
 * Draws the canvas windows of media objects, which show a placeholder instead of playing anything.
 * CMediaPlaceholderWindow does the common painting: a grey ground, a sunken frame, a centred
 * picture and a line with the file name. The subclasses steer it through PictureId, FramedArea and
 * NameLine. CWndVideo also replaces Picture, to cache a shell thumbnail of its file. CWndAudio
 * paints by itself, with sizes that follow the page scale. DrawPreview uses the same drawing code
 * on a caller's device context but leaves the file name out.
 */
#include "editor/windows/MediaWindows.h"

#include "objects/ComponentTypes.h"
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentHTML5.h"
#include "objects/media/ComponentSilverlight.h"
#include "objects/media/ComponentVideo.h"
#include "objects/simple/ComponentMedia.h"
#include "platform/base/files/Path.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Paint.h"
#include "shell/AppState.h"
#include "shell/FileNames.h"
#include "shell/ImageFiles.h"

namespace kv::editor {
// Slashes are made uniform before the path is split, so a path written with backslashes is also
// cut down to its last part. Special characters are stripped afterwards, from the name alone.
CString MediaNameLine(const CString& path) {
    CString name = kv::PathFileName(kv::PathToSlashes(path));
    kv::StripSpecialChars(name);
    return name;
}

namespace {
// Height of the name line at the bottom of the client area. FramedArea and the strip in Paint both
// subtract it, which keeps the frame from running under the text.
constexpr int kNameStrip = 30;

// The behaviour shared by the media windows; only the context menu and its command ids differ
// between them.
CEditWindow::Kind MediaKind(UINT menu, const WindowCommandIds& ids) {
    CEditWindow::Kind kind;
    kind.forwarded = CEditWindow::kForwardAll;
    kind.rightButton = CEditWindow::RightButton::Menu;
    kind.menu = menu;
    kind.commands = ids;
    kind.moveResize = CEditWindow::Placement::Size;
    kind.properties = CEditWindow::Placement::Size;
    return kind;
}

// Returns 0 by 0 both for a bitmap without a handle and for a failed query, so callers need a
// single test before drawing.
CSize MediaBitmapSize(const CBitmap& picture) {
    BITMAP info{};
    if (picture.GetSafeHandle() == nullptr || picture.GetBitmap(&info) == 0) {
        return CSize(0, 0);
    }
    return CSize(info.bmWidth, info.bmHeight);
}

// The picture at its own size with its centre at the area's centre (integer halvings).
void DrawMediaPictureCentred(CDC& dc, CBitmap& picture, const CRect& area, bool transparent) {
    const CSize size = MediaBitmapSize(picture);
    if (size.cx == 0 || size.cy == 0) {
        return;
    }
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc)) {
        return;
    }
    CBitmap* old = memory.SelectObject(&picture);
    // For an area from 0 to 201 and a picture 50 wide, 201 / 2 gives 100 and x is 75. A picture
    // larger than the area is not shrunk: 100 wide in an area of 40 starts at 20 - 50 = -30 and
    // overhangs both sides.
    const int x = (area.left + area.right) / 2 - size.cx / 2;
    const int y = (area.top + area.bottom) / 2 - size.cy / 2;
    if (transparent) {
        // Pure white is the colour left out, so the grey ground shows through there.
        dc.TransparentBlt(x, y, size.cx, size.cy, &memory, 0, 0, size.cx, size.cy, RGB(255, 255, 255));
    } else {
        dc.BitBlt(x, y, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
    }
    // The bitmap has to leave the memory context before that is destroyed, since the caller keeps
    // the bitmap and will select it again at the next paint.
    memory.SelectObject(old);
}

void DrawMediaNameLine(CDC& dc, const CRect& strip, const CString& name, bool small, bool transparent) {
    CRect area = strip;
    if (small) {
        CFont font;
        // Seven points converted to device units: at 96 dpi, 7 * 96 / 72 rounds to 9. The minus
        // sign asks for that character height rather than the cell height. Small text is drawn
        // transparent regardless of the flag.
        const int height = -MulDiv(7, dc.GetDeviceCaps(LOGPIXELSY), 72);
        font.CreateFont(height, 0, 0, 0, 0, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, u"Arial");
        CFont* old = dc.SelectObject(&font);
        const int mode = dc.SetBkMode(TRANSPARENT);
        dc.DrawText(name, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc.SetBkMode(mode);
        dc.SelectObject(old);
        return;
    }
    const int mode = dc.SetBkMode(transparent ? TRANSPARENT : OPAQUE);
    const COLORREF back = dc.SetBkColor(RGB(255, 255, 255));
    dc.DrawText(name, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SetBkColor(back);
    dc.SetBkMode(mode);
}

template <class T> T* MediaObject(CComponentBase* object) {
    return dynamic_cast<T*>(object);
}
} // namespace
} // namespace kv::editor

using kv::editor::MediaKind;

// The shared placeholder.

BEGIN_MESSAGE_MAP(CMediaPlaceholderWindow, CEditWindow)
ON_WM_PAINT()
ON_COMMAND(kv::editor::ID_MEDIA_EDIT, &CMediaPlaceholderWindow::OnEditCommand)
END_MESSAGE_MAP()

CMediaPlaceholderWindow::CMediaPlaceholderWindow(CComponentBase* object, UINT menu,
                                                 const kv::editor::WindowCommandIds& ids)
    : CObjectEditWindow<kv::ObjectWindow>(object, MediaKind(menu, ids)) {}

// Loads the picture once and keeps it, ignoring the frame. A subclass whose picture changes with
// its object or size needs its own version, as CWndVideo has.
CBitmap& CMediaPlaceholderWindow::Picture(const CRect&) {
    if (m_picture.GetSafeHandle() == nullptr) {
        m_picture.LoadBitmap(PictureId());
    }
    return m_picture;
}

// Serves both the window and the preview. Without the name the frame fills the whole area and the
// picture is drawn opaque; with it, FramedArea and TransparentPicture decide.
void CMediaPlaceholderWindow::Paint(CDC& dc, const CRect& client, bool withName) {
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    CRect framed = withName ? FramedArea(client) : client;
    dc.DrawEdge(&framed, EDGE_SUNKEN, BF_RECT);
    kv::editor::DrawMediaPictureCentred(dc, Picture(framed), framed, withName && TransparentPicture());
    if (!withName) {
        return;
    }
    const CString name = NameLine();
    if (!name.IsEmpty()) {
        const CRect strip(client.left, client.bottom - kv::editor::kNameStrip, client.right, client.bottom);
        kv::editor::DrawMediaNameLine(dc, strip, name, SmallNameLine(), TransparentNameLine());
    }
}

void CMediaPlaceholderWindow::OnPaint() {
    // Must be constructed even if little is drawn: it begins and ends the paint, which is what
    // marks the window as up to date.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    Paint(dc, client, true);
}

void CMediaPlaceholderWindow::DrawPreview(CDC* dc, const CRect& rect) {
    if (dc != nullptr) {
        Paint(*dc, rect, false);
    }
}

// The kinds.

CWndYouTube::CWndYouTube(CComponentBase* object)
    : CMediaPlaceholderWindow(object, kv::editor::kVideoMenu, kv::editor::VideoMenuCommands()) {}

CWndFacebookComments::CWndFacebookComments(CComponentBase* object)
    : CMediaPlaceholderWindow(object, kv::editor::kVideoMenu, kv::editor::VideoMenuCommands()) {}

CWndSlideshow::CWndSlideshow(CComponentBase* object)
    : CMediaPlaceholderWindow(object, kv::editor::kVideoMenu, kv::editor::VideoMenuCommands()) {}

CWndSilverlight::CWndSilverlight(CComponentBase* object)
    : CMediaPlaceholderWindow(object, kv::editor::kVideoMenu, kv::editor::VideoMenuCommands()) {}

// An object of another type gives an empty string, and Paint then skips the name line.
CString CWndSilverlight::NameLine() const {
    auto* silverlight = kv::editor::MediaObject<CComponentSilverlight>(m_pObject);
    return silverlight ? kv::editor::MediaNameLine(silverlight->GetSource()) : CString();
}

CWndHTML5::CWndHTML5(CComponentBase* object)
    : CMediaPlaceholderWindow(object, kv::editor::kVideoMenu, kv::editor::VideoMenuCommands()) {}

CRect CWndHTML5::FramedArea(const CRect& client) const {
    return CRect(client.left, client.top, client.right, client.bottom - kv::editor::kNameStrip);
}

CString CWndHTML5::NameLine() const {
    auto* activity = kv::editor::MediaObject<CComponentHTML5>(m_pObject);
    return activity ? kv::editor::MediaNameLine(activity->GetSourceFile()) : CString();
}

CWndMedia::CWndMedia(CComponentBase* object)
    : CMediaPlaceholderWindow(object, kv::editor::kVideoMenu, kv::editor::VideoMenuCommands()) {}

CRect CWndMedia::FramedArea(const CRect& client) const {
    return CRect(client.left, client.top, client.right, client.bottom - kv::editor::kNameStrip);
}

CString CWndMedia::NameLine() const {
    auto* media = kv::editor::MediaObject<CComponentMedia>(m_pObject);
    return media ? kv::editor::MediaNameLine(media->GetMediaFile()) : CString();
}

// The video window.

BEGIN_MESSAGE_MAP(CWndVideo, CMediaPlaceholderWindow)
ON_WM_SIZE()
END_MESSAGE_MAP()

CWndVideo::CWndVideo(CComponentBase* object)
    : CMediaPlaceholderWindow(object, kv::editor::kVideoMenu, kv::editor::VideoMenuCommands()) {}

CString CWndVideo::FileName() const {
    auto* video = kv::editor::MediaObject<CComponentVideo>(m_pObject);
    return video ? video->GetFileName() : CString();
}

// The extension wins over the type code, ignoring case: "a.b.PDF" gives the PDF picture, and a
// .swf file gives the Flash picture even for kFlashVideo. A name without a dot is compared whole.
// The type code matters only when no extension matches.
UINT CWndVideo::FallbackPicture(const CString& file, int typeCode) {
    const int dot = file.ReverseFind(u'.');
    const CString ext = dot < 0 ? file : file.Mid(dot + 1);
    if (ext.CompareNoCase(u"gif") == 0) {
        return kv::editor::kGifPicture;
    }
    if (ext.CompareNoCase(u"pdf") == 0) {
        return kv::editor::kPdfPicture;
    }
    if (ext.CompareNoCase(u"swf") == 0) {
        return kv::editor::kFlashPicture;
    }
    return typeCode == kv::kFlashVideo ? kv::editor::kFlashVideoPicture : kv::editor::kMediaPicture;
}

UINT CWndVideo::PictureId() const {
    return FallbackPicture(FileName(), m_pObject ? m_pObject->GetType() : kv::kVideo);
}

CRect CWndVideo::FramedArea(const CRect& client) const {
    return CRect(client.left + 1, client.top, client.right - 1, client.bottom - kv::editor::kNameStrip);
}

CString CWndVideo::NameLine() const {
    return kv::editor::MediaNameLine(FileName());
}

// Returns the cached thumbnail, or the picture from FallbackPicture if the shell has none. The
// cache is dropped when the file name changes or the bitmap is taller than the frame; OnSize and
// Edit drop it too.
CBitmap& CWndVideo::Picture(const CRect& framed) {
    const CString file = FileName();
    if (file != m_cachedFile || kv::editor::MediaBitmapSize(m_preview).cy > framed.Height()) {
        m_preview.DeleteObject();
    }
    if (m_preview.GetSafeHandle() == nullptr) {
        // Stored before the thumbnail is tried, so a failure is remembered as well: the fallback
        // stays until the cache is dropped, and the shell is not asked again at each paint.
        m_cachedFile = file;
        HBITMAP thumbnail = nullptr;
        const CString path = kv::PathToSlashes(file);
        if (!file.IsEmpty() &&
            kv::GetShellThumbnail(kv::PathFolder(path), kv::PathFileName(path), framed.Width(),
                                  framed.Height(), &thumbnail) >= 0 &&
            thumbnail != nullptr) {
            // From here m_preview owns the handle, and its DeleteObject frees the thumbnail.
            m_preview.Attach(kv::gdi::ToObj(thumbnail));
        } else {
            m_preview.LoadBitmap(PictureId());
        }
    }
    return m_preview;
}

void CWndVideo::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    // The thumbnail was requested for the old frame size; the next paint asks for one that fits.
    m_preview.DeleteObject();
}

// The audio window.

BEGIN_MESSAGE_MAP(CWndAudio, CEditWindow)
ON_WM_PAINT()
ON_COMMAND(kv::editor::ID_AUDIO_EDIT, &CWndAudio::OnEdit)
END_MESSAGE_MAP()

CWndAudio::CWndAudio(CComponentBase* object)
    : CObjectEditWindow<kv::ObjectWindow>(
          object, MediaKind(kv::editor::kAudioMenu, kv::editor::AudioMenuCommands())) {}

// The plain icon stands for a sound without buttons; with the controller flag at 1, the object's
// own flag picks the play or stop half.
UINT CWndAudio::PictureId() const {
    auto* audio = kv::editor::MediaObject<CComponentAudio>(m_pObject);
    if (audio == nullptr || audio->GetController() != 1) {
        return kv::editor::kAudioIconPicture;
    }
    return audio->IsPlayButton() ? kv::editor::kAudioPlayPicture : kv::editor::kAudioStopPicture;
}

void CWndAudio::DrawPicture(CDC& dc, const CRect& rect) {
    CBitmap picture;
    if (!picture.LoadBitmap(PictureId())) {
        return;
    }
    const CSize size = kv::editor::MediaBitmapSize(picture);
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc)) {
        return;
    }
    CBitmap* old = memory.SelectObject(&picture);
    const int mode = dc.SetStretchBltMode(COLORONCOLOR);
    // The height follows the page scale and not the rectangle: 46 at scale 1, 23 at 0.5. Only the
    // width is stretched to fit.
    const int height = static_cast<int>(46.0f * kv::GetAppState().m_fPageScale);
    dc.StretchBlt(rect.left, rect.top, rect.Width(), height, &memory, 0, 0, size.cx, size.cy, SRCCOPY);
    dc.SetStretchBltMode(mode);
    memory.SelectObject(old);
}

void CWndAudio::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawPicture(dc, client);
    auto* audio = kv::editor::MediaObject<CComponentAudio>(m_pObject);
    if (audio == nullptr) {
        return;
    }
    const float scale = kv::GetAppState().m_fPageScale;
    CFont font;
    // Truncated to whole points: at scale 0.5, 3.5 becomes 3, which is 4 device units at 96 dpi.
    const int points = static_cast<int>(7.0f * scale);
    font.CreateFont(-MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, 0, FALSE, FALSE, FALSE, 0, 0,
                    0, 0, 0, u"Arial");
    CFont* old = dc.SelectObject(&font);
    const int mode = dc.SetBkMode(TRANSPARENT);
    // The name sits in the bottom 25 units at scale 1, so a client bottom of 80 gives a line from
    // 55 to 80. At 0.5 the 12.5 is cut to 12.
    CRect line(client.left, client.bottom - static_cast<int>(25.0f * scale), client.right, client.bottom);
    dc.DrawText(kv::editor::MediaNameLine(audio->GetAudioFile()), &line, DT_VCENTER | DT_SINGLELINE);
    dc.SetBkMode(mode);
    dc.SelectObject(old);
}

// Draws the picture alone; the file name is added only in OnPaint.
void CWndAudio::DrawPreview(CDC* dc, const CRect& rect) {
    if (dc != nullptr) {
        DrawPicture(*dc, rect);
    }
}
