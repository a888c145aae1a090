/*
 * Runs the main-menu topic pictures and their status pictures from file to canvas, HTML and
 * archive. For a topic, LoadTopicPicture fills m_picture with processed pixels, m_display holds
 * the bitmap made from them, and the window borrows that handle, so each change of m_display is
 * followed by SetBitmap. A store saves a project copy and a numbered tile from m_picture; a load
 * takes the tile as the picture, and m_strTilePath remembers this for a later move of the project.
 * A status picture keeps its file path in the archive and writes no picture files.
 */
#include "objects/pictures/ComponentTopicImage.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "objects/ProjectFolderMove.h"
#include "objects/SnippetTemplate.h"
#include "objects/pictures/PictureCopies.h"
#include "objects/pictures/PictureGeometry.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "shell/AppState.h"
#include "shell/ImageFiles.h"
#include "shell/LibraryPaths.h"
#include "shell/ProfileText.h"
#include "shell/ProgramInfo.h"

IMPLEMENT_DYNAMIC(CComponentTopicImage, CComponentBase)
IMPLEMENT_DYNAMIC(CComponentTopicTCImage, CComponentBase)

namespace {
constexpr int kImageTileSizeVersion = 10000045;
constexpr int kFixedTileWidth = 200;
constexpr int kFixedTileHeight = 145;

// Main-menu snippet templates live under the application folder.
CString MenuSnippetPath(const char16_t* name) {
    return kv::PathJoin(kv::PathJoin(kv::GetAppFolder(), u"source/PlaceHolderText"), name);
}

// Gives the stored number back as it is, not reduced to 0 or 1, so test the result for zero or
// nonzero.
BOOL ReadIntAsBool(CArchive& ar) {
    int v = 0;
    ar >> v;
    return v;
}
} // namespace

namespace kv {
// Fills a template in place. The topic number counts from 0: topic 0 puts 0 where num stands and 1
// where counter stands.
void ReplaceTopicPlaceholders(CString& text, int left, int top, int width, int height, int topicNumber) {
    text.Replace(u"<~left~>", CString::Formatted(u"%d", left));
    text.Replace(u"<~top~>", CString::Formatted(u"%d", top));
    text.Replace(u"<~width~>", CString::Formatted(u"%d", width));
    text.Replace(u"<~height~>", CString::Formatted(u"%d", height));
    text.Replace(u"<~num~>", CString::Formatted(u"%d", topicNumber));
    text.Replace(u"<~topiclabel~>", GetProfileText(u"ksvprefs.str", u"topiclabel"));
    // Runs after the label is inserted, so a counter placeholder inside the label text is filled
    // in as well.
    text.Replace(u"<~counter~>", CString::Formatted(u"%d", topicNumber + 1));
}
} // namespace kv

CComponentTopicImage::CComponentTopicImage(CScrollViewEx* canvas)
    : CComponentTopicImage(kv::kTopicImage, canvas) {}

// The topic buttons pass their own type code through here and share the window set up below.
CComponentTopicImage::CComponentTopicImage(int typeCode, CScrollViewEx* canvas)
    : CComponentBase(typeCode), m_pParentView(canvas) {
    m_window.Make(this, canvas);
}

// Pushes the fields the tile window shows; without a window there is nothing to do. Changes made
// to the fields directly reach the window at the next call, which Show makes.
void CComponentTopicImage::SyncTile() {
    if (kv::TopicTileWindow* tile = m_window.Tile()) {
        tile->SetTopicText(m_strTopicName);
        tile->SetToolTipText(m_strTopicName);
        tile->SetThumbnailNumber(m_nThumbnailIndex);
        tile->SetShowPicture(m_bShowMenuImage);
        tile->InvalidateObjectWindow();
    }
}

CComponentTopicImage::~CComponentTopicImage() = default;

// Takes the new picture or leaves everything as it was. MakeTopicBitmap reads the path and photo
// flag from the fields, so they must be set before it is known whether the file loads.
void CComponentTopicImage::SetImageFile(const CString& path) {
    const CString previousFile = m_strImageFile;
    const BOOL previousPhoto = m_bPhotoObject;
    const BOOL previousTileSize = m_bTileSize;
    // A full copy is needed because loading writes straight into m_picture, and the tile-size flag
    // can change as well before the bitmap fails.
    CxImage previous(m_picture, true, true, true);
    m_bPhotoObject = kv::IsLibraryPhotoPath(path) > 0;
    m_strImageFile = path;
    HBITMAP bitmap = MakeTopicBitmap();
    if (bitmap == nullptr) {
        m_strImageFile = previousFile;
        m_bPhotoObject = previousPhoto;
        m_bTileSize = previousTileSize;
        m_picture = previous;
        return;
    }
    // The old bitmap is given up only now that a new one exists, so after a failure the window
    // keeps showing the earlier picture.
    m_display.Reset(bitmap);
    m_window.SetBitmap(m_display.Get());
}

