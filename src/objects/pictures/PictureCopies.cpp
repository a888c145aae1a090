/*
 * Decides the format and name of stored pictures, loads and prepares their pixels, and writes them
 * either encoded, resampled or byte for byte. Writers first check whether the target can stay as
 * it is, by path identity or by time and size, and make the target's folder when needed. The copy
 * ledger is the state they share: sizes are noted after a successful write or read, and later size
 * queries ask it before opening a file. Size lookups go from ledger to header to full decode, each
 * step costing more than the last.
 */
#include "objects/pictures/PictureCopies.h"

#include "objects/pictures/DecodedPictures.h"

#include "objects/MediaNames.h"
#include "platform/base/files/CopyLedger.h"
#include "platform/base/files/File.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "platform/image/CxImage.h"
#include "platform/image/Raster.h"
#include "shell/AppState.h"
#include "shell/FileNames.h"
#include "shell/ImageFiles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kv {
DWORD StoredPictureFormat(const CString& file, BOOL photoObject) {
    if (photoObject) {
        return CXIMAGE_FORMAT_PNG;
    }
    switch (GetImageFileType(file)) {
    case 2:
        return CXIMAGE_FORMAT_GIF;
    case 3:
        return CXIMAGE_FORMAT_JPG;
    default:
        return CXIMAGE_FORMAT_PNG;
    }
}

CString StoredPictureName(const CString& file, DWORD storedFormat) {
    if (file.IsEmpty()) {
        return CString();
    }
    CString name = FileNameOf(file);
    const int dot = name.ReverseFind(u'.');
    // The full stop is kept by the cut or added when missing, so "Scan.BMP" and "Scan" both become
    // "scan.png" when stored as PNG. IsProjectPictureCopy compares this result exactly, case
    // included.
    name = dot >= 0 ? name.Left(dot + 1) : name + u".";
    name += storedFormat == CXIMAGE_FORMAT_GIF   ? u"gif"
            : storedFormat == CXIMAGE_FORMAT_JPG ? u"jpg"
                                                 : u"png";
    StripSpecialChars(name);
    name.MakeLower();
    return name;
}

int CopyInterpolation(BOOL standardResolution) {
    return standardResolution ? IM_BICUBIC : IM_LANCZOS;
}

bool LoadPictureFile(CxImage& picture, const CString& file) {
    if (file.IsEmpty() || !LoadDecodedPicture(picture, file, static_cast<DWORD>(GetImageFileType(file)))) {
        // Emptying the picture makes the later IsValid checks in SavePictureCopy and
        // SaveResizedCopy refuse it, so a failed load does not reach the disk.
        picture.Destroy();
        return false;
    }
    return true;
}

bool ApplyPhotoMask(CxImage& picture, const CString& file) {
    // The mask is found by title alone: "x/Rose.jpg" looks for "Rose.png" in the mask folder,
    // whatever folder the picture is in.
    const CString mask = GetAppState().m_strLibraryRoot + u"Photo_Objects/mask/" +
                         PathFileTitle(PathToSlashes(file)) + u".png";
    CxImage grey;
    if (!grey.Load(mask, CXIMAGE_FORMAT_PNG)) {
        return false;
    }
    if (!grey.IsGrayScale()) {
        grey.GrayScale();
    }
    return picture.AlphaSet(grey);
}

void MakeWhiteTransparent(CxImage& picture) {
    // A transparent colour the picture already has is kept.
    if (picture.IsValid() && !picture.IsTransparent()) {
        picture.SetTransIndex(0);
        picture.SetTransColor(RGBQUAD{255, 255, 255, 0});
    }
}

namespace {
CString WithSingleSeparators(const CString& path) {
    CString p = PathToSlashes(path);
    // One pass can leave new pairs behind: "a////b" becomes "a//b" and then "a/b", so it repeats
    // until nothing is replaced.
    while (p.Replace(u"//", u"/") > 0) {
    }
    return p;
}
} // namespace

