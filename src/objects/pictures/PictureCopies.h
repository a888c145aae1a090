// Copies of pictures into a course's project folder and the resampled copies beside them: the
// rules every picture kind shares (stored format and name, interpolation, photo-object masks) and
// the writes themselves, which never turn a picture that failed to load into a file and never
// rewrite a file with itself.
#pragma once

#include "objects/FailedCopies.h"
#include "platform/base/core/Geometry.h"
#include "platform/base/core/Types.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/strings/CString.h"

class CxImage;

namespace kv {
// The format a picture is stored in: PNG for a photo object; GIF and JPEG as they are; PNG for
// anything else (BMP, PNG, WMF, unknown).
DWORD StoredPictureFormat(const CString& file, BOOL photoObject);
// The file name of the stored copy: the picture's file name cut after its last full stop, the
// extension of the stored format ("gif", "jpg", "png"), special characters removed, lower-cased.
// "" for an empty file.
CString StoredPictureName(const CString& file, DWORD storedFormat);
// Interpolation of resampled copies: bicubic for standard resolution, else Lanczos.
int CopyInterpolation(BOOL standardResolution);

// Loads a file in the format of its extension; false (picture emptied) when it does not load.
bool LoadPictureFile(CxImage& picture, const CString& file);
// The mask of a library photo object (library root + "Photo_Objects/mask/" + the file's title +
// ".png") becomes the picture's alpha channel, in grey scale. False when there is no mask.
bool ApplyPhotoMask(CxImage& picture, const CString& file);
// A WMF picture without a transparent colour shows white as transparent (index 0).
void MakeWhiteTransparent(CxImage& picture);

// True when both paths name one existing file.
bool IsSameFile(const CString& a, const CString& b);
// Creates the folder that holds path and every missing parent.
void EnsureFolderOf(const CString& path);

// Writes the picture loaded from source to target in the format. When the target is the source
// itself and unchanged is true (the pixels are the file's), nothing is written. False when the
// picture is empty or the write fails.
bool SavePictureCopy(const CxImage& picture, const CString& source, bool unchanged, const CString& target,
                     DWORD format);

// True when target holds a picture of width x height that is not older than from. The size comes
// from the copy ledger while target is unchanged, so an unchanged copy is not decoded again.
bool IsCurrentResizedCopy(const CString& target, int width, int height, const CString& from);
// The same against the stamp of from, taken by the caller.
bool IsCurrentResizedCopy(const CString& target, int width, int height, const FileStamp& from);
// The size of the picture in file ((0, 0) when it does not load), from the copy ledger while the
// file is unchanged, else from a JPEG or PNG header, else by decoding it.
CSize PictureFileSize(const CString& file);
// The size from the ledger or the file's header only; false when neither knows it.
bool KnownPictureFileSize(const CString& file, CSize& size);
// The same for a file whose stamp the caller has just taken.
bool KnownPictureFileSize(const CString& file, const FileStamp& stamp, CSize& size);

// A resampled copy of the picture, width x height (width 0: the picture's own size), saved to
// target in the format. When reuse is true and target already holds a picture of that size that
// is not older than from (the file the picture came from), it is kept as it is, so a store of an
// unchanged course writes the same bytes again. False when the picture is empty or the write fails.
bool SaveResizedCopy(const CxImage& picture, int width, int height, int interpolation, const CString& target,
                     DWORD format, bool reuse, const CString& from);

// True when file has the name and place of a picture's project copy: storedName in a course's
// Images folder (or its magnifier folder). Such a file holds what a store wrote there.
bool IsProjectPictureCopy(const CString& file, const CString& storedName);
// The files of a byte copy as it was made: the source as read, the copy as written (stamped is
// false when the copy could not be stamped afterwards).
struct PictureByteCopy {
    FileStamp read;
    FileStamp written;
    bool stamped = false;
};
// Copies the picture file as it is (no decode, no encode), written atomically. The copy's pixel
// size goes into the copy ledger when the ledger knows the source's at the version read. False
// when source cannot be read or target cannot be written.
bool CopyPictureBytes(const CString& source, const CString& target, PictureByteCopy* made = nullptr);

// Copies a file into folder under its own name, overwriting; nothing to do when it is there
// already. The target's path, or "" when the copy failed.
CString CopyFileIntoFolder(const CString& source, const CString& folder);
} // namespace kv