void CComponentTopicImage::SetTopicNameAndLabel(const CString& name, const CString& picturePath) {
    SetTopicName(name);
    // An index of -1 means the topic shows its own picture; with a thumbnail chosen, the path is
    // ignored.
    if (m_nThumbnailIndex == -1 && !picturePath.IsEmpty()) {
        SetImageFile(picturePath);
    }
}

// Loads the file into m_picture and processes it in a fixed order: photo mask, resampling,
// transparency. With fixedTileForWmf false the resampling is left out, even when m_bTileSize is
// set. False means the file did not load, and the flags are then unchanged.
bool CComponentTopicImage::LoadTopicPicture(bool fixedTileForWmf) {
    const int format = kv::GetImageFileType(m_strImageFile);
    if (!kv::LoadPictureFile(m_picture, m_strImageFile)) {
        return false;
    }
    if (m_bPhotoObject) {
        kv::ApplyPhotoMask(m_picture, m_strImageFile);
    }
    if (format == 10 && fixedTileForWmf) {
        // The flag stays set and is stored, so SaveTile later leaves the size alone and a clone
        // resamples in the same way.
        m_bTileSize = TRUE;
    }
    if (m_bTileSize && fixedTileForWmf) {
        // The aspect is not kept: a 400 x 400 picture becomes 200 x 145.
        m_picture.Resample2(kFixedTileWidth, kFixedTileHeight, IM_LANCZOS, OM_REPEAT);
    }
    // Done last, so that it works on the pixels at their final size.
    if (format == 10) {
        kv::MakeWhiteTransparent(m_picture);
    }
    return true;
}

HBITMAP CComponentTopicImage::MakeTopicBitmap() {
    if (!LoadTopicPicture(true)) {
        return nullptr;
    }
    return m_picture.MakeBitmap();
}

// Shrinks a picture to fit the rectangle with its aspect kept and never enlarges it. For 800 x 400
// in 200 x 145 the factors are 0.25 and 0.3625; the smaller one gives 200 x 100. A 100 x 50
// picture stays as it is. Fractions are cut off, not rounded.
CSize CComponentTopicImage::TileSize(const CSize& picture, const CSize& rect) {
    if ((picture.cx > rect.cx || picture.cy > rect.cy) && picture.cx > 0 && picture.cy > 0) {
        const float kx = static_cast<float>(rect.cx) / static_cast<float>(picture.cx);
        const float ky = static_cast<float>(rect.cy) / static_cast<float>(picture.cy);
        const float k = kx < ky ? kx : ky;
        return CSize(static_cast<int>(picture.cx * k), static_cast<int>(picture.cy * k));
    }
    return picture;
}

// Writes m_picture as a PNG tile of the given size. With m_bTileSize set the size is ignored,
// because the picture already has its fixed one.
bool CComponentTopicImage::SaveTile(const CString& path, const CSize& size) {
    const bool sameSize = m_bTileSize || (static_cast<int>(m_picture.GetWidth()) == size.cx &&
                                          static_cast<int>(m_picture.GetHeight()) == size.cy);
    // Skipping the write avoids saving a file over itself. A photo object does not take this way
    // out and is written again.
    if (sameSize && !m_bPhotoObject && kv::IsSameFile(m_strImageFile, path)) {
        return true; // the picture is this tile, read back from the last store
    }
    // Resampling works on a copy, so m_picture keeps its full resolution for display and later
    // stores.
    CxImage tile(m_picture, true, true, true);
    // A size with a zero side is not resampled to; the tile then keeps the picture's own size.
    if (!m_bTileSize && size.cx > 0 && size.cy > 0 &&
        (static_cast<int>(tile.GetWidth()) != size.cx || static_cast<int>(tile.GetHeight()) != size.cy)) {
        tile.Resample2(size.cx, size.cy, IM_LANCZOS, OM_REPEAT);
    }
    // The folder may not exist yet in a new project, and the save needs it.
    kv::EnsureFolderOf(path);
    return tile.Save(path, CXIMAGE_FORMAT_PNG);
}