bool IsSameFile(const CString& a, const CString& b) {
    if (a.IsEmpty() || b.IsEmpty()) {
        return false;
    }
    // Resolving a path changes only the case of its names and drops doubled separators, so paths
    // that differ otherwise never name one file here; they are told apart without reading folders.
    if (WithSingleSeparators(a).CompareNoCase(WithSingleSeparators(b)) != 0) {
        return false;
    }
    const CString sa = PathToSlashes(a);
    const CString sb = PathToSlashes(b);
    if (sa == sb) {
        // One spelling: a file there as spelled is itself (its resolution is the spelling).
        if (IsExistingFile(sa)) {
            return true;
        }
        // The spelling itself is no file, so it counts only if resolving leads to a different
        // spelling that is one.
        const CString r = ResolveExistingPath(sa);
        return !r.IsEmpty() && r != sa && IsExistingFile(r);
    }
    const CString ra = ResolveExistingPath(sa);
    const CString rb = ResolveExistingPath(sb);
    // The comparison is exact here, unlike the first test: spellings differing in case are one
    // file only if both resolve to the same path.
    return !ra.IsEmpty() && ra == rb && IsExistingFile(ra);
}

void EnsureFolderOf(const CString& path) {
    const CString folder = PathFolder(PathToSlashes(path));
    if (!folder.IsEmpty()) {
        CreateDirectoryPath(folder);
    }
}

bool SavePictureCopy(const CxImage& picture, const CString& source, bool unchanged, const CString& target,
                     DWORD format) {
    if (!picture.IsValid()) {
        return false;
    }
    // Both conditions are needed: changed pixels are written even over their own source.
    if (unchanged && IsSameFile(source, target)) {
        return true;
    }
    EnsureFolderOf(target);
    if (!picture.Save(target, format)) {
        return false;
    }
    GetCopyLedger().NotePictureSize(
        target, CSize(static_cast<int>(picture.GetWidth()), static_cast<int>(picture.GetHeight())));
    return true;
}

namespace {
// Whole seconds of a stamp's modification time, as a file's status gives them.
std::int64_t PictureCopiesSeconds(std::int64_t ns) {
    constexpr std::int64_t kNs = 1000000000;
    // Rounds down for times before the epoch too: -1 ns gives -1, where plain division would give
    // 0.
    return ns >= 0 ? ns / kNs : -((-ns + kNs - 1) / kNs);
}
} // namespace

bool IsCurrentResizedCopy(const CString& target, int width, int height, const CString& from) {
    FileStamp origin;
    return GetFileStamp(from, origin) && IsCurrentResizedCopy(target, width, height, origin);
}

bool IsCurrentResizedCopy(const CString& target, int width, int height, const FileStamp& from) {
    FileStamp copy;
    if (!GetFileStamp(target, copy) ||
        PictureCopiesSeconds(copy.modifiedNs) < PictureCopiesSeconds(from.modifiedNs)) {
        return false;
    }
    CSize size;
    // Reuses the stamp just taken; only when ledger and header both fail does PictureFileSize go
    // on to decode.
    if (!KnownPictureFileSize(target, copy, size)) {
        size = PictureFileSize(target);
    }
    return size == CSize(width, height);
}

namespace {
// The size in a JPEG or PNG file's header, read from its first bytes only: 4 KB, and up to 256 KB
// for a JPEG whose metadata comes before its frame header.
bool PictureCopiesHeaderSize(const CString& file, CSize& size) {
    CFile in;
    if (file.IsEmpty() || !in.Open(PathToSlashes(file), CFile::modeRead | CFile::shareDenyNone)) {
        return false;
    }
    std::vector<std::uint8_t> head;
    size_t got = 0;
    for (const size_t want : {size_t{4096}, size_t{256 * 1024}}) {
        head.resize(want);
        try {
            // The second round keeps the first 4096 bytes and reads up to 258048 more behind them,
            // so nothing is read twice.
            got += in.Read(head.data() + got, static_cast<UINT>(want - got));
        } catch (CFileException&) {
            return false;
        }
        int width = 0;
        int height = 0;
        if (image::PeekPictureSize(head.data(), got, width, height)) {
            size = CSize(width, height);
            return true;
        }
        // A short read means the file has ended, so a larger buffer would bring nothing new.
        if (got < want) {
            return false;
        }
    }
    return false;
}
} // namespace

bool KnownPictureFileSize(const CString& file, CSize& size) {
    FileStamp stamp;
    if (file.IsEmpty() || !GetFileStamp(file, stamp)) {
        return PictureCopiesHeaderSize(file, size); // nothing to note it under
    }
    return KnownPictureFileSize(file, stamp, size);
}

