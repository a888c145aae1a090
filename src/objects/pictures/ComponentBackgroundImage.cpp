/*
 * Keeps one background element's picture, display bitmap, window and rectangle in step. A picture
 * arrives through SetImageFile, which has BuildBitmap load and crop it, or through
 * CreateFilledImage, which draws it; both then hand the new bitmap to the display and the window.
 * Moves go through SetPosition, where PlaceRect applies the rules of the part, and a new top bar
 * height makes the page's logos fit themselves again. Elements from the theme find their file
 * again in Refresh, while the others copy their file into the media folder when they are stored.
 */
#include "objects/pictures/ComponentBackgroundImage.h"

#include "objects/ComponentScreen.h"
#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "objects/ProjectFolderMove.h"
#include "objects/pictures/ButtonCaption.h"
#include "objects/pictures/PartPainting.h"
#include "objects/pictures/PictureCopies.h"
#include "objects/pictures/PictureCourse.h"
#include "objects/pictures/PictureGeometry.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/gfx/CDC.h"
#include "settings/themes/ThemeFolders.h"
#include "shell/CoursePage.h"
#include "shell/Scaling.h"
#include "shell/ThemePaths.h"
#include "shell/Vocabularies.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CComponentBackgroundImage, CComponentBase)

CComponentBackgroundImage::CComponentBackgroundImage(CScrollViewEx* canvas)
    : CComponentBase(kv::kBackgroundImage), m_pParentView(canvas) {
    m_window.Make(this, canvas);
}

CComponentBackgroundImage::~CComponentBackgroundImage() = default;

bool CComponentBackgroundImage::IsNavigationButton(int part) {
    // kSearch is numbered apart from the run kNext to kGrow, so it needs its own test.
    return (part >= kNext && part <= kGrow) || part == kSearch;
}

int CComponentBackgroundImage::ButtonIndexOf(int part) {
    return kv::GetNavButtonIndex(part);
}

BOOL CComponentBackgroundImage::IsMovable() const {
    if (!kv::CurrentPictureOptions().EnableRelocation) {
        return FALSE;
    }
    // The second range covers the progress bar, timer, logo, course name and banner. The two bars
    // and the background picture stay where they are.
    return IsNavigationButton(m_nPart) || (m_nPart >= kProgressBar && m_nPart <= kBanner);
}

BOOL CComponentBackgroundImage::IsResizable() const {
    if (!kv::CurrentPictureOptions().EnableRelocation) {
        return FALSE;
    }
    return m_nPart == kTopBar || m_nPart == kNavigationBar || m_nPart == kProgressBar || m_nPart == kBanner;
}

bool CComponentBackgroundImage::LoadPicture(CxImage& picture) const {
    return kv::LoadPictureFile(picture, m_strImageFile);
}