// Saves the full picture as a PNG in the project, apart from the tile. A thumbnail topic has no
// picture of its own to copy.
void CComponentTopicImage::StorePictureCopy(const CString& media, const CString& sub,
                                            const CString& tilePath) {
    // A picture read back from its tile needs no copy: the tile is the project's copy.
    if (m_nThumbnailIndex != -1 || m_strImageFile.IsEmpty() || kv::IsSameFile(m_strImageFile, tilePath)) {
        return;
    }
    // Swaps the extension after the last dot: "a.b.jpg" becomes "a.b.png", and "photo" without a
    // dot becomes "photo.png".
    CString name = kv::FileNameOf(m_strImageFile);
    const int dot = name.ReverseFind(u'.');
    name = (dot >= 0 ? name.Left(dot + 1) : name + u".") + u"png";
    const CString target = kv::PathJoin(kv::PathJoin(media, sub), name);
    // The third argument is true when neither the photo mask nor the fixed tile size applies to
    // the pixels.
    if (!kv::SavePictureCopy(m_picture, m_strImageFile, !m_bPhotoObject && !m_bTileSize, target,
                             CXIMAGE_FORMAT_PNG)) {
        kv::ReportFailedCopy(m_strImageFile, target);
        return;
    }
    // From here on the object refers to the project's copy, unless paths are to be kept. After a
    // failed copy the old path stays, because the return above comes first.
    if (!m_bKeepPaths) {
        m_strImageFile = target;
    }
}

void CComponentTopicImage::SetPosition(const RECT& rect, BOOL /*repaint*/) {
    m_rect = rect;
    m_window.Move(m_rect);
}

// Makes the bitmap when it is first needed. A file that does not load leaves m_display empty, so
// the next show or draw tries again.
void CComponentTopicImage::ShowPicture() {
    if (m_nThumbnailIndex == -1 && !m_strImageFile.IsEmpty() && !m_display) {
        m_display.Reset(MakeTopicBitmap());
        m_window.SetBitmap(m_display.Get());
    }
}

void CComponentTopicImage::Show() {
    ShowPicture();
    SyncTile();
    m_window.Show(m_rect, m_display.Get());
}

void CComponentTopicImage::Hide() {
    m_window.Hide();
}

void CComponentTopicImage::Draw(CDC* dc) {
    // With the menu image switched off nothing is painted and the file is not even read.
    if (m_bShowMenuImage) {
        ShowPicture();
        kv::PaintBitmap(dc, m_display.Get(), m_rect);
    }
}

CComponentBase* CComponentTopicImage::Clone(BOOL samePosition) {
    // No pixels are copied: the new object reads the file when it is first shown, drawn or stored.
    // The tile-size flag goes along so that it resamples as this one does.
    auto* copy = new CComponentTopicImage(m_pParentView);
    copy->m_strTopicName = m_strTopicName;
    copy->m_strImageFile = m_strImageFile;
    copy->m_nThumbnailIndex = m_nThumbnailIndex;
    copy->m_nTargetScreen = m_nTargetScreen;
    copy->m_bTileSize = m_bTileSize;
    PlaceCopy(copy, samePosition);
    return copy;
}

void CComponentTopicImage::GenerateHTML(CString& out) {
    UpdateData(TRUE);
    const CString path = MenuSnippetPath(u"mainmenu_image.txt");
    if (!kv::ReadSnippetTemplate(path, "CComponentTopicImage", out)) {
        return;
    }
    kv::ReplaceTopicPlaceholders(out, m_rect.left, m_rect.top, kv::RectWidth(m_rect), kv::RectHeight(m_rect),
                                 m_nTopicNumber);
    // A topic without a picture links by its label (the player writes it) to no missing picture file.
    if (m_nThumbnailIndex == -1 && (m_strImageFile.IsEmpty() || !kv::IsExistingFile(m_strImageFile))) {
        const int img = out.Find(u"<img ");
        const int end = img >= 0 ? out.Find(u'>', img) : -1;
        // Find gives -1 when nothing matches, so this one test covers a missing tag and a missing
        // closing bracket, and the text then stays whole.
        if (end > img) {
            out = out.Left(img) + out.Mid(end + 1);
        }
    }
}

