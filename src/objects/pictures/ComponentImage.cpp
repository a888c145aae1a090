/*
 * Keeps a picture object's file path and settings, makes its display bitmap from them when needed,
 * and reads and writes its record. Showing runs through RebuildDisplay, MakeDisplayBitmap and
 * LoadPicture, where PictureSource picks the file to read; SyncWindow then hands the bitmap and
 * badges to the window. Storing first writes the project copies of the picture and then the
 * record, and may switch the object over to its own copy. LoadPicture records in m_bProcessed
 * whether the pixels differ from the file, and the storing code relies on that to decide between
 * copying and encoding. Store and Load must keep the same field order, with version checks for
 * older records.
 */
#include "objects/pictures/ComponentImage.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "objects/ProjectFolderMove.h"
#include "objects/pictures/DecodedPictures.h"
#include "objects/pictures/PictureBorder.h"
#include "objects/pictures/PictureCopies.h"
#include "objects/pictures/PictureCourse.h"
#include "objects/pictures/PictureGeometry.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/CopyLedger.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/image/CxImage.h"
#include "shell/AppState.h"
#include "shell/ImageFiles.h"
#include "shell/LibraryPaths.h"
#include "shell/Scaling.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CComponentImage, CComponentBase)

namespace {
// Record versions from which a field or group of fields is present; Load and LoadKenBurns compare
// the version read with them. A record of version 10000060, for example, has the flip card fields
// with the vertical alignment and the old single Ken Burns layout, but no chart, border or
// magnifier fields.
constexpr int kLinkStartVersion = 10000037;
constexpr int kLinkSizeVersion = 10000025;
constexpr int kOldKenBurnsVersion = 10000043;
constexpr int kVectorFlagVersion = 10000045;
constexpr int kFlipCardVersion = 10000050;
constexpr int kFlipVAlignVersion = 10000052;
constexpr int kChartVersion = 10000073;
constexpr int kBorderVersion = 10000077;
constexpr int kKenBurnsVersion = 10000078;
constexpr int kMagnifierVersion = 10000079;

// Goes by the file title alone and ignores case, so a picture with one of these names counts as a
// placeholder whatever folder it lies in.
bool IsPlaceholderName(const CString& file) {
    const CString title = kv::PathFileTitle(kv::PathToSlashes(file));
    return title.CompareNoCase(u"tmp_small") == 0 || title.CompareNoCase(u"tmp_medium") == 0 ||
           title.CompareNoCase(u"tmp_large") == 0;
}

// Flags are read through an int, and the value comes back as stored, not reduced to 0 or 1.
BOOL ReadBool(CArchive& ar) {
    int v = 0;
    ar >> v;
    return v;
}
} // namespace

// Without a canvas the object has no window at all, which is why the methods below test m_pWindow
// before they use it.
CComponentImage::CComponentImage(CScrollViewEx* canvas) : CComponentBase(kv::kImage), m_pParentView(canvas) {
    if (canvas != nullptr) {
        std::unique_ptr<kv::ObjectWindow> window = kv::MakeObjectWindow(kv::kImage, this);
        if (auto* picture = dynamic_cast<kv::PictureWindow*>(window.get())) {
            // Ownership moves from the general pointer to the typed one. If the cast fails, the
            // window is destroyed with the local pointer and the object goes on without one.
            window.release();
            m_pWindow.reset(picture);
        }
    }
}

namespace {
// Number of KeepDrawnBitmaps scopes now alive; scopes may nest, and the kept bitmaps go when it
// returns to zero.
int g_keepDrawnDepth = 0;
std::vector<CComponentImage*> g_keptDrawn; // hidden pictures holding a bitmap made for drawing
// Counts the attempts to make a display bitmap, including those where the picture could not be
// read.
long g_displayBitmapsMade = 0;
} // namespace

CComponentImage::~CComponentImage() {
    // The list holds bare pointers, so an object that dies inside a KeepDrawnBitmaps scope must
    // leave it, or the end of the scope would call into freed memory.
    g_keptDrawn.erase(std::remove(g_keptDrawn.begin(), g_keptDrawn.end(), this), g_keptDrawn.end());
}

void CComponentImage::SetImageFile(const CString& path) {
    // The flag belongs to the previous file; LoadPicture sets it again when the new one turns out
    // to be of type 10.
    m_bVectorPicture = FALSE;
    // A file the author picks carries no border of ours; the same file keeps what it carries.
    if (path != m_strImageFile && !kv::IsSameFile(path, m_strImageFile)) {
        // A value below zero means that no border is drawn into the file; zero or more is the
        // style of the border it already carries.
        m_nBorderInFile = -1;
        m_strUnborderedFile.Empty();
    }
    m_strImageFile = path;
    if (path.IsEmpty()) {
        return;
    }
    m_bPhotoObject = kv::IsLibraryPhotoPath(path);
    m_display.Reset();
    // A hidden object decodes nothing here; its bitmap is made by the next Show or Draw.
    if (m_bShown) {
        RebuildDisplay();
    }
}

