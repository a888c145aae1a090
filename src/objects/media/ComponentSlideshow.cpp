/*
 * Keeps a list of picture slides and writes each picture in three forms: fitted to the object,
 * full size and thumbnail. SerializeComponent drives this through StoreSlideImage and archives
 * bare names, texts and thumbnail widths. The folders are named after GetSlideshowId, which is
 * worked out from the screen and not archived, so the object needs the same outline key at loading
 * as at storing. Publishing is split in two: GenerateHTML fills the markup template and
 * WriteSlideshowsJson gives the slides and options, tied together by the same id.
 */
#include "objects/media/ComponentSlideshow.h"
#include "objects/FailedCopies.h"

#include "objects/ComponentScreen.h"
#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "objects/ProjectFolderMove.h"
#include "objects/SnippetTemplate.h"
#include "objects/media/ImageCopies.h"
#include "objects/media/MediaFiles.h"
#include "objects/media/SnippetText.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "platform/image/CxImage.h"
#include "shell/CoursePage.h"
#include "shell/FileNames.h"
#include "shell/FolderHelpers.h"
#include "shell/ImageFiles.h"
#include "shell/Scaling.h"

using kv::FileNameOf;
using kv::PathFileTitle;
using kv::PathJoin;
using kv::StripSpecialChars;

IMPLEMENT_DYNAMIC(CComponentSlideshow, CComponentBase)

namespace {
constexpr int kThumbWidth = 125;
constexpr int kThumbHeight = 75;

// Slides are kept under the archive's own project folder: written there and read back from
// there, whatever the media-beside-archive flag says, so a library item finds its slides too.
CString SlideFolder(CArchive& ar, const char16_t* sub, const CString& id) {
    // With id "ss1_2" and sub "slideshow" this gives Images/slideshow/ss1_2 under the project
    // folder.
    return PathJoin(PathJoin(PathJoin(kv::ProjectFolderOf(ar.GetFilePath()), u"Images"), sub), id);
}
} // namespace

CComponentSlideshow::CComponentSlideshow() : CComponentBase(kv::kSlideshow) {
    // A square page counts as landscape and takes the maximum scale.
    const bool portrait = kv::GetCoursePageWidth() < kv::GetCoursePageHeight();
    const float scale = portrait ? kv::GetWidthScale() : kv::GetMaxScale();
    const int x = kv::ScaleX36();
    const int y = kv::ScaleY60Plus32();
    // The size is 600 x 408 times the scale, with fractions cut off: a scale of 0.5 gives a box of
    // 300 x 204.
    m_rect = CRect(x, y, static_cast<int>(x + 600 * scale), static_cast<int>(y + 408 * scale));
}

CComponentSlideshow::CComponentSlideshow(CScrollViewEx* view) : CComponentSlideshow() {
    m_pParentView = view;
    m_editWindow.Make(this, view);
}

void CComponentSlideshow::SetPosition(const RECT& rect, BOOL repaint) {
    m_rect = rect;
    if (repaint) {
        m_editWindow.Move(m_rect);
    }
}

void CComponentSlideshow::Hide() {
    m_editWindow.Show(FALSE);
}
CWnd* CComponentSlideshow::GetWnd() {
    return m_editWindow.Ensure();
}
void CComponentSlideshow::ShowProperties() {
    m_editWindow.Properties();
}

void CComponentSlideshow::UpdateData(BOOL fromWindow) {
    // The window paints from the object's own values: it is moved and painted again.
    if (!fromWindow) {
        m_editWindow.Move(m_rect);
        m_editWindow.Invalidate();
    }
}

void CComponentSlideshow::Show() {
    // In composition mode the window is left as it is; Hide has no such exception.
    if (GetPage() != nullptr && GetPage()->IsCompositionMode()) {
        return;
    }
    m_editWindow.Show(TRUE);
}

CString CComponentSlideshow::GetSlideshowId() const {
    return u"ss" + (GetPage() != nullptr ? GetPage()->GetOutlineKey() : CString());
}

CComponentBase* CComponentSlideshow::Clone(BOOL /*samePosition*/) {
    auto* copy = new CComponentSlideshow(m_pParentView);
    copy->m_strHeading = m_strHeading;
    copy->m_nDuration = m_nDuration;
    copy->m_bAutostart = m_bAutostart;
    copy->m_bShowTopBar = m_bShowTopBar;
    copy->m_bShowThumbnails = m_bShowThumbnails;
    copy->m_bShowInfoBar = m_bShowInfoBar;
    for (const SlideRecord& s : m_slides) {
        // The thumbnail width starts at 0 in the copy and is worked out when the copy is stored.
        copy->m_slides.push_back({s.image, s.title, s.information, 0});
    }
    copy->UpdateData(FALSE);
    return copy;
}