// Besides loading, this crops the picture given, and for a navigation button without text it also
// moves the part to the picture's size. The rectangle can therefore change during a call. The
// bitmap returned passes to the caller.
HBITMAP CComponentBackgroundImage::BuildBitmap(CxImage& picture) {
    if (!LoadPicture(picture)) {
        return nullptr;
    }
    if (!IsNavigationButton(m_nPart)) {
        return picture.MakeBitmap();
    }
    const int k = ButtonIndexOf(m_nPart);
    const kv::PictureCourseOptions course = kv::CurrentPictureOptions();
    // An index outside the course's table gives a default button instead of a read past the end.
    const kv::PictureButton button =
        k >= 0 && k < kv::kPictureButtonCount ? course.Buttons[k] : kv::PictureButton{};
    // A theme button picture holds its three states stacked (a text button's always does); the
    // page shows the normal one on top. The part is one state high: a part as tall as the whole
    // picture would be pushed up to fit the page, over whatever lies above the navigation bar.
    const long state = button.TextButton
                           ? static_cast<long>(picture.GetHeight()) / 3
                           : kv::ButtonStateHeight(button, static_cast<int>(picture.GetHeight()));
    // A text button picture 90 high is cut to its top 30 rows. A picture less than 3 high gives a
    // state of 0 and is left whole.
    if (state > 0 && state < static_cast<long>(picture.GetHeight())) {
        picture.Crop(0, 0, static_cast<long>(picture.GetWidth()), state);
    }
    if (button.TextButton) {
        // Set 0 goes with font record 0 and set 1 with record 1, so both change together. When
        // neither set exists, the caption gets the built-in style.
        const ButtonsFromXML* set = kv::CurrentButtonSet(0);
        int font = 0;
        if (set == nullptr) {
            set = kv::CurrentButtonSet(1);
            font = 1;
        }
        kv::DrawButtonCaption(picture, button.Caption, set, font, k);
    } else {
        const int w = static_cast<int>(picture.GetWidth());
        const int h = static_cast<int>(picture.GetHeight());
        // Keeps the button on the page: with a page 1000 wide and a button 40 wide, a left of 980
        // becomes 960. A button wider than the page starts at 0.
        const int left = std::max(0, std::min<int>(m_rect.left, kv::GetCoursePageWidth() - w));
        const int top = std::max(0, std::min<int>(m_rect.top, kv::GetCoursePageHeight() - h));
        SetPosition(CRect(left, top, kv::AddClamped(left, w), kv::AddClamped(top, h)), TRUE);
    }
    return picture.MakeBitmap();
}

void CComponentBackgroundImage::SetImageFile(const CString& path) {
    // An empty path clears only the file name; the picture shown stays.
    if (path.IsEmpty()) {
        m_strImageFile = path;
        return;
    }
    const CString previous = m_strImageFile;
    // BuildBitmap reads the path from the member, so the new one has to be set before the call and
    // the old one put back if loading fails.
    m_strImageFile = path;
    CxImage picture;
    HBITMAP bitmap = BuildBitmap(picture);
    if (bitmap == nullptr) {
        m_strImageFile = previous;
        return;
    }
    m_picture = picture;
    // The display takes the new bitmap, and the window must be given that handle straight after.
    // Each replacement of the bitmap in this class does both.
    m_display.Reset(bitmap);
    m_window.SetBitmap(m_display.Get());
    // Fitting comes last because it measures and may resample the m_picture just set.
    if (m_nPart == kLogo) {
        FitLogo();
    }
}

void CComponentBackgroundImage::FitLogo() {
    const kv::PictureCourseOptions course = kv::CurrentPictureOptions();
    const int t = course.TopBarHeight;
    const int pw = static_cast<int>(m_picture.GetWidth());
    const int ph = static_cast<int>(m_picture.GetHeight());
    // The logo gets 84 percent of the top bar's height, so a bar of 100 leaves room for 84.
    const int side = static_cast<int>(0.84 * t);
    CSize fitted;
    float scale = 1.0f;
    // A square logo no larger than the bar keeps its pixels, and only the part's rectangle is
    // fitted: with a bar of 100, a 90 x 90 picture stays as it is in a part of 84 x 84. Other
    // logos get a wide box and are resampled to the size found.
    if (pw == ph && pw <= t) {
        kv::ScaleSizeToFit(CSize(side, side), CSize(pw, ph), fitted, scale, FALSE);
    } else {
        const CSize box(static_cast<int>(400 * kv::GetMaxScale()), side);
        kv::ScaleSizeToFit(box, CSize(pw, ph), fitted, scale, FALSE);
        if (fitted.cx > 0 && fitted.cy > 0 && (fitted.cx != pw || fitted.cy != ph)) {
            m_picture.Resample2(fitted.cx, fitted.cy, IM_BICUBIC, OM_REPEAT);
            m_display.Reset(m_picture.MakeBitmap());
            m_window.SetBitmap(m_display.Get());
        }
    }
    if (fitted.cx > 0 && fitted.cy > 0) {
        SetPosition(CRect(m_rect.left, m_rect.top, kv::AddClamped(m_rect.left, fitted.cx),
                          kv::AddClamped(m_rect.top, fitted.cy)),
                    TRUE);
    }
}