// Replaces the link as a whole: the text, number and text position have no parameter and are
// reset, so nothing of an earlier link stays behind.
void CComponentImage::SetLink(int kind, int target, const CString& address, BOOL value6, BOOL value7,
                              BOOL useDefaultSize, int width, int height, const CString& title) {
    m_bHasLink = TRUE;
    m_link.Text.Empty();
    m_link.Number = -1;
    m_link.TextPosition = -1;
    m_link.Kind = kind;
    m_link.Target = target;
    m_link.Address = address;
    m_link.Value6 = value6;
    m_link.Value7 = value7;
    m_link.UseDefaultSize = useDefaultSize;
    m_link.Width = width;
    m_link.Height = height;
    m_link.Title = title;
}

// An index outside the records makes at() throw instead of writing past them. The window is
// synchronised because its Ken Burns badge depends on the effects.
void CComponentImage::SetKenBurnsEnabled(int index, int effect) {
    m_kenBurns.at(index).Effect = effect;
    SyncWindow();
}

// The frame has no influence on the badges, so unlike a change of effect this needs no SyncWindow.
void CComponentImage::SetKenBurnsRect(int index, const RECT& frame) {
    m_kenBurns.at(index).Frame = frame;
}

BOOL CComponentImage::AnyKenBurns() const {
    for (const auto& r : m_kenBurns) {
        if (r.Effect != kv::kKbNone) {
            return TRUE;
        }
    }
    return FALSE;
}

void CComponentImage::SetRandomKenBurns() {
    // Works on a copy, so the stored record stays as it was when no random effect is made.
    kv::KenBurnsEffect record = m_kenBurns[0];
    if (kv::MakeRandomKenBurns(record, kv::RectWidth(m_rect), kv::RectHeight(m_rect),
                               kv::CurrentPictureOptions(), m_bPhotoObject)) {
        m_kenBurns[0] = record;
        m_bStartOnClick = FALSE;
        // The effect is already in the record; this call is for the badge on the window.
        SetKenBurnsEnabled(0, record.Effect);
    }
}

bool CComponentImage::NeedsBorder() const {
    return m_bBorder && !m_bPhotoObject && kv::GetImageFileType(m_strImageFile) == 3;
}

// Chooses the file to read so that a border is never drawn over another one. Say the file carries
// border 2 and style 5 is now wanted: if the unbordered file still exists, it is returned with
// borderInSource at -1, and LoadPicture draws style 5 on it. If it is gone, the file with border 2
// is returned and borderInSource stays 2, so no second border is added. Switching the border off
// makes the wanted value -1 and takes the same path.
CString CComponentImage::PictureSource(int& borderInSource) const {
    const int wanted = NeedsBorder() ? m_nBorderStyle : -1;
    borderInSource = m_nBorderInFile;
    if (m_nBorderInFile >= 0 && m_nBorderInFile != wanted && !m_strUnborderedFile.IsEmpty() &&
        kv::IsExistingFile(kv::PathToSlashes(m_strUnborderedFile))) {
        borderInSource = -1;
        return m_strUnborderedFile;
    }
    return m_strImageFile;
}

// Reads the picture and applies what the object adds to it, a photo mask or a border. The width
// and height members take the size as read, before mask and border. On failure they keep their old
// values.
bool CComponentImage::LoadPicture(CxImage& picture) {
    m_bProcessed = false;
    int borderInSource = -1;
    const CString source = PictureSource(borderInSource);
    // The type comes from the object's own file, even when the pixels are read from the unbordered
    // one.
    const int format = kv::GetImageFileType(m_strImageFile);
    if (!kv::LoadPictureFile(picture, source)) {
        return false;
    }
    m_nPictureWidth = static_cast<int>(picture.GetWidth());
    m_nPictureHeight = static_cast<int>(picture.GetHeight());
    if (m_bPhotoObject && kv::ApplyPhotoMask(picture, m_strImageFile)) {
        m_bProcessed = true;
    }
    if (format == 10) {
        m_bVectorPicture = TRUE;
    } else if (NeedsBorder() && borderInSource < 0) {
        kv::DrawPictureBorder(picture, m_nBorderStyle);
        m_bProcessed = true;
    }
    return true;
}

bool CComponentImage::IsPlaceholder() const {
    return IsPlaceholderName(m_strImageFile);
}

// While such a scope lives, Draw leaves the bitmaps of hidden pictures in place, so drawing the
// same picture again needs no new decoding.
CComponentImage::KeepDrawnBitmaps::KeepDrawnBitmaps() {
    ++g_keepDrawnDepth;
}

CComponentImage::KeepDrawnBitmaps::~KeepDrawnBitmaps() {
    if (--g_keepDrawnDepth > 0) {
        return;
    }
    std::vector<CComponentImage*> kept;
    // The list is emptied before the pictures are released, so the next scope starts with none.
    kept.swap(g_keptDrawn);
    for (CComponentImage* picture : kept) {
        // A picture shown in the meantime needs its bitmap for its window and keeps it.
        if (!picture->m_bShown) {
            picture->Hide();
        }
    }
}

long CComponentImage::DisplayBitmapsMade() {
    return g_displayBitmapsMade;
}