// path is both input and output: it comes in as the picture's path and leaves as the stored name.
// If the picture does not load, path is unchanged and nothing is written. When thumbnail is set it
// decides the form and fit no longer matters for what is saved.
int CComponentSlideshow::StoreSlideImage(CString& path, const CString& folder, bool thumbnail,
                                         bool fit) const {
    const int type = kv::GetImageFileType(path);
    // Anything that is not a GIF is stored as JPEG, so "photo.png" ends up as "photo.jpg".
    const DWORD format = type == 2 ? CXIMAGE_FORMAT_GIF : CXIMAGE_FORMAT_JPG;
    CxImage picture;
    if (!picture.Load(path, static_cast<DWORD>(type))) {
        return kThumbWidth;
    }
    const CSize size(static_cast<int>(picture.GetWidth()), static_cast<int>(picture.GetHeight()));
    CSize thumb(kThumbWidth, kThumbHeight);
    float scale = 1.0f;
    if (thumbnail) {
        kv::ScaleSizeToFit(CSize(kThumbWidth, kThumbHeight), size, thumb, scale, FALSE);
        // A thumbnail lower than the box grows by one pixel each way: 125 x 62 becomes 126 x 63,
        // while 100 x 75 stays. The returned width can therefore be greater than kThumbWidth.
        if (thumb.cy < kThumbHeight) {
            ++thumb.cx;
            ++thumb.cy;
        }
    }
    CSize fitted = size;
    // Fitting only ever starts for a picture larger than the object in at least one direction; a
    // smaller one keeps its size. In a 600 x 408 object, a 700 x 300 picture is fitted but a 500 x
    // 300 one is not.
    if (fit && (size.cx > m_rect.Width() || size.cy > m_rect.Height())) {
        kv::ScaleSizeToFit(CSize(m_rect.Width(), m_rect.Height()), size, fitted, scale, FALSE);
    }
    CString name = PathFileTitle(FileNameOf(path));
    StripSpecialChars(name);
    name += format == CXIMAGE_FORMAT_GIF ? u".gif" : u".jpg";
    const CString target = PathJoin(folder, name);

    if (thumbnail) {
        // The thumbnail is drawn on a black 24-bit canvas of exactly the thumbnail's size.
        CxImage canvas(static_cast<DWORD>(thumb.cx), static_cast<DWORD>(thumb.cy), 24);
        canvas.FloodFill(0, 0, RGBQUAD{0, 0, 0, 0});
        picture.Thumbnail(thumb.cx, thumb.cy, RGBQUAD{0, 0, 0, 0}, &canvas);
        kv::media::SaveImageIfChanged(canvas, target, format);
    } else if (fit) {
        const CxImage resampled =
            fitted == size ? picture : kv::media::ResampledCopy(picture, fitted.cx, fitted.cy);
        kv::media::SaveImageIfChanged(resampled, target, format);
    } else if (static_cast<DWORD>(type) == format) {
        // A full-size copy in the picture's own format keeps the author's bytes (no second
        // encoding); a copy onto itself does nothing.
        if (!kv::media::IsSameFile(path, target)) {
            // CopyFile does not create missing folders, so the folder has to exist first.
            kv::CreateDirectoryPath(folder);
            if (!CopyFile(path, target, FALSE)) {
                kv::ReportFailedCopy(path, target);
            }
        }
    } else {
        kv::media::SaveImageIfChanged(picture, target, format);
    }
    // Set even after a failed copy, so a returned name does not prove that the file was written.
    path = name;
    return thumbnail ? thumb.cx : kThumbWidth;
}

void CComponentSlideshow::SerializeComponent(CArchive& ar) {
    const CString id = GetSlideshowId();
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        const CString fittedFolder = SlideFolder(ar, u"slideshow", id);
        const CString thumbsFolder = PathJoin(fittedFolder, u"thumbs");
        const CString originalsFolder = SlideFolder(ar, u"slideshow_originals", id);
        // Each slide's copies make the folders they go into: a show without slides makes none.
        StoreFrame(ar);
        ar << static_cast<unsigned>(m_slides.size());
        for (SlideRecord& slide : m_slides) {
            // All three copies are made from this path, although slide.image may be switched to
            // the stored original before the thumbnail is made. Each call gets its own string
            // because StoreSlideImage overwrites it.
            const CString source = slide.image;
            CString name = source;
            StoreSlideImage(name, fittedFolder, false, true);
            CString full = source;
            StoreSlideImage(full, originalsFolder, false, false);
            // A picture that did not load leaves its full path in name; cutting it down keeps
            // folders out of the archive.
            name = FileNameOf(name);
            ar << name << slide.title << slide.information;
            // The fitted and full-size copies get the same name, so name also finds the original.
            // The slide is switched only when that file exists; otherwise it keeps the author's
            // path for the next store.
            if (!m_bKeepPaths && kv::IsBareFileName(name)) {
                const CString original = PathJoin(originalsFolder, name);
                if (kv::IsExistingFile(original)) {
                    slide.image = original;
                }
            }
            CString thumbPath = source;
            slide.thumbWidth = StoreSlideImage(thumbPath, thumbsFolder, true, false);
            ar << static_cast<unsigned>(slide.thumbWidth);
        }
        ar << m_strHeading << static_cast<unsigned>(m_nDuration);
        ar << static_cast<unsigned char>(m_bAutostart ? 1 : 0)
           << static_cast<unsigned char>(m_bShowTopBar ? 1 : 0)
           << static_cast<unsigned char>(m_bShowThumbnails ? 1 : 0)
           << static_cast<unsigned char>(m_bShowInfoBar ? 1 : 0);
        // Repaints the window, as slide paths and thumbnail widths may have changed.
        UpdateData(FALSE);
        return;
    }
    LoadRect(ar, false);
    unsigned count = 0;
    ar >> count;
    const CString originalsFolder = SlideFolder(ar, u"slideshow_originals", id);
    // Slides are collected apart and moved in once all are read, so a read that throws midway
    // leaves the old list in place.
    std::vector<SlideRecord> slides;
    for (unsigned i = 0; i < count; ++i) {
        CString name;
        SlideRecord slide;
        unsigned width = 0;
        ar >> name >> slide.title >> slide.information >> width;
        // Loaded slides point at the full-size originals, so a later store fits and shrinks from
        // those and not from an already reduced copy.
        slide.image = kv::JoinBareName(originalsFolder, CString(), name);
        slide.thumbWidth = static_cast<int>(width);
        slides.push_back(std::move(slide));
    }
    m_slides = std::move(slides);
    unsigned duration = 0;
    ar >> m_strHeading >> duration;
    m_nDuration = static_cast<int>(duration);
    ar >> m_bAutostart >> m_bShowTopBar >> m_bShowThumbnails >> m_bShowInfoBar;
    UpdateData(FALSE);
}