void CComponentBackgroundImage::CreateFilledImage(COLORREF fill, BOOL frame, const CString& text,
                                                  BOOL rightAligned) {
    const int w = kv::RectWidth(m_rect);
    const int h = kv::RectHeight(m_rect);
    // The size comes from the current rectangle, so the part must be placed first. When the
    // picture cannot be made, the old picture, bitmap and file name stay.
    if (!kv::MakeFilledPicture(m_picture, w, h, fill, frame != FALSE, 0)) {
        return;
    }
    if (!text.IsEmpty()) {
        const kv::PictureCourseOptions course = kv::CurrentPictureOptions();
        // The text is anchored 2 pixels above the bottom edge, and 5 pixels in from the right edge
        // when right aligned.
        m_picture.DrawStringEx(rightAligned ? w - 5 : 0, h - 2,
                               kv::CaptionText(text, course.FontName,
                                               kv::CaptionFontHeight(course.FontSizePoints), 400,
                                               kv::CaptionCharset(238), rightAligned ? DT_RIGHT : DT_LEFT));
    }
    m_display.Reset(m_picture.MakeBitmap());
    m_window.SetBitmap(m_display.Get());
    // A drawn picture has no file behind it. With the name empty, a part with its own picture is
    // stored without copying anything.
    m_strImageFile.Empty();
}

CString CComponentBackgroundImage::ThemeFileOfPart() const {
    const kv::PictureCourseOptions course = kv::CurrentPictureOptions();
    if (course.Theme.IsEmpty()) {
        return CString();
    }
    if (m_nPart >= kNext && m_nPart <= kGrow) {
        // A size outside 0 to 2 counts as 2, which keeps the index inside the table of names.
        const int size = course.NavButtonSize >= 0 && course.NavButtonSize <= 2 ? course.NavButtonSize : 2;
        return kv::InstalledThemeFile(course.Theme,
                                      CString(u"buttons/") + CString(kv::kButtonSizeNames[size]) + u"/nav_" +
                                          kv::GetNavButtonName(ButtonIndexOf(m_nPart)) + u".png");
    }
    switch (m_nPart) {
    case kTopBar:
        return kv::InstalledThemeFile(course.Theme, u"top.png");
    case kNavigationBar:
        return kv::InstalledThemeFile(course.Theme, u"nav.png");
    case kBackground:
        return kv::InstalledThemeFile(course.Theme, u"bg.jpg");
    case kTimer:
        return kv::InstalledThemeFile(course.Theme, u"timer.png");
    // Parts such as the logo, the course name, the banner and the search button end here. Refresh
    // relies on the empty name to tell "no theme file" from "file not found".
    default:
        return CString();
    }
}

void CComponentBackgroundImage::Refresh() {
    if (!m_bFromTheme) {
        return;
    }
    const CString file = ThemeFileOfPart();
    // A file that is named but does not exist matches none of the branches, so the part keeps the
    // picture it has. Only the progress bar and the banner are drawn when there is no name.
    if (!file.IsEmpty() && kv::IsExistingFile(kv::ResolveExistingPath(file))) {
        SetImageFile(kv::ResolveExistingPath(file));
    } else if (file.IsEmpty() && m_nPart == kProgressBar) {
        CreateFilledImage(RGB(255, 255, 255), TRUE, CString(), FALSE);
    } else if (file.IsEmpty() && m_nPart == kBanner) {
        CreateFilledImage(RGB(255, 255, 255), FALSE, u"Banner name", TRUE);
    }
}

void CComponentBackgroundImage::SetPosition(const RECT& rect, BOOL /*repaint*/) {
    PlaceRect(rect);
    // The window follows m_rect and not the rectangle asked for, since PlaceRect may have changed
    // it.
    m_window.Move(m_rect);
}

void CComponentBackgroundImage::Show() {
    m_window.Show(m_rect, m_display.Get());
}

void CComponentBackgroundImage::Hide() {
    m_window.Hide();
}