// Decodes the file afresh into m_pPicture and makes a bitmap from it; returns null when the file
// cannot be read. A vector picture is first resampled to its display size, and a placeholder is
// resized to the object and captioned.
HBITMAP CComponentImage::MakeDisplayBitmap() {
    ++g_displayBitmapsMade;
    m_pPicture = std::make_unique<CxImage>();
    CxImage& picture = *m_pPicture;
    if (!LoadPicture(picture)) {
        return nullptr;
    }
    const float scale = kv::GetMaxScale();
    // At a scale of 2 the box is 1000 by 666 pixels; it is used below for vector pictures, while
    // others keep their decoded size.
    const CSize box(static_cast<int>(500 * scale), static_cast<int>(333 * scale));
    CSize fitted;
    float fitScale = 1.0f;
    kv::ScaleSizeToFit(box, CSize(m_nPictureWidth, m_nPictureHeight), fitted, fitScale, FALSE);
    const kv::PictureCourseOptions course = kv::CurrentPictureOptions();
    // The flag can also come from a loaded record, so this is not the same test as the file type
    // check further down. A fitted size of zero is skipped.
    if (m_bVectorPicture && fitted.cx > 0 && fitted.cy > 0) {
        picture.Resample2(fitted.cx, fitted.cy,
                          kv::CopyInterpolation(course.PublishImagesAtStandardResolution), OM_REPEAT);
    }
    if (kv::GetImageFileType(m_strImageFile) == 10) {
        kv::MakeWhiteTransparent(picture);
    }
    if (!IsPlaceholderName(m_strImageFile)) {
        return picture.MakeBitmap();
    }
    const int w = kv::RectWidth(m_rect);
    const int h = kv::RectHeight(m_rect);
    const BYTE charset = kv::CaptionCharset(238);
    const int height = kv::CaptionFontHeight(16);
    // The captioned placeholder is made once for each size and look.
    const std::string madeWith =
        "placeholder " + std::to_string(w) + 'x' + std::to_string(h) + ' ' + std::to_string(charset) + ' ' +
        std::to_string(height) + ' ' + std::to_string(m_bPhotoObject) + std::to_string(NeedsBorder()) + ' ' +
        std::to_string(m_nBorderStyle) + ' ' + std::to_string(m_bVectorPicture) + ' ' +
        std::to_string(picture.GetWidth()) + 'x' + std::to_string(picture.GetHeight());
    // The key names what the pixels depend on: the object's size, the caption font, mask, border
    // and decoded size. On a match, both the resizing and the captions below are already done.
    if (kv::FindMadePicture(picture, m_strImageFile, madeWith)) {
        return picture.MakeBitmap();
    }
    // Resizing comes before the captions so that the letters are not scaled with the picture. An
    // object without width or height leaves the picture at its own size.
    if (w > 0 && h > 0 &&
        (static_cast<int>(picture.GetWidth()) != w || static_cast<int>(picture.GetHeight()) != h)) {
        picture.Resample2(w, h, IM_NEAREST_NEIGHBOUR, OM_REPEAT);
    }
    // The captions are placed from the middle of the picture, the first 40 pixels higher. In a
    // picture of 400 by 300 they go to (200, 110) and (200, 150).
    const long middleX = static_cast<long>(picture.GetWidth()) / 2;
    const long middleY = static_cast<long>(picture.GetHeight()) / 2;
    picture.DrawStringEx(middleX, middleY - 40,
                         kv::CaptionText(u"Image Placeholder", u"Arial", height, 400, charset, DT_CENTER));
    picture.DrawStringEx(middleX, middleY,
                         kv::CaptionText(u"Replace with image", u"Arial", height, 400, charset, DT_CENTER));
    kv::KeepMadePicture(picture, m_strImageFile, madeWith);
    return picture.MakeBitmap();
}

// Reads the file again instead of using the pixels made for display, so the saved picture has its
// mask or border but neither the vector resampling nor the placeholder captions.
BOOL CComponentImage::SavePictureAs(const CString& path, DWORD format) {
    if (!m_pPicture) {
        m_pPicture = std::make_unique<CxImage>();
    }
    if (!LoadPicture(*m_pPicture)) {
        return FALSE;
    }
    // Done after the picture was read, so a failed read creates no folder.
    kv::EnsureFolderOf(path);
    return m_pPicture->Save(path, format);
}

void CComponentImage::RebuildDisplay() {
    if (m_pWindow) {
        // The window must let go of the old bitmap before m_display replaces it.
        m_pWindow->SetPictureBitmap(nullptr);
    }
    m_display.Reset(MakeDisplayBitmap());
    SyncWindow();
}

// Brings the window in line with the object and does nothing while the object is hidden, so
// setters can call it at any time. The window is created here on first need, which takes a parent
// view.
void CComponentImage::SyncWindow() {
    if (!m_pWindow || !m_bShown) {
        return;
    }
    if (m_pWindow->GetWindow() == nullptr && m_pParentView != nullptr) {
        m_pWindow->CreateObjectWindow(m_pParentView, m_rect, false);
    }
    if (m_pWindow->GetWindow() == nullptr) {
        return;
    }
    m_pWindow->SetPictureBitmap(m_display.Get());
    // A flip card shows its own badge in place of the Ken Burns one, even if effects are set.
    m_pWindow->SetBadges(AnyKenBurns() && !m_bFlipCard, m_bFlipCard, m_bMagnifier);
    m_pWindow->SetToolTipText(m_strAltText);
}