void CComponentSlideshow::DumpFields(kv::FieldDump& out) {
    out.Field("slide count", static_cast<int>(m_slides.size()));
    for (const SlideRecord& s : m_slides) {
        out.Field("slide picture", FileNameOf(s.image));
        out.Field("slide title", s.title);
        out.Field("slide information", s.information);
        out.Field("slide thumbnail width", s.thumbWidth);
    }
    out.Field("heading", m_strHeading);
    out.Field("duration", m_nDuration);
    out.Flag("autostart", m_bAutostart);
    out.Flag("show top bar", m_bShowTopBar);
    out.Flag("show thumbnails", m_bShowThumbnails);
    out.Flag("show information bar", m_bShowInfoBar);
}

void CComponentSlideshow::GenerateHTML(CString& out) {
    UpdateData(TRUE);
    CString text;
    if (!kv::ReadSnippetTemplate(kv::media::MediaTemplatePath(u"media/slideshow.txt"), "CComponentSlideshow",
                                 text)) {
        return;
    }
    kv::ReplaceRectPlaceholders(text, m_rect);
    // The same id goes into the "con" entry of the JSON, which lets the two be matched.
    text.Replace(u"<~id~>", kv::XmlEscapeAttribute(GetSlideshowId()));
    out = text;
}

// Builds a fragment, not a whole JSON document: it ends in a comma, so another member has to
// follow it.
void CComponentSlideshow::WriteSlideshowsJson(CString& out) {
    CString text = u"\"slideshows\": [\n{\n";
    text += u"\"con\":\"" + kv::JsonStringEscape(GetSlideshowId()) + u"\",\n";
    text += u"\"config\":[\n";
    for (size_t i = 0; i < m_slides.size(); ++i) {
        const SlideRecord& s = m_slides[i];
        // The information text comes before the title here, the reverse of the archive order. A
        // slide gives ["a.jpg","information","title",125], and the width is 0 for a new record
        // until a store or load fills it in.
        text.AppendFormat(u"[\"%s\",\"%s\",\"%s\",%d]", kv::JsonStringEscape(FileNameOf(s.image)),
                          kv::JsonStringEscape(s.information), kv::JsonStringEscape(s.title), s.thumbWidth);
        // Each slide but the last is followed by a comma, so two slides give one comma and a
        // single slide none.
        if (i + 1 < m_slides.size()) {
            text += u",";
        }
        text += u"\n";
    }
    if (m_slides.empty()) {
        text += u"\n";
    }
    text += u"],\n";
    text += u"\"heading\":\"" + kv::JsonStringEscape(m_strHeading) + u"\",\n";
    text += CString(u"\"autoStart\":") + kv::media::TrueFalse(m_bAutostart) + u",\n";
    text.AppendFormat(u"\"duration\":%d,\n", m_nDuration);
    text += CString(u"\"showTopBar\":") + kv::media::TrueFalse(m_bShowTopBar) + u",\n";
    text += CString(u"\"showThumbnails\":") + kv::media::TrueFalse(m_bShowThumbnails) + u",\n";
    text += CString(u"\"showInfo\":") + kv::media::TrueFalse(m_bShowInfoBar) + u",\n";
    // The published size is that of the object's box, the same box the fitted pictures are limited
    // to.
    text.AppendFormat(u"\"conWidth\":%d,\n", m_rect.Width());
    text.AppendFormat(u"\"conHeight\":%d\n", m_rect.Height());
    text += u"}],\n";
    out = text;
}

void CComponentSlideshow::MoveProjectFolder(kv::ProjectFolderMove& move) {
    // With m_bKeepPaths set, storing does not switch slides to project copies, so there are no
    // paths to move here either.
    if (!m_bKeepPaths) {
        for (SlideRecord& slide : m_slides) {
            move.Media(slide.image);
        }
    }
}
