/*
 * Finishes an LMS publish on disk: it strips a package that opens in its own window, zips the
 * output folder and copies the web content out as a Vorlani lesson. The clean-up deletes files and
 * rewrites imsmanifest.xml, so it has to run after the manifest is written and before ZipFolder if
 * the archive is to hold the result. ZipFolder reports through its error text, while the clean-up
 * and the export show message boxes themselves.
 */
#include "publish/targets/LmsPackage.h"

#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileFind.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "publish/targets/TargetFiles.h"
#include "publish/zip/ZipArchive.h"
#include "shell/FolderHelpers.h"

#include <algorithm>
#include <vector>

namespace kv::targets {
namespace {
// These are matched as exact text, so they must keep the spacing and the " />" ending that
// BuildManifestText writes.
constexpr const char16_t* kRemovedEntries[] = {
    u"<file href=\"end.htm\" />",
    u"<file href=\"content/nav.htm\" />",
    u"<file href=\"content/nav_bg.htm\" />",
    u"<file href=\"content/register.htm\" />",
    u"<file href=\"content/signin.htm\" />",
    u"<file href=\"content/scripts/pics/screendump.jpg\" />",
    u"<file href=\"content/scripts/pics/description.txt\" />",
};

// Removes every <file href="content/scripts/pics/NAME.css" /> element.
void RemoveStyleSheetEntries(CString& text) {
    const CString open = u"<file href=\"content/scripts/pics/";
    int at = 0;
    // After a deletion the following text has moved up to the same position, so the search goes on
    // from there without a step forward.
    while ((at = text.Find(open, at)) >= 0) {
        const int close = text.Find(u"\" />", at + open.GetLength());
        if (close < 0) {
            break;
        }
        const CString name = text.Mid(at + open.GetLength(), close - at - open.GetLength());
        // A slash means the file lies in a subfolder, as in "tree/x.css", and its entry stays. A
        // quote means the ending that was found belongs to a later element.
        const bool css = name.GetLength() > 4 && name.Right(4).CompareNoCaseAscii(u".css") == 0 &&
                         name.Find(u'/') < 0 && name.Find(u'"') < 0;
        if (css) {
            // The 4 is the length of the closing quote, blank, slash and bracket, so the whole
            // element goes.
            text.Delete(at, close + 4 - at);
        } else {
            at = close;
        }
    }
}

} // namespace

CString CleanedAutoOpenManifest(const CString& manifest) {
    CString text = manifest;
    for (const char16_t* entry : kRemovedEntries) {
        text.Replace(entry, u"");
    }
    RemoveStyleSheetEntries(text);
    CString out;
    // Taking out an element leaves its indentation behind. Trimming the right side empties such a
    // line and it is dropped, while other lines keep their leading blanks.
    for (CString line : SplitLines(text)) {
        line.TrimRight();
        if (!line.IsEmpty()) {
            out += line + u"\n";
        }
    }
    return out;
}

void CleanUpAutoOpenPackage(const CString& outputFolder) {
    static const char16_t* const deleted[] = {
        u"end.htm",
        u"content/signin.htm",
        u"content/nav_bg.htm",
        u"content/register.htm",
        u"content/scripts/pics/screendump.jpg",
        u"content/scripts/pics/description.txt",
        u"content/scripts/pics/*.css",
    };
    // The last name is a wildcard pattern, so the deletion has to go through a function that
    // accepts one. All this comes before the manifest is read: when the reading fails, the files
    // are already deleted and the manifest is unchanged.
    for (const char16_t* name : deleted) {
        DeleteFileByBatch(outputFolder + u"/" + name);
    }
    const CString manifestPath = outputFolder + u"/imsmanifest.xml";
    std::string bytes;
    if (!ReadFileBytes(manifestPath, bytes)) {
        AfxMessageBox(CString::Formatted(
            u"Error: Fail to open file %s\nwhile publishing LMS(with auto open window).", manifestPath));
        return;
    }
    CString error;
    if (!WriteUtf8Text(manifestPath, CleanedAutoOpenManifest(CString::FromUtf8(bytes)), false, error)) {
        AfxMessageBox(error);
    }
}

// The root prefix is handed down unchanged, so entry names stay relative to the top folder at any
// depth: with the prefix "C:/out/", the file "C:/out/content/a.htm" becomes "content/a.htm". An
// empty folder gets no entry.
DWORD AddFolderToZip(ZipHandle* zip, const CString& folder, const CString& rootPrefix) {
    std::vector<CString> files;
    std::vector<CString> folders;
    CFileFind find;
    BOOL more = find.FindFile(folder + u"/*");
    while (more) {
        more = find.FindNextFile();
        if (find.IsDots()) {
            continue;
        }
        (find.IsDirectory() ? folders : files).push_back(find.GetFileName());
    }
    // Closed before the recursion below, so that deep trees do not keep a search open at every
    // level.
    find.Close();
    // Files and folders are sorted together by name, so a folder's contents come between its
    // neighbours and not after all the files. The merged list no longer tells which is which,
    // hence the folder test in the loop.
    std::vector<CString> names = files;
    names.insert(names.end(), folders.begin(), folders.end());
    std::sort(names.begin(), names.end());
    DWORD first = ZIP_OK;
    for (const CString& name : names) {
        const CString path = folder + u"/" + name;
        DWORD r = ZIP_OK;
        if (IsExistingFolder(path)) {
            r = AddFolderToZip(zip, path, rootPrefix);
        } else {
            CString entry =
                path.Left(rootPrefix.GetLength()) == rootPrefix ? path.Mid(rootPrefix.GetLength()) : path;
            r = ZipAddFile(zip, entry.c_str(), path.c_str(), 0, ZIP_KIND_FILENAME);
        }
        // Later entries are still tried after a failure, but the first code is kept as the one
        // closest to the cause.
        if (first == ZIP_OK && r != ZIP_OK) {
            first = r;
        }
    }
    return first;
}

// An unknown code keeps the general wording set here; its number still appears in hexadecimal.
CString ZipErrorText(DWORD code) {
    const char16_t* what = u"the archive could not be written";
    switch (code) {
    case ZIP_ERR_FILE:
        what = u"a file could not be created or opened";
        break;
    case ZIP_ERR_READ:
        what = u"a file could not be read";
        break;
    case ZIP_ERR_WRITE:
        what = u"the archive could not be written";
        break;
    case ZIP_ERR_LIMITS:
        what = u"the package is too large for the ZIP format";
        break;
    case ZIP_ERR_MEMORY:
        what = u"not enough memory";
        break;
    case ZIP_ERR_FAILED:
        what = u"an entry failed and the archive is damaged";
        break;
    default:
        break;
    }
    return CString::Formatted(u"ZIP error 0x%X: %s", static_cast<unsigned>(code), CString(what));
}

BOOL ZipFolder(const CString& folder, const CString& archivePath, CString& error) {
    // An earlier archive that cannot be deleted ends the call before a new one is begun.
    if (IsExistingFile(archivePath) && !DeleteFile(archivePath)) {
        error = u"The earlier package could not be deleted: " + archivePath;
        return FALSE;
    }
    DWORD result = ZIP_OK;
    ZipHandle* zip = CreateZipArchive(archivePath.c_str(), 0, ZIP_KIND_FILENAME, &result);
    if (zip == nullptr) {
        error = ZipErrorText(result) + u" (" + archivePath + u")";
        return FALSE;
    }
    // The slash belongs to the prefix; without it every entry name would start with "/".
    const DWORD added = AddFolderToZip(zip, folder, folder + u"/");
    // The archive is closed even when adding failed, because the handle must be given back in
    // either case. The code from adding comes first, as closing may fail only as a consequence.
    const DWORD closed = CloseZipArchive(zip);
    const DWORD first = added != ZIP_OK ? added : closed;
    if (first != ZIP_OK) {
        error = ZipErrorText(first) + u" (" + archivePath + u")";
        return FALSE;
    }
    return TRUE;
}

BOOL IsSingleFolderName(const CString& name) {
    // ExportVorlaniLesson may delete the folder of this name, so the name must not lead elsewhere:
    // "." would mean the parent folder itself, and a separator a place further away.
    return !name.IsEmpty() && name != u"." && name != u".." && name.FindOneOf(u"/\\") < 0 &&
           name.Find(u'\0') < 0;
}

BOOL ExportVorlaniLesson(const CString& lmsOutputFolder, const CString& webOutputFolder,
                         const CString& lessonName) {
    if (lessonName.IsEmpty()) {
        AfxMessageBox(
            u"Cannot publish.\nPlease first enter a Vorlani folder name on the management setting tab");
        return FALSE;
    }
    if (!IsSingleFolderName(lessonName)) {
        AfxMessageBox(
            u"Cannot publish.\nThe Vorlani lesson folder name must be a single folder name, without \"/\" or \"\\\".");
        return FALSE;
    }
    // The trailing separator goes first so that PathFolder gives the parent: "C:/pub/lms/" and the
    // name "intro" lead to "C:/pub/intro".
    const CString lesson = PathFolder(PathWithoutSeparator(lmsOutputFolder)) + u"/" + lessonName;
    // An absent folder or one without files needs no question. Otherwise the old folder is removed
    // completely before the copy, so no file of an earlier export mixes with the new ones.
    if (CountFilesInFolder(lesson, TRUE) > 0) {
        const int answer =
            AfxMessageBox(u"A folder with the same name as the nominated lesson folder name already exists.\n"
                          u"If you continue its contents will be deleted. Do you want to continue?",
                          MB_YESNO);
        if (answer != IDYES) {
            return FALSE;
        }
        RemoveFolderByBatch(lesson);
    }
    if (!CreateFolderPath(lesson)) {
        AfxMessageBox(u"ERROR: Failed to create lesson folder for Vorlani.");
        return FALSE;
    }
    CopyFolderByXcopy(webOutputFolder + u"/content", lesson);
    AfxMessageBox(CString::Formatted(u"Publish has completed successfully to:\n\n%s", lesson),
                  MB_OK | MB_ICONINFORMATION);
    return TRUE;
}
} // namespace kv::targets