CWnd* CComponentImage::GetWnd() {
    return m_pWindow ? m_pWindow->GetWindow() : nullptr;
}

void CComponentImage::SetAltText(const CString& text) {
    m_strAltText = text;
    // Sets the tip directly because SyncWindow would skip a window that exists but is hidden.
    if (m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->SetToolTipText(text);
    }
}

void CComponentImage::SetMagnifier(BOOL on) {
    m_bMagnifier = on;
    SyncWindow();
}

void CComponentImage::SetFlipCard(BOOL on) {
    m_bFlipCard = on;
    SyncWindow();
}

void CComponentImage::SetPosition(const RECT& rect, BOOL /*repaint*/) {
    // The rectangle is kept even when there is no window yet; SyncWindow creates the window with
    // it later.
    m_rect = rect;
    if (m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->MoveObjectWindow(rect);
    }
}

void CComponentImage::UpdateData(BOOL fromWindow) {
    // Nothing is read back from the window, so a call with TRUE, as Store makes it, has no effect.
    if (!fromWindow && m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->MoveObjectWindow(m_rect);
        SyncWindow();
        m_pWindow->InvalidateObjectWindow();
    }
}

void CComponentImage::Show() {
    // Must be set before RebuildDisplay, since SyncWindow neither creates nor fills a window while
    // the flag is off.
    m_bShown = TRUE;
    RebuildDisplay();
    if (m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->MoveObjectWindow(m_rect);
        m_pWindow->ShowObjectWindow(TRUE);
    }
}

// Frees the bitmap and the decoded picture but keeps the window for the next Show. The window
// drops the bitmap first, because m_display releases it afterwards. Draw and KeepDrawnBitmaps use
// this as their clean-up too.
void CComponentImage::Hide() {
    if (m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->ShowObjectWindow(FALSE);
        m_pWindow->SetPictureBitmap(nullptr);
    }
    m_bShown = FALSE;
    m_display.Reset();
    m_pPicture.reset();
}

void CComponentImage::Draw(CDC* dc) {
    const bool wasShown = m_bShown;
    // A hidden picture is decoded just for this drawing, unless an earlier Draw in the same scope
    // left its bitmap; the window stays untouched because m_bShown is off.
    if (!wasShown && !m_display) {
        RebuildDisplay();
    }
    kv::PaintBitmap(dc, m_display.Get(), m_rect);
    if (wasShown) {
        return;
    }
    if (g_keepDrawnDepth > 0) {
        // Listed once, however often it is drawn within the scope.
        if (std::find(g_keptDrawn.begin(), g_keptDrawn.end(), this) == g_keptDrawn.end()) {
            g_keptDrawn.push_back(this);
        }
    } else {
        Hide();
    }
}

CComponentBase* CComponentImage::Clone(BOOL samePosition) {
    auto* copy = new CComponentImage(m_pParentView);
    // Has to come before the two border fields below: for the new object this is a new file, so
    // SetImageFile clears them.
    copy->SetImageFile(m_strImageFile);
    copy->m_nBorderInFile = m_nBorderInFile;
    copy->m_strUnborderedFile = m_strUnborderedFile;
    copy->m_strTitleText = m_strTitleText;
    copy->m_kenBurns = m_kenBurns;
    for (int i = 0; i < kv::kKenBurnsRecords; ++i) {
        copy->SetKenBurnsEnabled(i, m_kenBurns[i].Effect);
    }
    copy->m_bPlayInSequence = m_bPlayInSequence;
    copy->m_bStartOnClick = m_bStartOnClick;
    copy->m_crFlipText = m_crFlipText;
    copy->m_crFlipBackground = m_crFlipBackground;
    copy->m_crFlipBorder = m_crFlipBorder;
    copy->m_strFlipBorderThickness = m_strFlipBorderThickness;
    copy->m_strFlipAlign = m_strFlipAlign;
    copy->m_strFlipVAlign = m_strFlipVAlign;
    copy->m_bFlipBorder = m_bFlipBorder;
    copy->m_bFlipTextFirst = m_bFlipTextFirst;
    copy->m_strFlipFont = m_strFlipFont;
    copy->m_strFlipFontSize = m_strFlipFontSize;
    copy->SetFlipCard(m_bFlipCard);
    copy->m_strFlipText = m_strFlipText;
    copy->m_bChartPicture = m_bChartPicture;
    copy->m_strChartWorkbook = m_strChartWorkbook;
    copy->m_bBorder = m_bBorder;
    copy->m_nBorderStyle = m_nBorderStyle;
    PlaceCopy(copy, samePosition);
    return copy;
}

void CComponentImage::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        Store(ar);
    } else {
        Load(ar);
    }
}

// Works out m_bProcessed from the settings alone, so that storing can skip decoding. A return of
// false means the answer is not known and the caller must read the picture.
bool CComponentImage::ProcessingKnownUnread(int borderInSource) {
    // A photo object's mask and a vector picture are only known once the picture is read.
    if (m_bPhotoObject || kv::GetImageFileType(m_strImageFile) == 10) {
        return false;
    }
    m_bProcessed = NeedsBorder() && borderInSource < 0;
    return true;
}

