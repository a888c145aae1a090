// A save elsewhere of a course unchanged since its file was written: the file and its project
// folder are copied by the kernel instead of the course being stored again, which writes the same
// bytes.
#include "document/CourseFileCopy.h"

#include "document/CourseMedia.h"
#include "document/KestrovaDoc.h"
#include "document/ProjectFolderWalk.h"
#include "document/SaveLeftovers.h"
#include "objects/MediaNames.h"
#include "platform/base/core/Exception.h"
#include "platform/base/files/CopyLedger.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/Path.h"
#include "platform/base/files/TreeCopy.h"
#include "platform/base/system/MessageBox.h"
#include "platform/base/system/SystemError.h"

#include <string.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <future>
#include <mutex>
#include <string>

namespace {
// The path with its folder's links and relative parts resolved (the last name kept as it is);
// "" when the folder does not exist.
std::string RealPathOf(const CString& path) {
    const std::string native = kv::NativePath(path);
    const size_t slash = native.find_last_of('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : native.substr(0, slash));
    char resolved[PATH_MAX];
    if (::realpath(folder.c_str(), resolved) == nullptr) {
        return std::string();
    }
    const std::string base(resolved);
    return (base == "/" ? "" : base) + "/" + (slash == std::string::npos ? native : native.substr(slash + 1));
}

bool IsSameOrInside(const std::string& inner, const std::string& outer) {
    return inner == outer || (inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0 &&
                              inner[outer.size()] == '/');
}
} // namespace

namespace {
// What names the folder in a course file's bytes (see CourseBytesNameFolder): its path, cut before
// its first character outside ASCII, in UTF-16 and in ASCII; none when any path may name it.
struct FolderNames {
    explicit FolderNames(const CString& folder) {
        const CString place = kv::PathWithSeparator(folder);
        for (int i = 0; i < place.GetLength() && place[i] < 0x80; ++i) {
            ascii += static_cast<char>(place[i]);
            utf16 += static_cast<char>(place[i]);
            utf16 += '\0';
        }
    }
    // "/" or a name without a folder: any path may be in it.
    bool AnyPath() const { return ascii.size() < 2; }
    bool In(std::string_view bytes) const {
        return ::memmem(bytes.data(), bytes.size(), utf16.data(), utf16.size()) != nullptr ||
               ::memmem(bytes.data(), bytes.size(), ascii.data(), ascii.size()) != nullptr;
    }
    std::string ascii;
    std::string utf16;
};
} // namespace

namespace kv {
bool CourseBytesNameFolder(std::string_view bytes, const CString& folder) {
    const FolderNames names(folder);
    return names.AnyPath() || names.In(bytes);
}

bool CourseFileNamesFolder(CFile& file, const CString& folder) {
    const FolderNames names(folder);
    if (names.AnyPath()) {
        return true;
    }
    // Each piece starts with the end of the one before, so that no name is cut between two.
    constexpr size_t kPiece = 1 << 20;
    const size_t kept = names.utf16.size() - 1;
    std::string piece(kept + kPiece, '\0');
    size_t held = 0;
    try {
        file.Seek(0, CFile::begin);
        for (;;) {
            const UINT got = file.Read(piece.data() + held, static_cast<UINT>(kPiece));
            if (names.In(std::string_view(piece.data(), held + got))) {
                return true;
            }
            if (got == 0) {
                return false;
            }
            const size_t end = held + got;
            held = std::min(kept, end);
            std::memmove(piece.data(), piece.data() + end - held, held);
        }
    } catch (CException&) {
        return true;
    }
}
} // namespace kv

bool CKestrovaDoc::IsFileOnDiskCurrent() const {
    kv::FileStamp now;
    return !IsModified() && !m_fileOnDisk.path.IsEmpty() && m_fileOnDisk.path == GetPathName() &&
           kv::GetFileStamp(m_fileOnDisk.path, now) && now == m_fileOnDisk.stamp;
}

CKestrovaDoc::CopyOutcome CKestrovaDoc::SaveCourseFileByCopy(const CString& path,
                                                             const kv::SaveLeftovers& leftovers) {
    // The file this session wrote, or else the file the course was opened from, as it was read
    // (a save clears the second, an opening the first).
    const FileOnDisk source = m_fileOnDisk.path.IsEmpty() ? m_fileRead : m_fileOnDisk;
    // A file this session stored, or one read as a store writes it, holds the store's own bytes:
    // only the objects' media paths differ from a store at the new place.
    const bool asStored = source.asStored;
    kv::FileStamp now;
    if (source.path.IsEmpty() || IsModified() || source.path != GetPathName() ||
        !kv::GetFileStamp(source.path, now) || !(now == source.stamp)) {
        return CopyOutcome::NotTried;
    }
    const CString& from = source.path;
    const CString fromProject = kv::ProjectFolderOf(from);
    const CString toProject = kv::ProjectFolderOf(path);
    // The copies are what storing writes only into a folder apart from the project folder read.
    const std::string realFrom = RealPathOf(fromProject);
    const std::string realTo = RealPathOf(toProject);
    if (realFrom.empty() || realTo.empty() || !kv::IsExistingFolder(fromProject) ||
        IsSameOrInside(realFrom, realTo) || IsSameOrInside(realTo, realFrom)) {
        return CopyOutcome::NotTried;
    }
    auto outOfRoom = [&](const CString& file, DWORD error) {
        leftovers.RemoveAdded();
        CString text;
        text.Format(u"The course could not be saved to\n%s\n%s\n%s", path, kv::GetSystemErrorText(error),
                    file);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return CopyOutcome::Failed;
    };
    // A new course file is its owner's only and reaches the disk before it takes its name, as a
    // stored one does; it is copied only as the file this course was written to or read from. It is
    // copied and synced, the longest part of the save, while the project folder is copied, and
    // takes its name only once that copy is whole.
    std::promise<bool> folderCopied;
    kv::AtomicCopy copy;
    copy.newMode = 0600;
    copy.sync = true;
    copy.expected = &source.stamp;
    kv::FileStamp written;
    copy.written = &written;
    copy.beforeNaming = [whole = folderCopied.get_future().share()] { return whole.get(); };
    struct FileCopied {
        bool done;
        DWORD error;
    };
    std::future<FileCopied> fileCopy = std::async(std::launch::async, [&] {
        const bool done = kv::CopyFileAtomic(from, path, copy) != FALSE;
        return FileCopied{done, done ? DWORD{0} : kv::GetLastSystemError()};
    });
    // Answered on every way out, before the copy's future is waited for.
    struct Answer {
        std::promise<bool>& promise;
        bool given = false;
        void Give(bool whole) {
            if (!given) {
                given = true;
                promise.set_value(whole);
            }
        }
        ~Answer() { Give(false); }
    } answer{folderCopied};
    kv::CopyLedger& ledger = kv::GetCopyLedger();
    kv::TreeCopy how;
    std::mutex madeLock;
    kv::ProjectFolderMove::MadeFiles made;
    how.copied = [&](const kv::FileStamp& read, const kv::FileStamp& written) {
        ledger.NoteDuplicate(written, read);
        if (asStored) {
            const std::lock_guard<std::mutex> lock(madeLock);
            made.insert(kv::ProjectFolderMove::KeyOf(written));
        }
    };
    kv::TreeCopyFailure failure;
    const bool folderWhole = kv::CopyTreeInParallel(fromProject, toProject, how, &failure);
    // Storing makes every media folder, those the project folder read lacks too.
    const bool foldersMade = folderWhole && kv::CreateProjectFolders(toProject, false);
    answer.Give(foldersMade);
    if (!foldersMade) {
        fileCopy.wait();
        // A copy that found no room says so; any other failure leaves the save to storing the
        // course, which reports what it cannot read as it always has.
        if (!folderWhole && failure.writing) {
            return outOfRoom(failure.file, failure.error);
        }
        leftovers.RemoveAdded();
        return CopyOutcome::NotTried;
    }
    // The objects take their media from the new project folder, as storing the course there leaves
    // them. After a file that holds the store's bytes, each path moves to the copy made of its file
    // (found while the course file is copied); a course whose move finds a path the copies do not
    // answer for is stored. Otherwise the course is stored there into memory, every copy that store makes
    // found made (the ledger knows the copies above). A store that has anything to tell is made
    // again, over the copies, to tell it; one that writes other bytes than the file copied (a file
    // of an earlier writer) writes them over it, and the save is that store.
    kv::ProjectFolderMove move(fromProject, toProject, made);
    const bool movable = asStored && kv::HandCourseMedia(*this, move);
    const FileCopied copied = fileCopy.get();
    if (!copied.done) {
        if (kv::IsNoRoomError(copied.error)) {
            return outOfRoom(path, copied.error);
        }
        leftovers.RemoveAdded();
        return CopyOutcome::NotTried;
    }
    m_fileOnDisk = FileOnDisk{};
    m_fileRead = FileOnDisk{};
    if (movable) {
        kv::MoveCourseMedia(*this, move);
        m_fileOnDisk = FileOnDisk{path, written};
        return CopyOutcome::Copied;
    }
    // What that store tells or throws is told, or given up with what was added, by the store
    // made again.
    const std::string* stored = StoreIntoMemoryQuietly(path);
    if (stored == nullptr) {
        return CopyOutcome::StoreOverCopies;
    }
    if (!kv::FileHoldsBytes(path, *stored, &now) || !(now == written)) {
        if (!kv::WriteFileAtomic(path, *stored, 0600, true, &written)) {
            return CopyOutcome::StoreOverCopies;
        }
        if (kv::CourseBytesNameFolder(*stored, kv::PathFolder(path))) {
            return CopyOutcome::Copied;
        }
    }
    m_fileOnDisk = FileOnDisk{path, written};
    return CopyOutcome::Copied;
}