void CComponentTopicImage::SerializeComponent(CArchive& ar) {
    const CString media = GetMediaRoot(ar);
    if (ar.IsStoring()) {
        StoreFrame(ar);
        // The topic number names the file: topic 3 writes kv3.png. Two topics with the same number
        // in one project would write the same tile.
        const CString tileName = CString::Formatted(u"kv%d.png", m_nTopicNumber);
        const CString tilePath = kv::PathJoin(kv::PathJoin(media, u"Images/KV"), tileName);
        // A picture that does not load writes neither copy nor tile.
        if (m_strImageFile.IsEmpty() || (!m_picture.IsValid() && !LoadTopicPicture(true))) {
            if (!m_strImageFile.IsEmpty()) {
                kv::ReportFailedCopy(m_strImageFile, tilePath);
            }
        } else {
            StorePictureCopy(media, u"Images", tilePath);
            m_strTilePath = tilePath;
            // Measured against the object's rectangle on the canvas, so resizing the topic changes
            // the size of its next tile.
            const CSize size = TileSize(CSize(m_picture.GetWidth(), m_picture.GetHeight()),
                                        CSize(kv::RectWidth(m_rect), kv::RectHeight(m_rect)));
            if (!SaveTile(tilePath, size)) {
                kv::ReportFailedCopy(m_strImageFile, tilePath);
            }
        }
        // The fields are written even when no tile could be saved. Their order is the file format,
        // and the load below follows it value for value.
        ar << m_strTopicName << m_nThumbnailIndex << tileName << m_bPhotoObject << m_bTileSize
           << m_nTargetScreen << m_nTopicNumber;
        return;
    }
    LoadRect(ar, true);
    CString tileName;
    ar >> m_strTopicName >> m_nThumbnailIndex >> tileName;
    m_bPhotoObject = ReadIntAsBool(ar);
    if (m_nVersionRead >= kImageTileSizeVersion) {
        m_bTileSize = ReadIntAsBool(ar);
    }
    ar >> m_nTargetScreen >> m_nTopicNumber;
    // The archive does not hold the path of the source picture, so the tile is the only picture
    // the loaded topic knows.
    m_strImageFile = kv::JoinBareName(media, u"Images/KV", tileName);
    // Cleared first, and set again only when the tile loads; otherwise a path from an earlier
    // store would make MoveProjectFolder compare against the wrong file.
    m_strTilePath.Empty();
    m_display.Reset();
    m_window.SetBitmap(m_display.Get());
    m_picture.Destroy();
    if (m_nThumbnailIndex == -1 && !m_strImageFile.IsEmpty() &&
        kv::LoadPictureFile(m_picture, m_strImageFile)) {
        // The picture read is the tile the store wrote.
        m_strTilePath = m_strImageFile;
        // The bitmap comes straight from the tile's pixels. Going through LoadTopicPicture would
        // mask and resample them a second time.
        m_display.Reset(m_picture.MakeBitmap());
        m_window.SetBitmap(m_display.Get());
    }
    UpdateData(FALSE);
}

void CComponentTopicImage::DumpFields(kv::FieldDump& out) {
    out.Field("topicName", m_strTopicName);
    out.Field("thumbnailIndex", m_nThumbnailIndex);
    out.Field("tile", CString::Formatted(u"kv%d.png", m_nTopicNumber));
    out.Flag("photoObject", m_bPhotoObject);
    out.Flag("tileSize", m_bTileSize);
    out.Field("targetScreen", m_nTargetScreen);
    out.Field("topicNumber", m_nTopicNumber);
}

CComponentTopicTCImage::CComponentTopicTCImage(CScrollViewEx* canvas)
    : CComponentBase(kv::kTopicTCImage), m_pParentView(canvas) {
    m_window.Make(this, canvas);
}

CComponentTopicTCImage::~CComponentTopicTCImage() = default;

void CComponentTopicTCImage::SetStatusImage(const CString& path) {
    m_strStatusFile = path;
    // Unlike a topic picture, a status picture that does not load replaces the earlier one: the
    // window is then left without a bitmap.
    m_display.Reset(MakeStatusBitmap());
    m_window.SetBitmap(m_display.Get());
}

void CComponentTopicTCImage::SetTopicNameAndStatusImage(const CString& name, const CString& path) {
    SetTopicName(name);
    SetStatusImage(path);
}

// Returns null when the file does not load; otherwise the new bitmap goes to the caller, which
// puts it into m_display.
HBITMAP CComponentTopicTCImage::MakeStatusBitmap() {
    if (!kv::LoadPictureFile(m_picture, kv::AcceptStoredPath(m_strStatusFile))) {
        return nullptr;
    }
    if (kv::GetImageFileType(m_strStatusFile) == 10) {
        kv::MakeWhiteTransparent(m_picture);
    }
    return m_picture.MakeBitmap();
}

