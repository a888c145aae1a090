/*
 * Stores and loads the two sizes of main-menu topic button, with IsLarge choosing the tile's name,
 * folder and picture area. A store takes a number from the course's counter, makes sure the
 * picture is loaded, writes a project copy through the base class and then one tile, or two for a
 * small button. The archive receives the tile's name and not the source path, so after a load the
 * tile itself is the button's picture.
 */
#include "objects/pictures/ComponentTopicButtons.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "objects/ProjectFolderMove.h"
#include "objects/pictures/PictureCopies.h"
#include "objects/pictures/PictureCourse.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/Path.h"
#include "shell/ImageFiles.h"
#include "shell/LibraryPaths.h"
#include "shell/Scaling.h"

IMPLEMENT_DYNAMIC(CComponentTopicButton, CComponentTopicImage)
IMPLEMENT_DYNAMIC(CComponentLargeTopic, CComponentTopicButton)
IMPLEMENT_DYNAMIC(CComponentSmallTopic, CComponentTopicButton)

namespace {
// Archives from this version on carry the tile-size flag after the photo flag.
constexpr int kButtonsTileSizeVersion = 10000045;
}

CComponentTopicButton::CComponentTopicButton(int typeCode, CScrollViewEx* canvas)
    : CComponentTopicImage(typeCode, canvas) {}

CSize CComponentTopicButton::GetDrawnSize() const {
    const CSize area = IsLarge() ? CSize(200, 145) : CSize(38, 38);
    // A thumbnail button or one whose picture is not loaded has no picture size to fit, so the
    // whole area is returned.
    if (m_nThumbnailIndex != -1 || !m_picture.IsValid()) {
        return area;
    }
    // A 400 x 290 picture on a large button comes out as 200 x 145.
    CSize fitted;
    float scale = 1.0f;
    kv::ScaleSizeToFit(area, CSize(m_picture.GetWidth(), m_picture.GetHeight()), fitted, scale, FALSE);
    return fitted;
}

CString CComponentTopicButton::TileName(int number) const {
    return CString::Formatted(IsLarge() ? u"kv%d.png" : u"m%d.png", number);
}

CString CComponentTopicButton::TileFolder() const {
    return IsLarge() ? CString(u"Images/KV") : CString(u"Images/M");
}

CComponentBase* CComponentTopicButton::Clone(BOOL samePosition) {
    // MakeSame supplies the concrete class. The copy receives the file path and no pixels, so it
    // reads the picture itself when first shown or stored.
    CComponentTopicButton* copy = MakeSame();
    copy->m_strTopicName = m_strTopicName;
    copy->m_strImageFile = m_strImageFile;
    copy->m_nThumbnailIndex = m_nThumbnailIndex;
    PlaceCopy(copy, samePosition);
    return copy;
}

void CComponentTopicButton::SerializeComponent(CArchive& ar) {
    const CString media = GetMediaRoot(ar);
    if (ar.IsStoring()) {
        StoreFrame(ar);
        // The number is taken before the picture is looked at, so a button whose picture is
        // missing uses one too, and its tile name still goes into the archive.
        const CString tileName = TileName(kv::TakeTopicPictureNumber());
        const CString tilePath = kv::PathJoin(kv::PathJoin(media, TileFolder()), tileName);
        // A picture already in memory is used as it is. Otherwise a large button allows the
        // resampling to the fixed tile size, and a small one passes false because that size is far
        // beyond its 38 x 38 area.
        const bool loaded =
            !m_strImageFile.IsEmpty() &&
            (m_picture.IsValid() || (IsLarge() ? LoadTopicPicture(true) : LoadTopicPicture(false)));
        if (!loaded) {
            if (!m_strImageFile.IsEmpty()) {
                kv::ReportFailedCopy(m_strImageFile, tilePath);
            }
        } else {
            StorePictureCopy(media, u"Images", tilePath);
            m_strTilePath = tilePath;
            if (!SaveTile(tilePath, GetDrawnSize())) {
                kv::ReportFailedCopy(m_strImageFile, tilePath);
            } else if (!IsLarge()) {
                // A small button's tile is written a second time under the same name in this
                // folder, but only after the first save succeeded.
                const CString png8 = kv::PathJoin(kv::PathJoin(media, u"Images/M/png8"), tileName);
                if (!SaveTile(png8, GetDrawnSize())) {
                    kv::ReportFailedCopy(m_strImageFile, png8);
                }
            }
        }
        m_strLastTileName = tileName;
        ar << m_strTopicName << m_nThumbnailIndex << tileName << m_bPhotoObject << m_bTileSize;
        return;
    }
    LoadRect(ar, true);
    CString tileName;
    ar >> m_strTopicName >> m_nThumbnailIndex >> tileName;
    int photo = 0;
    ar >> photo;
    m_bPhotoObject = photo;
    // In an older archive the next value belongs to something else, so the flag must not be read;
    // it keeps the value the object had.
    if (m_nVersionRead >= kButtonsTileSizeVersion) {
        int fixed = 0;
        ar >> fixed;
        m_bTileSize = fixed;
    }
    m_strLastTileName = tileName;
    m_strImageFile = kv::JoinBareName(media, TileFolder(), tileName);
    m_display.Reset();
    m_window.SetBitmap(m_display.Get());
    m_picture.Destroy();
    // The tile is read plainly, without LoadTopicPicture: the mask and any resampling are already
    // in its pixels.
    if (m_nThumbnailIndex == -1 && !m_strImageFile.IsEmpty() &&
        kv::LoadPictureFile(m_picture, m_strImageFile)) {
        m_display.Reset(m_picture.MakeBitmap());
        m_window.SetBitmap(m_display.Get());
    }
    UpdateData(FALSE);
}

void CComponentTopicButton::DumpFields(kv::FieldDump& out) {
    out.Field("topicName", m_strTopicName);
    out.Field("thumbnailIndex", m_nThumbnailIndex);
    out.Field("tile", m_strLastTileName);
    out.Flag("photoObject", m_bPhotoObject);
    out.Flag("tileSize", m_bTileSize);
}

CComponentLargeTopic::CComponentLargeTopic(CScrollViewEx* canvas)
    : CComponentTopicButton(kv::kLargeTopic, canvas) {}

CComponentSmallTopic::CComponentSmallTopic(CScrollViewEx* canvas)
    : CComponentTopicButton(kv::kSmallTopic, canvas) {}

void CComponentSmallTopic::SetImageFile(const CString& path) {
    // Loading into a local picture keeps the object's path, pixels and bitmap untouched when the
    // file does not load.
    CxImage picture;
    if (!kv::LoadPictureFile(picture, path)) {
        return;
    }
    if (kv::IsLibraryPhotoPath(path) > 0) {
        m_bPhotoObject = TRUE;
    }
    m_strImageFile = path;
    if (m_bPhotoObject) {
        kv::ApplyPhotoMask(picture, path);
    }
    if (kv::GetImageFileType(path) == 10) {
        kv::MakeWhiteTransparent(picture);
    }
    // The processed pixels are kept as well as the bitmap, because a store writes the copy and the
    // tile from m_picture.
    m_picture = picture;
    m_display.Reset(m_picture.MakeBitmap());
    m_window.SetBitmap(m_display.Get());
}

// The screen writer has no record for the topic buttons: a store leaves their paths.
void CComponentTopicButton::MoveProjectFolder(kv::ProjectFolderMove& /*move*/) {}