// Brings up to three copies up to date: the project copy, the magnifier's and the resized one.
// Each is skipped when it already holds what is wanted, and the picture is decoded at the first
// step that needs its pixels. A failure is reported and ends the work; until the path is switched
// near the end, the object still names its old file.
void CComponentImage::StorePictureCopies(const CString& media, const CString& name, DWORD format) {
    const CString images = kv::PathJoin(media, u"Images");
    const CString target = kv::PathJoin(images, name);
    const CString magnifierTarget = kv::PathJoin(kv::PathJoin(images, u"magnifier"), name);
    const CString resizedTarget = kv::PathJoin(kv::PathJoin(images, u"Resized"), name);
    kv::CopyLedger& ledger = kv::GetCopyLedger();

    int borderInSource = -1;
    const CString source = PictureSource(borderInSource);
    // The picture is decoded only when a copy must be written, or to learn what it is: a file whose
    // size the ledger knows decoded at that stamp, and its processing follows from the record.
    CxImage picture;
    bool decoded = false;
    CSize size;
    // The source's stamp, taken once: the checks below that use it hold only while the source is
    // not written (unprocessed pictures), and no write of this store goes to it then.
    kv::FileStamp sourceStamp;
    const bool stamped = kv::GetFileStamp(source, sourceStamp);
    // ProcessingKnownUnread stands first because it also sets m_bProcessed, which the checks below
    // use. If it returns false, decoding sets the flag instead.
    const bool planned = ProcessingKnownUnread(borderInSource) &&
                         (stamped ? kv::KnownPictureFileSize(source, sourceStamp, size)
                                  : kv::KnownPictureFileSize(source, size));
    // Reads the picture once at most; after a failed attempt later calls do not try again.
    auto decode = [&] {
        if (!decoded) {
            decoded = true;
            if (LoadPicture(picture)) {
                size = CSize(static_cast<int>(picture.GetWidth()), static_cast<int>(picture.GetHeight()));
                // The ledger gets the size of the file as read, while the local size is that of
                // the picture after mask and border.
                ledger.NotePictureSize(source, CSize(m_nPictureWidth, m_nPictureHeight));
            }
        }
        return picture.IsValid();
    };
    if (planned) {
        m_nPictureWidth = size.cx;
        m_nPictureHeight = size.cy;
    } else if (!decode()) {
        // Nothing is written for a picture that cannot be read; the object keeps its file.
        kv::ReportFailedCopy(m_strImageFile, target);
        return;
    }
    // What a copy is made of; the ledger answers for no photo object, whose mask is another file.
    const CString recipe = m_bPhotoObject
                               ? CString()
                               : CString::Formatted(u"picture %u border %d", static_cast<unsigned>(format),
                                                    m_bProcessed ? m_nBorderStyle : -1);
    // Whether the source is the project copy or the magnifier's, asked once; asked again only
    // after this store wrote a file (a write may make a path spelled otherwise name another file).
    const bool sourceIsTarget = kv::IsSameFile(source, target);
    const bool sourceIsMagnifierTarget = kv::IsSameFile(source, magnifierTarget);
    bool wrote = false;
    auto isSource = [&](const CString& to, bool before) {
        return wrote ? kv::IsSameFile(source, to) : before;
    };
    // A picture read from one of its own project copies, unprocessed, is what those copies hold.
    const bool fromOwnCopy = !m_bProcessed && (sourceIsTarget || (m_bMagnifier && sourceIsMagnifierTarget));
    // A project copy (of this course or another) taken unprocessed is what its copies hold: they
    // are copied as bytes, not decoded and encoded again.
    const bool copyAsBytes = !m_bProcessed && !m_bPhotoObject && kv::IsProjectPictureCopy(source, name);
    // Answers true when the target holds the right picture, whether it was there already or has
    // just been written. The checks that avoid work come first, and decoding is the last resort.
    auto writeCopy = [&](const CString& to, bool toWasSource) {
        const bool toIsSource = isSource(to, toWasSource);
        if (fromOwnCopy && (toIsSource || kv::PictureFileSize(to) == size)) {
            return true;
        }
        // An unprocessed source that is itself the target needs no writing; encoding it over
        // itself would gain nothing.
        if (!m_bProcessed && toIsSource) {
            return true;
        }
        // A ledger entry counts for the same source and the same recipe. With format 3, a change
        // from border style 2 to 5 turns "picture 3 border 2" into "picture 3 border 5", so the
        // copy is made again.
        if (!recipe.IsEmpty() && ledger.Holds(to, source, recipe)) {
            return true;
        }
        // Set before the attempt, because even a failed write may have changed what the paths
        // name.
        wrote = true;
        if (copyAsBytes) {
            kv::PictureByteCopy made;
            if (!kv::CopyPictureBytes(source, to, &made)) {
                return false;
            }
            // The copy is of the source as it was read.
            if (!recipe.IsEmpty() && made.stamped) {
                ledger.NoteCopy(made.written, made.read, recipe);
            }
            return true;
        }
        if (!decode() || !kv::SavePictureCopy(picture, source, !m_bProcessed, to, format)) {
            return false;
        }
        if (!recipe.IsEmpty()) {
            ledger.NoteCopy(to, source, recipe);
        }
        return true;
    };
    if (!writeCopy(target, sourceIsTarget)) {
        kv::ReportFailedCopy(m_strImageFile, target);
        return;
    }
    CString last = target;
    if (m_bMagnifier) {
        if (!writeCopy(magnifierTarget, sourceIsMagnifierTarget)) {
            kv::ReportFailedCopy(m_strImageFile, magnifierTarget);
            return;
        }
        // With the magnifier on, the object later takes the magnifier's copy as its file.
        last = magnifierTarget;
    }
    // Zoom and pan effects need the picture at full size, so with one of them set in any record
    // the resized copy is not reduced to the object's rectangle.
    bool zoomOrPan = false;
    for (const auto& r : m_kenBurns) {
        zoomOrPan =
            zoomOrPan || r.Effect == kv::kKbZoomIn || r.Effect == kv::kKbZoomOut || r.Effect == kv::kKbPan;
    }
    const bool resample = !m_bVectorPicture && !zoomOrPan;
    const int width = resample ? kv::RectWidth(m_rect) : 0;
    const int height = resample ? kv::RectHeight(m_rect) : 0;
    const int interpolation =
        kv::CopyInterpolation(kv::CurrentPictureOptions().PublishImagesAtStandardResolution);
    const CString resizedRecipe = recipe.IsEmpty() ? CString()
                                                   : CString::Formatted(u"%s resized %d x %d by %d", recipe,
                                                                        width, height, interpolation);
    // A width of 0 stands for no resampling. A picture of 1600 by 1200 in a rectangle of 400 by
    // 300 is expected as 400 by 300, but with a zoom effect as 1600 by 1200.
    const int resizedWidth = width > 0 ? width : size.cx;
    const int resizedHeight = width > 0 ? height : size.cy;
    bool resizedCurrent =
        (fromOwnCopy && stamped &&
         kv::IsCurrentResizedCopy(resizedTarget, resizedWidth, resizedHeight, sourceStamp)) ||
        (!resizedRecipe.IsEmpty() && ledger.Holds(resizedTarget, source, resizedRecipe));
    if (!resizedCurrent && copyAsBytes) {
        // The resized copy beside the project copy read, when it is of this size and not older.
        CString sourceImages = kv::PathFolder(kv::PathToSlashes(source));
        // The source may be a magnifier copy, as in Images/magnifier/a.jpg; its resized copy lies
        // beside that folder, in Images/Resized, so one more step up is needed.
        if (kv::FileNameOf(sourceImages) == u"magnifier") {
            sourceImages = kv::PathFolder(sourceImages);
        }
        const CString sourceResized = kv::PathJoin(kv::PathJoin(sourceImages, u"Resized"), name);
        kv::PictureByteCopy made;
        if (!kv::IsSameFile(sourceResized, resizedTarget) && stamped &&
            kv::IsCurrentResizedCopy(sourceResized, resizedWidth, resizedHeight, sourceStamp) &&
            (wrote = true, kv::CopyPictureBytes(sourceResized, resizedTarget, &made))) {
            resizedCurrent = true;
            // Made from the source at the stamp the check above compared with (it is not written
            // by this store: the picture is unprocessed).
            if (!resizedRecipe.IsEmpty() && made.stamped) {
                // Noted under the stamp of the source picture and not of the resized file that was
                // copied, because the ledger is asked about this target by its source.
                ledger.NoteCopy(made.written, sourceStamp, resizedRecipe);
            }
        }
    }
    // The picture is read before the object takes its copy as its file.
    if (!resizedCurrent && !decode()) {
        kv::ReportFailedCopy(m_strImageFile, target);
        return;
    }
    // An object that keeps its paths gets its copies written but goes on naming its own file, and
    // its border fields stay as they are.
    if (!m_bKeepPaths) {
        const bool overwroteSource =
            isSource(target, sourceIsTarget) || isSource(magnifierTarget, sourceIsMagnifierTarget);
        // A border was drawn into the copies and the source survived, so it is remembered as the
        // unbordered picture from which a later change of style can start. If the source itself
        // was overwritten with the bordered picture, there is no such file any more.
        if (borderInSource < 0 && NeedsBorder() && !overwroteSource) {
            m_strUnborderedFile = source;
        } else if (overwroteSource && m_bProcessed) {
            m_strUnborderedFile.Empty();
        }
        // Must be worked out before the path changes on the next line, since NeedsBorder looks at
        // the type of m_strImageFile.
        m_nBorderInFile = NeedsBorder() ? m_nBorderStyle : (borderInSource >= 0 ? borderInSource : -1);
        m_strImageFile = last;
    }
    if (resizedCurrent) {
        return;
    }
    if (!kv::SaveResizedCopy(picture, width, height, interpolation, resizedTarget, format, false, source)) {
        kv::ReportFailedCopy(m_strImageFile, resizedTarget);
        return;
    }
    if (!resizedRecipe.IsEmpty()) {
        ledger.NoteCopy(resizedTarget, source, resizedRecipe);
    }
}