void CComponentBackgroundImage::PlaceRect(const RECT& rect) {
    CRect r = rect;
    if (m_bKeepAspect && m_fAspectRatio > 0) {
        // The width follows the height: a height of 50 with a ratio of 1.5 gives a width of 75,
        // whatever right edge was asked for.
        r.right =
            kv::AddClamped(r.left, kv::ClampToInt(static_cast<double>(kv::RectHeight(r)) * m_fAspectRatio));
    }
    // The first placement is taken as it is. The rules below need an earlier rectangle to hold on
    // to, so this call neither stores a bar height nor redraws the banner.
    if (m_rect.IsRectEmpty()) {
        m_rect = r;
        return;
    }
    if (m_nPart == kTopBar || m_nPart == kNavigationBar) {
        // A bar takes only the new height and keeps its left and right edges. One at the top of
        // the page grows downwards; another keeps its bottom edge, so a bar from 700 to 768 given
        // a height of 80 runs from 688 to 768.
        const int height = kv::RectHeight(r);
        if (m_rect.top == 0) {
            m_rect.bottom = height;
        } else {
            m_rect.top = kv::AddClamped(m_rect.bottom, -static_cast<long long>(height));
        }
        if (m_nPart == kTopBar) {
            // The height is stored before the logos reload, because FitLogo works from the
            // course's top bar height. A logo's own move ends in the last branch below, so it does
            // not come back here.
            kv::StoreTopBarHeight(height);
            if (m_pPage != nullptr) {
                for (CComponentBase* c : m_pPage->ComponentsOfType(kv::kBackgroundImage)) {
                    auto* logo = dynamic_cast<CComponentBackgroundImage*>(c);
                    if (logo != nullptr && logo != this && logo->m_nPart == kLogo &&
                        !logo->m_strImageFile.IsEmpty()) {
                        logo->SetImageFile(logo->m_strImageFile);
                    }
                }
            }
        }
    } else if (m_nPart == kBanner) {
        // The banner takes the new left, top and width but keeps its height. The rectangle is set
        // before the drawing, which reads its size from there and puts the text at the new right
        // edge.
        const int height = kv::RectHeight(m_rect);
        m_rect = CRect(r.left, r.top, r.right, kv::AddClamped(r.top, height));
        CreateFilledImage(RGB(255, 255, 255), FALSE, u"Banner name", TRUE);
    } else {
        m_rect = r;
    }
}

void CComponentBackgroundImage::UpdateData(BOOL fromWindow) {
    // Only the direction towards the window does anything, and in Refresh only for elements from
    // the theme.
    if (!fromWindow) {
        Refresh();
    }
}

void CComponentBackgroundImage::SetDisplayModes(const kv::PictureDisplayModes& modes) {
    m_modes = modes;
    m_window.SetDisplayModes(modes);
}

void CComponentBackgroundImage::Draw(CDC* dc) {
    if (dc == nullptr) {
        return;
    }
    // Within the part, as its window shows it.
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(&m_rect);
    if (m_nPart == kCourseName) {
        // The course name is painted as text from the course's current options, so the display
        // bitmap plays no part here.
        kv::PaintCourseName(*dc, m_rect.TopLeft(), kv::CurrentPictureOptions().CourseName);
    } else {
        kv::PaintPictureByModes(*dc, m_display.Get(), m_rect, m_modes, m_rect.Size(),
                                IsWhiteTransparentPart(m_nPart));
    }
    dc->RestoreDC(saved);
}

BOOL CComponentBackgroundImage::SavePictureAs(const CString& path, DWORD format) {
    // The file is read again, so what is saved has none of the cropping, caption or logo fitting.
    // m_picture holds this whole picture afterwards, while the bitmap on display stays.
    if (!LoadPicture(m_picture)) {
        return FALSE;
    }
    kv::EnsureFolderOf(path);
    return m_picture.Save(path, format);
}