bool KnownPictureFileSize(const CString& file, const FileStamp& stamp, CSize& size) {
    CopyLedger& ledger = GetCopyLedger();
    if (ledger.KnownPictureSize(stamp, size)) {
        return true;
    }
    if (!PictureCopiesHeaderSize(file, size)) {
        return false;
    }
    // Noted under the stamp taken before the read: a file changed meanwhile no longer matches it.
    ledger.NotePictureSize(stamp, size);
    return true;
}

CSize PictureFileSize(const CString& file) {
    CSize size;
    if (KnownPictureFileSize(file, size)) {
        return size;
    }
    CopyLedger& ledger = GetCopyLedger();
    size = GetImageFileSize(file);
    // A failed decode is not noted, so the next call tries the file again.
    if (size.cx > 0 && size.cy > 0) {
        ledger.NotePictureSize(file, size);
    }
    return size;
}

bool SaveResizedCopy(const CxImage& picture, int width, int height, int interpolation, const CString& target,
                     DWORD format, bool reuse, const CString& from) {
    if (!picture.IsValid()) {
        return false;
    }
    // The width alone decides: when it is 0 or less, the height argument is ignored as well.
    const int w = width > 0 ? width : static_cast<int>(picture.GetWidth());
    const int h = width > 0 ? height : static_cast<int>(picture.GetHeight());
    // Checked before the pixels are duplicated, so a current copy costs no resampling or encoding.
    // If from cannot be stamped, the copy is made anew.
    if (reuse && IsCurrentResizedCopy(target, w, h, from)) {
        return true;
    }
    // Resampling works on a duplicate because the caller's picture may be needed for further sizes
    // and is const.
    CxImage copy(picture, true, true, true);
    if (width > 0 && height > 0 &&
        (static_cast<int>(copy.GetWidth()) != width || static_cast<int>(copy.GetHeight()) != height)) {
        if (!copy.Resample2(width, height, interpolation, OM_REPEAT)) {
            return false;
        }
    }
    EnsureFolderOf(target);
    if (!copy.Save(target, format)) {
        return false;
    }
    GetCopyLedger().NotePictureSize(
        target, CSize(static_cast<int>(copy.GetWidth()), static_cast<int>(copy.GetHeight())));
    return true;
}

bool IsProjectPictureCopy(const CString& file, const CString& storedName) {
    const CString path = PathToSlashes(file);
    if (FileNameOf(path) != storedName) {
        return false;
    }
    CString folder = PathFolder(path);
    // A magnifier folder is stepped over once, so "Images/magnifier/a.png" and "Images/a.png" both
    // end at Images. These names are compared with case.
    if (FileNameOf(folder) == u"magnifier") {
        folder = PathFolder(folder);
    }
    return FileNameOf(folder) == u"Images";
}

bool CopyPictureBytes(const CString& source, const CString& target, PictureByteCopy* made) {
    // The folder is made only when the write finds it missing (a store makes the project's
    // picture folders before its objects copy anything).
    const CString from = PathToSlashes(source);
    const CString to = PathToSlashes(target);
    PictureByteCopy copy;
    if (!CopyFileAtomic(from, to, &copy.read)) {
        // Tells the two causes of failure apart: without a readable source file there is no point
        // in making a folder, otherwise the folder is made and the copy tried once more.
        if (!IsRegularFile(from)) {
            return false;
        }
        EnsureFolderOf(target);
        if (!CopyFileAtomic(from, to, &copy.read)) {
            return false;
        }
    }
    copy.stamped = GetFileStamp(to, copy.written) != FALSE;
    CopyLedger& ledger = GetCopyLedger();
    CSize size;
    // The lookup uses the stamp of the source as it was read, so the size belongs to the bytes
    // copied even if the source has changed since.
    if (copy.stamped && ledger.KnownPictureSize(copy.read, size)) {
        ledger.NotePictureSize(copy.written, size);
    }
    if (made != nullptr) {
        *made = copy;
    }
    return true;
}

CString CopyFileIntoFolder(const CString& source, const CString& folder) {
    const CString target = PathJoin(folder, FileNameOf(source));
    // Tested first so that a file already in the folder is not copied onto itself.
    if (IsSameFile(source, target)) {
        return target;
    }
    CreateDirectoryPath(folder);
    return ::CopyFile(PathToSlashes(source), target, FALSE) ? target : CString();
}
} // namespace kv