// Writes the picture copies before the fields that describe them, because decoding can still set
// m_bVectorPicture, which goes into the record. Load reads the fields in exactly this order, so a
// new one needs a place in both methods and a version check there.
void CComponentImage::Store(CArchive& ar) {
    UpdateData(TRUE);
    StoreFrame(ar);
    const CString media = GetMediaRoot(ar);
    CString storedName;
    if (!m_strImageFile.IsEmpty()) {
        const DWORD format = kv::StoredPictureFormat(m_strImageFile, m_bPhotoObject);
        storedName = kv::StoredPictureName(m_strImageFile, format);
        StorePictureCopies(media, storedName, format);
    }
    ar << storedName << m_strAltText << m_strReserved << m_strKeywords << m_bPhotoObject << m_bHasLink;
    ar << m_link.TextPosition << m_link.Kind << m_link.Target << m_link.Address << m_link.Value6
       << m_link.UseDefaultSize << m_link.GetWidth() << m_link.GetHeight() << m_link.Title;
    ar << m_strTitleText;
    for (const auto& r : m_kenBurns) {
        r.Store(ar);
    }
    ar << m_bPlayInSequence << m_bStartOnClick << m_bVectorPicture;
    ar << m_crFlipText << m_crFlipBackground << m_crFlipBorder;
    ar << m_strFlipBorderThickness << m_strFlipAlign << m_strFlipVAlign;
    ar << m_bFlipBorder << m_bFlipTextFirst;
    ar << m_strFlipFont << m_strFlipFontSize;
    ar << m_bFlipCard << m_strFlipText;
    CString workbookName;
    if (!m_strChartWorkbook.IsEmpty()) {
        // The record holds the bare file name; Load joins it to the media folder again.
        workbookName = kv::FileNameOf(m_strChartWorkbook);
        const CString copied = kv::CopyFileIntoFolder(m_strChartWorkbook, media);
        if (copied.IsEmpty()) {
            kv::ReportFailedCopy(m_strChartWorkbook, kv::PathJoin(media, workbookName));
        } else if (!m_bKeepPaths) {
            m_strChartWorkbook = copied;
        }
    }
    ar << m_bChartPicture << workbookName;
    ar << m_bBorder << m_nBorderStyle << m_bMagnifier << m_strMagnifierKey;
}