// Both directions must keep the same field order: frame, part, aspect fields, theme flag, then
// either the theme file or the stored picture name.
void CComponentBackgroundImage::SerializeComponent(CArchive& ar) {
    const CString media = GetMediaRoot(ar);
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        StoreFrame(ar);
        ar << m_nPart << m_bKeepAspect << m_fAspectRatio << m_bFromTheme;
        if (m_bFromTheme) {
            ar << m_strThemeFile;
            return;
        }
        CString storedName;
        if (!m_strImageFile.IsEmpty()) {
            const DWORD format = kv::StoredPictureFormat(m_strImageFile, FALSE);
            storedName = kv::StoredPictureName(m_strImageFile, format);
            const CString target = kv::PathJoin(kv::PathJoin(media, u"Images"), storedName);
            CxImage picture;
            if (!LoadPicture(picture)) {
                // A failed copy is reported but does not stop the storing. The name is still
                // written below, so the fields that follow stay in place for reading.
                kv::ReportFailedCopy(m_strImageFile, target);
            } else {
                // This has to be found out before m_strImageFile is pointed at the copy;
                // afterwards the two paths would be equal.
                const bool ownCopy = kv::IsSameFile(m_strImageFile, target);
                if (!kv::SavePictureCopy(picture, m_strImageFile, true, target, format)) {
                    kv::ReportFailedCopy(m_strImageFile, target);
                } else {
                    // The original path is kept because the resized copy and its failure report
                    // still need it after the member changes.
                    const CString source = m_strImageFile;
                    if (!m_bKeepPaths) {
                        m_strImageFile = target;
                    }
                    const CString resized = kv::PathJoin(kv::PathJoin(media, u"Images/Resized"), storedName);
                    const kv::PictureCourseOptions course = kv::CurrentPictureOptions();
                    if (!kv::SaveResizedCopy(picture, kv::RectWidth(m_rect), kv::RectHeight(m_rect),
                                             kv::CopyInterpolation(course.PublishImagesAtStandardResolution),
                                             resized, format, ownCopy, source)) {
                        kv::ReportFailedCopy(source, resized);
                    }
                }
            }
        }
        // Only the bare name is stored. Loading joins it to the media folder of that time, so a
        // project can lie elsewhere.
        ar << storedName;
        return;
    }
    LoadRect(ar, true);
    ar >> m_nPart >> m_bKeepAspect >> m_fAspectRatio >> m_bFromTheme;
    if (m_bFromTheme) {
        ar >> m_strThemeFile;
    } else {
        CString storedName;
        ar >> storedName;
        m_strImageFile = kv::JoinBareName(media, u"Images", storedName);
        m_display.Reset();
        m_window.SetBitmap(m_display.Get());
        if (!m_strImageFile.IsEmpty()) {
            CxImage picture;
            // BuildBitmap is called directly and not through SetImageFile: the file name survives
            // a file that does not load, and a logo keeps its stored rectangle because it is not
            // fitted again.
            if (HBITMAP bitmap = BuildBitmap(picture)) {
                m_picture = picture;
                m_display.Reset(bitmap);
                m_window.SetBitmap(m_display.Get());
            }
        }
    }
    // Elements from the theme get their picture here; for the others Refresh returns at once.
    UpdateData(FALSE);
}

void CComponentBackgroundImage::DumpFields(kv::FieldDump& out) {
    out.Field("part", m_nPart);
    out.Flag("keepAspect", m_bKeepAspect);
    out.Field("aspectRatio", static_cast<double>(m_fAspectRatio));
    out.Flag("fromTheme", m_bFromTheme);
    if (m_bFromTheme) {
        out.Field("themeFile", m_strThemeFile);
    } else {
        out.Field("file", m_strImageFile.IsEmpty() ? CString() : kv::FileNameOf(m_strImageFile));
    }
}

void CComponentBackgroundImage::MoveProjectFolder(kv::ProjectFolderMove& move) {
    // Theme files are looked up afresh on each refresh, and kept paths are not to be changed, so
    // neither follows the project.
    if (!m_bFromTheme && !m_bKeepPaths) {
        move.Media(m_strImageFile);
    }
}