void CComponentTopicTCImage::GenerateHTML(CString& out) {
    UpdateData(TRUE);
    const CString path = MenuSnippetPath(u"mainmenu_status.txt");
    if (!kv::ReadSnippetTemplate(path, "CComponentTopicTCImage", out)) {
        return;
    }
    const float s = kv::GetAppState().m_fPageScale;
    // Shifts the status picture 5 units left and 11 up, scaled to the page. A rectangle at 100, 50
    // gives 95, 39 at scale 1 and 90, 28 at scale 2; width and height are not changed.
    const int left = kv::ClampToInt(static_cast<double>(static_cast<float>(m_rect.left) - 5 * s));
    const int top = kv::ClampToInt(static_cast<double>(static_cast<float>(m_rect.top) - 11 * s));
    kv::ReplaceTopicPlaceholders(out, left, top, kv::RectWidth(m_rect), kv::RectHeight(m_rect),
                                 m_nTopicNumber);
}

void CComponentTopicTCImage::SetTopicName(const CString& name) {
    m_strTopicName = name;
    if (kv::TopicTileWindow* tile = m_window.Tile()) {
        tile->SetToolTipText(name);
    }
}

void CComponentTopicTCImage::SetPosition(const RECT& rect, BOOL /*repaint*/) {
    m_rect = rect;
    m_window.Move(m_rect);
}

void CComponentTopicTCImage::Hide() {
    m_window.Hide();
}

// Loads on demand for Show and Draw. An empty path is left alone, and a failed load is tried again
// at the next call.
void CComponentTopicTCImage::EnsureStatusBitmap() {
    if (!m_display && !m_strStatusFile.IsEmpty()) {
        m_display.Reset(MakeStatusBitmap());
        m_window.SetBitmap(m_display.Get());
    }
}

void CComponentTopicTCImage::Show() {
    EnsureStatusBitmap();
    if (kv::TopicTileWindow* tile = m_window.Tile()) {
        tile->SetToolTipText(m_strTopicName);
    }
    m_window.Show(m_rect, m_display.Get());
}

void CComponentTopicTCImage::Draw(CDC* dc) {
    EnsureStatusBitmap();
    kv::PaintBitmap(dc, m_display.Get(), m_rect);
}

CComponentBase* CComponentTopicTCImage::Clone(BOOL samePosition) {
    auto* copy = new CComponentTopicTCImage(m_pParentView);
    copy->m_strTopicName = m_strTopicName;
    copy->m_strStatusFile = m_strStatusFile;
    copy->m_nTargetScreen = m_nTargetScreen;
    PlaceCopy(copy, samePosition);
    return copy;
}

void CComponentTopicTCImage::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreFrame(ar);
        // The path is stored as text, with no copy made in the project. The spare value has to
        // stay in its place, or the values after it would be read wrongly.
        ar << m_strTopicName << m_nSpare << m_strStatusFile << m_nTargetScreen << m_nTopicNumber;
        return;
    }
    LoadRect(ar, true);
    ar >> m_strTopicName >> m_nSpare >> m_strStatusFile >> m_nTargetScreen >> m_nTopicNumber;
    // Dropped before the new file is tried, so an object loaded with an empty path does not keep
    // showing its former status picture.
    m_display.Reset();
    m_window.SetBitmap(m_display.Get());
    if (!m_strStatusFile.IsEmpty()) {
        m_display.Reset(MakeStatusBitmap());
        m_window.SetBitmap(m_display.Get());
    }
    UpdateData(FALSE);
}

void CComponentTopicTCImage::DumpFields(kv::FieldDump& out) {
    out.Field("topicName", m_strTopicName);
    out.Field("spare", m_nSpare);
    out.Field("statusFile", m_strStatusFile);
    out.Field("targetScreen", m_nTargetScreen);
    out.Field("topicNumber", m_nTopicNumber);
}

void CComponentTopicImage::MoveProjectFolder(kv::ProjectFolderMove& move) {
    if (m_strImageFile.IsEmpty()) {
        return;
    }
    // A picture read back from its tile is copied anew out of the tile by a store elsewhere, one
    // not loaded is read by it.
    if (!m_picture.IsValid() || kv::IsSameFile(m_strImageFile, m_strTilePath)) {
        move.Refuse();
        return;
    }
    // Matches StorePictureCopy: only a topic with its own picture, and without kept paths, has its
    // path changed to the project's copy by a store.
    if (m_nThumbnailIndex == -1 && !m_bKeepPaths) {
        move.Media(m_strImageFile);
    }
    // The tile path is passed on in both cases, since a store sets it whether or not paths are
    // kept.
    move.Media(m_strTilePath);
}