// Knows three cases: from 10000078 on the full set of records, from 10000043 up to that a single
// record in another field order, and before that nothing to read.
void CComponentImage::LoadKenBurns(CArchive& ar, int version) {
    if (version >= kKenBurnsVersion) {
        ar >> m_strTitleText;
        for (int i = 0; i < kv::kKenBurnsRecords; ++i) {
            m_kenBurns[i].Load(ar);
            SetKenBurnsEnabled(i, m_kenBurns[i].Effect);
        }
        m_bPlayInSequence = ReadBool(ar);
        m_bStartOnClick = ReadBool(ar);
        m_bVectorPicture = ReadBool(ar);
        return;
    }
    if (version < kOldKenBurnsVersion) {
        return;
    }
    // The old layout describes one effect, which goes into the first record. Its title stands in
    // the middle of the effect's fields, and the marker count comes several fields ahead of the
    // markers, so the reads must stay in this order.
    kv::KenBurnsEffect& r = m_kenBurns[0];
    int effect = 0;
    ar >> effect;
    SetKenBurnsEnabled(0, effect);
    ar >> r.Acceleration >> r.Duration >> r.Delay;
    ar >> m_strTitleText;
    r.MarkerCount = kv::KenBurnsEffect::ReadMarkerCount(ar);
    ar >> r.MarkerWait >> r.Frame >> r.PanKind;
    m_bStartOnClick = ReadBool(ar);
    r.ReadMarkers(ar);
    ar >> r.Scale >> r.MarkerTime >> r.Random;
    // The old layout has no such flag and is given a fixed value.
    m_bPlayInSequence = TRUE;
    if (version >= kVectorFlagVersion) {
        // A record of version 10000043 or 10000044 ends its Ken Burns part before this flag;
        // reading it there would take the bytes of the next field.
        m_bVectorPicture = ReadBool(ar);
    }
}

void CComponentImage::Load(CArchive& ar) {
    const CString media = GetMediaRoot(ar);
    LoadRect(ar, true);
    // Taken after LoadRect, which reads the start of the record; the checks below depend on it.
    const int version = m_nVersionRead;
    CString storedName;
    ar >> storedName;
    m_strImageFile = kv::JoinBareName(media, u"Images", storedName);
    ar >> m_strAltText >> m_strReserved >> m_strKeywords;
    m_bPhotoObject = ReadBool(ar);
    m_bHasLink = ReadBool(ar);
    if (version >= kLinkStartVersion) {
        ar >> m_link.TextPosition;
    } else {
        m_link.TextPosition = -1;
    }
    ar >> m_link.Kind >> m_link.Target >> m_link.Address;
    if (version >= kLinkSizeVersion) {
        m_link.Value6 = ReadBool(ar);
        m_link.UseDefaultSize = ReadBool(ar);
        ar >> m_link.Width >> m_link.Height;
    } else {
        m_link.Value6 = 0;
        // Records without size fields get the default size switched on, with 100 by 250 as the
        // stored numbers.
        m_link.UseDefaultSize = 1;
        m_link.Width = 100;
        m_link.Height = 250;
    }
    if (version >= kv::kLayoutChangeVersion) {
        ar >> m_link.Title;
    } else {
        m_link.Title.Empty();
    }
    LoadKenBurns(ar, version);
    if (version >= kFlipCardVersion) {
        ar >> m_crFlipText >> m_crFlipBackground >> m_crFlipBorder;
        ar >> m_strFlipBorderThickness >> m_strFlipAlign;
        // Versions 10000050 and 10000051 have the flip card group without this field in its
        // middle; the alignment then keeps the value it had.
        if (version >= kFlipVAlignVersion) {
            ar >> m_strFlipVAlign;
        }
        m_bFlipBorder = ReadBool(ar);
        m_bFlipTextFirst = ReadBool(ar);
        ar >> m_strFlipFont >> m_strFlipFontSize;
        m_bFlipCard = ReadBool(ar);
        ar >> m_strFlipText;
    }
    if (version >= kChartVersion) {
        m_bChartPicture = ReadBool(ar);
        CString name;
        // The name is read even when it will not be used, to stay in step with the record. A path
        // is built for a chart picture with a bare file name; otherwise the workbook is left
        // empty.
        ar >> name;
        m_strChartWorkbook =
            m_bChartPicture && kv::IsBareFileName(name) ? kv::PathJoin(media, name) : CString();
    }
    if (version >= kBorderVersion) {
        m_bBorder = ReadBool(ar);
        ar >> m_nBorderStyle;
    }
    if (version >= kMagnifierVersion) {
        m_bMagnifier = ReadBool(ar);
        ar >> m_strMagnifierKey;
    }
    // The project copy was written with the border the record names.
    m_nBorderInFile = NeedsBorder() ? m_nBorderStyle : -1;
    // The record names no unbordered file, so after loading PictureSource has just the project
    // copy to offer.
    m_strUnborderedFile.Empty();
    // Updates a window that already exists; for a hidden object the picture is not decoded until
    // Show or Draw.
    UpdateData(FALSE);
}

void CComponentImage::DumpFields(kv::FieldDump& out) {
    // The file name without its folder keeps the dump independent of where the project lies; the
    // chart workbook below is treated the same way.
    out.Field("file", m_strImageFile.IsEmpty() ? CString() : kv::FileNameOf(m_strImageFile));
    out.Field("altText", m_strAltText);
    out.Field("reserved", m_strReserved);
    out.Field("keywords", m_strKeywords);
    out.Flag("photoObject", m_bPhotoObject);
    out.Flag("hasLink", m_bHasLink);
    out.Field("link.start", m_link.TextPosition);
    out.Field("link.kind", m_link.Kind);
    out.Field("link.target", m_link.Target);
    out.Field("link.address", m_link.Address);
    out.Field("link.value6", m_link.Value6);
    out.Flag("link.defaultSize", m_link.UseDefaultSize);
    out.Field("link.width", m_link.GetWidth());
    out.Field("link.height", m_link.GetHeight());
    out.Field("link.title", m_link.Title);
    out.Field("title", m_strTitleText);
    for (int i = 0; i < kv::kKenBurnsRecords; ++i) {
        m_kenBurns[i].Dump(out, i);
    }
    out.Flag("playInSequence", m_bPlayInSequence);
    out.Flag("startOnClick", m_bStartOnClick);
    out.Flag("vector", m_bVectorPicture);
    out.Colour("flip.textColour", m_crFlipText);
    out.Colour("flip.background", m_crFlipBackground);
    out.Colour("flip.borderColour", m_crFlipBorder);
    out.Field("flip.borderThickness", m_strFlipBorderThickness);
    out.Field("flip.align", m_strFlipAlign);
    out.Field("flip.valign", m_strFlipVAlign);
    out.Flag("flip.border", m_bFlipBorder);
    out.Flag("flip.textFirst", m_bFlipTextFirst);
    out.Field("flip.font", m_strFlipFont);
    out.Field("flip.fontSize", m_strFlipFontSize);
    out.Flag("flipCard", m_bFlipCard);
    out.Field("flip.text", m_strFlipText);
    out.Flag("chartPicture", m_bChartPicture);
    out.Field("chartWorkbook", m_strChartWorkbook.IsEmpty() ? CString() : kv::FileNameOf(m_strChartWorkbook));
    out.Flag("border", m_bBorder);
    out.Field("borderStyle", m_nBorderStyle);
    out.Flag("magnifier", m_bMagnifier);
    out.Field("magnifierKey", m_strMagnifierKey);
}

void CComponentImage::ShowProperties() {
    if (m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->ShowWindowProperties();
    }
}

void CComponentImage::MoveProjectFolder(kv::ProjectFolderMove& move) {
    // An object that keeps its paths was never switched to the project copies by Store, so its
    // paths do not follow the project folder.
    if (!m_bKeepPaths) {
        move.Media(m_strImageFile);
        move.Media(m_strChartWorkbook);
    }
}
