// The course file: its top-level layout, opening (into a staging document, so that a failed load
// leaves the open course as it was) and saving (through a temporary file renamed over the old one).
#include "document/CourseFileCopy.h"
#include "document/CourseFileError.h"
#include "document/CourseMedia.h"
#include "document/CourseProfile.h"
#include "document/DocumentViews.h"
#include "document/FieldStream.h"
#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "document/PasswordVault.h"
#include "document/ProjectFolderWalk.h"
#include "document/SaveDebris.h"
#include "document/SaveLeftovers.h"
#include "document/SaveNames.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "objects/ComponentTypes.h"
#include "objects/CourseContext.h"
#include "objects/FailedCopies.h"
#include "objects/MediaNames.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/files/ReadOnlyFile.h"
#include "platform/base/settings/DataProtection.h"
#include "platform/base/system/MessageBox.h"
#include "platform/base/system/SystemError.h"
#include "shell/CoursePage.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace kv {
[[noreturn]] void ThrowPasswordProtectionError(int field) {
    throw CourseFileError(CourseFileError::PasswordNotProtected, field, CString());
}

[[noreturn]] void ThrowCourseFileError(CourseFileError::Reason reason, int value, const CString& fileName) {
    throw CourseFileError(reason, value, fileName);
}
} // namespace kv

namespace {
const char16_t* const kPopupsMarker = u"<popups>";
const char16_t* const kGlossaryMarker = u"<glossary>";
const char16_t* const kBackgroundMarker = u"<background>";

// Versions that some writer produced: 1000001 to 1000009 and 10000010 to the current one.
bool IsKnownVersion(int version) {
    return (version >= 1000001 && version <= 1000009) ||
           (version >= 10000010 && version <= kv::kCourseFileVersion);
}

// A later writer's version is "100000" followed by its revision number, like every version since
// 10000010; any other first value past the current version is not a course file's.
bool LooksLikeLaterVersion(unsigned int first) {
    const std::string digits = std::to_string(first);
    return digits.size() > 6 && digits.compare(0, 6, "100000") == 0;
}

CString OpenFailureText(const CString& path, const CArchiveException* e) {
    CString text;
    const auto* course = dynamic_cast<const kv::CourseFileError*>(e);
    if (course != nullptr && course->GetReason() == kv::CourseFileError::NewerVersion) {
        text.Format(u"The course file\n%s\nwas saved by a newer version of the program and cannot be opened.",
                    path);
    } else if (course != nullptr && course->GetReason() == kv::CourseFileError::NotCourseFile) {
        text.Format(u"The file\n%s\nis not a course file and cannot be opened.", path);
    } else if (course != nullptr && course->GetReason() == kv::CourseFileError::UnknownObject) {
        text.Format(
            u"The course file\n%s\nis damaged and cannot be opened: it holds an object of an unknown kind "
            u"(type code %d).",
            path, course->GetValue());
    } else if (course != nullptr && course->GetReason() == kv::CourseFileError::UnsupportedObject) {
        text.Format(
            u"The course file\n%s\ncannot be opened: it holds an object of a kind that this version cannot "
            u"read (type code %d).",
            path, course->GetValue());
    } else {
        text.Format(u"The course file\n%s\nis damaged and cannot be opened.", path);
    }
    return text;
}
} // namespace

namespace {
// Objects that look up screens while they are stored or loaded find those of this course.
class CourseInUse {
public:
    explicit CourseInUse(kv::CourseContext* course) : m_previous(kv::SetCourseContext(course)) {}
    ~CourseInUse() { kv::SetCourseContext(m_previous); }
    CourseInUse(const CourseInUse&) = delete;
    CourseInUse& operator=(const CourseInUse&) = delete;

private:
    kv::CourseContext* m_previous;
};
} // namespace

void CKestrovaDoc::Serialize(CArchive& ar) {
    CourseInUse inUse(this);
    if (ar.IsStoring()) {
        StoreCourse(ar);
    } else {
        LoadCourse(ar);
    }
}

void CKestrovaDoc::StoreCourse(CArchive& ar) {
    const CString projectFolder = kv::ProjectFolderOf(ar.GetFilePath());
    // A course whose media folders cannot be made is not saved: its copies would be lost.
    if (!kv::CreateProjectFolders(projectFolder)) {
        AfxThrowArchiveException(CArchiveException::genericException, ar.GetFilePath());
    }
    TopicPictureCounter = 0;
    FileVersion = kv::kCourseFileVersion;

    ar << kv::kCourseFileVersion << NextScreenId << NextTextboxNumber << ImportAllowed << SpellLanguage;
    kv::FieldStream f(ar, kv::kCourseFileVersion, false);
    SerializeSettings(f, projectFolder);

    ar << static_cast<unsigned int>(DatabaseBranches.size());
    for (const CString& branch : DatabaseBranches) {
        ar << branch;
    }
    ar << static_cast<unsigned int>(Screens.GetCount());
    SaveScreenList(Screens, ar);
    ar << CString(kPopupsMarker) << static_cast<unsigned int>(PopupScreens.GetCount());
    SaveScreenList(PopupScreens, ar);
    ar << CString(kGlossaryMarker) << static_cast<unsigned int>(GlossaryScreens.GetCount());
    SaveScreenList(GlossaryScreens, ar);
    ar << CString(kBackgroundMarker);
    CScreenList background;
    CMetaMPage fallback(0, u"Background", CString(), CString(), 0, u"B1", kv::pt_background, -1);
    background.AddTail(BackgroundScreen != nullptr ? BackgroundScreen : &fallback);
    SaveScreenList(background, ar);
    StoreLaterFields(ar);

    if (ProfileEntries) {
        kv::WriteCourseProfile(*this, kv::PathJoin(projectFolder, u"kv_profile.xml"));
    }
}

void CKestrovaDoc::LoadCourse(CArchive& ar) {
    const CString path = ar.GetFilePath();
    DeleteContents();
    ResetStoredMembers();
    HasScreens = TRUE;
    TopicPictureCounter = 0;
    m_missingRtfs.clear();
    m_droppedMediaScreens.clear();
    m_bBuildBackground = false;

    // The version is unsigned: a first value of 0x80000000 or more is a (newer) version, not a
    // negative screen id.
    unsigned int first = 0;
    ar >> first;
    if (first <= static_cast<unsigned int>(kv::kUnversionedFile)) {
        FileVersion = kv::kUnversionedFile;
        NextScreenId = static_cast<int>(first);
    } else {
        if (first > static_cast<unsigned int>(kv::kCourseFileVersion)) {
            kv::ThrowCourseFileError(LooksLikeLaterVersion(first) ? kv::CourseFileError::NewerVersion
                                                                  : kv::CourseFileError::NotCourseFile,
                                     static_cast<int>(first), path);
        }
        if (!IsKnownVersion(static_cast<int>(first))) {
            kv::ThrowCourseFileError(kv::CourseFileError::Damaged, static_cast<int>(first), path);
        }
        FileVersion = static_cast<int>(first);
        ar >> NextScreenId;
    }
    ar >> NextTextboxNumber >> ImportAllowed;
    if (FileVersion >= 1000007) {
        ar >> SpellLanguage;
    }
    kv::FieldStream f(ar, FileVersion, LoadRetry != FALSE);
    const CString projectFolder = kv::ProjectFolderOf(path);
    SerializeSettings(f, projectFolder);

    if (FileVersion >= 10000084) {
        const unsigned int count = f.ReadBoundedCount(1);
        for (unsigned int i = 0; i < count; ++i) {
            CString branch;
            ar >> branch;
            DatabaseBranches.push_back(branch);
        }
    }
    unsigned int count = f.ReadBoundedCount(4);
    LoadScreens(Screens, ar, static_cast<int>(count), kv::ScreenRun::Main);
    LoadRetry = FALSE;
    if (FileVersion >= 10000025) {
        CString marker;
        ar >> marker;
        count = f.ReadBoundedCount(4);
        LoadScreens(PopupScreens, ar, static_cast<int>(count), kv::ScreenRun::Popups);
    }
    if (FileVersion >= 10000038) {
        CString marker;
        ar >> marker;
        count = f.ReadBoundedCount(4);
        LoadScreens(GlossaryScreens, ar, static_cast<int>(count), kv::ScreenRun::Glossary);
    }
    if (FileVersion >= 10000062) {
        CString marker;
        ar >> marker;
        CScreenList background;
        LoadScreens(background, ar, 1, kv::ScreenRun::Background);
        delete BackgroundScreen;
        BackgroundScreen = background.RemoveHead();
    }
    const bool laterFieldsAsStored = LoadLaterFields(ar);
    m_readAsStored =
        FileVersion == kv::kCourseFileVersion && laterFieldsAsStored && ar.OtherStringFormsRead() == 0;
    ResolveScreenLinks();
}

// Settings added after the last version of the layout follow the background record, so that a
// reader of that version, which stops there, still opens the file: a u32 count, then that many
// u32 values in the order below. A reader takes those it knows and skips the others; a file
// that ends at the background record has none.
namespace {
constexpr unsigned int kLaterFieldsStored = 1;
} // namespace

void CKestrovaDoc::StoreLaterFields(CArchive& ar) {
    ar << kLaterFieldsStored << AutoProgressAfterFeedback;
}

bool CKestrovaDoc::LoadLaterFields(CArchive& ar) {
    unsigned char head[4] = {};
    const UINT got = ar.Read(head, 4);
    if (got == 0) {
        return false;
    }
    if (got != 4) {
        kv::ThrowCourseFileError(kv::CourseFileError::Damaged, static_cast<int>(got), ar.GetFilePath());
    }
    std::uint32_t count = 0;
    std::memcpy(&count, head, 4);
    constexpr std::uint32_t kMostLaterFields = 4096;
    if (count > kMostLaterFields) {
        kv::ThrowCourseFileError(kv::CourseFileError::Damaged, static_cast<int>(count), ar.GetFilePath());
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        int value = 0;
        ar >> value;
        if (i == 0) {
            AutoProgressAfterFeedback = value != 0 ? TRUE : FALSE;
        }
    }
    char after = 0;
    return count == kLaterFieldsStored && ar.Read(&after, 1) == 0;
}

void CKestrovaDoc::ResolveScreenLinks() {
    const auto resolve = [this](CMetaMPage* screen) {
        for (CComponentBase* c : screen->ComponentsOfType(kv::kLink)) {
            auto* link = dynamic_cast<kv::ScreenLinkRole*>(c);
            if (link != nullptr && !link->GetTargetName().IsEmpty()) {
                link->SetTargetScreen(FindScreenByOutlineKey(link->GetTargetName()));
            }
        }
    };
    for (const CScreenList* list : {&Screens, &PopupScreens, &GlossaryScreens}) {
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
            resolve(list->GetNext(pos));
        }
    }
    if (BackgroundScreen != nullptr) {
        resolve(BackgroundScreen);
    }
}

BOOL CKestrovaDoc::OpenCourseFile(const CString& path) {
    const int dot = path.ReverseFind(u'.');
    const int slash = path.ReverseFind(u'/');
    const CString extension = dot > slash ? path.Mid(dot + 1) : CString();
    if (extension.CompareNoCase(u"ksv") != 0) {
        CString text;
        text.Format(u"%s\nis not a course file.", path);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }

    kv::RemoveSaveDebris(path);
    // The largest course file read: far beyond any course, short of exhausting memory.
    constexpr std::uint64_t kCourseFileReadLimit = std::uint64_t{1} << 30;
    // Read through a buffer rather than whole: a large course's bytes would be as many new pages.
    kv::ReadOnlyFile file;
    kv::FileStamp before;
    const bool stamped = kv::GetFileStamp(path, before) != FALSE;
    if (!file.OpenToRead(path) || file.GetLength() > kCourseFileReadLimit) {
        CString text;
        text.Format(u"The course file\n%s\ncannot be opened.", path);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (!OpenCourseFrom(file, path)) {
        return FALSE;
    }
    m_fileKnown = stamped ? FileOnDisk{path, before} : FileOnDisk{};
    // A file that did not change while it was read, and a course that loading left unchanged, may
    // be what storing the course writes (a save elsewhere asks). It is, but for the places of its
    // media, when it was read as a store writes it and names no place beside itself (as a store
    // made, see SaveCourseFile).
    kv::FileStamp after;
    if (stamped && !IsModified() && kv::GetFileStamp(path, after) && after == before) {
        const bool asStored = m_readAsStored && !kv::CourseFileNamesFolder(file, kv::PathFolder(path));
        m_fileRead = FileOnDisk{path, before, asStored};
    }
    return TRUE;
}

BOOL CKestrovaDoc::OpenCourseBytes(std::string bytes, const CString& path) {
    CMemFile file(std::move(bytes));
    file.SetFilePath(path);
    return OpenCourseFrom(file, path);
}

BOOL CKestrovaDoc::OpenCourseFrom(CFile& file, const CString& path) {
    const int pageWidth = kv::GetCoursePageWidth();
    const int pageHeight = kv::GetCoursePageHeight();
    auto attempt = [&](BOOL retry, std::unique_ptr<CKestrovaDoc>& out) -> bool {
        auto staged = std::unique_ptr<CKestrovaDoc>(new CKestrovaDoc(Staging{}));
        static_cast<CourseSettings&>(*staged) = static_cast<const CourseSettings&>(*this);
        staged->LoadRetry = retry;
        file.Seek(0, CFile::begin);
        CArchive ar(&file, CArchive::load, kCourseReadBuffer);
        staged->Serialize(ar);
        out = std::move(staged);
        return true;
    };

    std::unique_ptr<CKestrovaDoc> loaded;
    CString failure;
    try {
        attempt(FALSE, loaded);
    } catch (CArchiveException& first) {
        failure = OpenFailureText(path, &first);
        // One more attempt for files without a version, which were written in two field layouts.
        std::uint32_t firstValue = 0;
        unsigned char head[4] = {};
        try {
            file.Seek(0, CFile::begin);
            if (file.Read(head, 4) == 4) {
                std::memcpy(&firstValue, head, 4);
            } else {
                firstValue = ~std::uint32_t{0};
            }
        } catch (CException&) {
            firstValue = ~std::uint32_t{0};
        }
        if (firstValue <= static_cast<std::uint32_t>(kv::kUnversionedFile)) {
            try {
                attempt(TRUE, loaded);
                failure.Empty();
            } catch (CArchiveException& second) {
                failure = OpenFailureText(path, &second);
            } catch (CException&) {
            }
        }
    } catch (CException&) {
        failure = OpenFailureText(path, nullptr);
    }
    if (!failure.IsEmpty() || !loaded) {
        kv::SetCoursePageSize(pageWidth, pageHeight);
        AfxMessageBox(failure, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }

    // The Edit view lets go of the screens of the course it showed before they are replaced.
    // The course shown stays whole in the staging document until the new one is in place, and
    // comes back when anything after the exchange fails.
    const CString previousPath = GetPathName();
    const BOOL previousModified = IsModified();
    kv::DocumentViews& views = kv::GetDocumentViews();
    if (views.HasEditView()) {
        views.ClearCanvasSelection();
        views.SetCanvasPageSize(kv::GetCoursePageWidth(), kv::GetCoursePageHeight());
        views.SetCurrentScreen(nullptr);
    }
    ExchangeCourse(*loaded);
    loaded->LoadRetry = FALSE;
    try {
        SetPathName(path);
        // Only what loading itself changed is a change to save: a background screen built for a
        // file without one, old media objects left out.
        const bool changedByLoading = m_bBuildBackground || !m_droppedMediaScreens.empty();
        AfterCourseLoaded(path);
        SetModifiedFlag(changedByLoading ? TRUE : FALSE);
    } catch (...) {
        ExchangeCourse(*loaded);
        SetPathName(previousPath);
        SetModifiedFlag(previousModified);
        kv::SetCoursePageSize(pageWidth, pageHeight);
        try {
            if (views.HasEditView()) {
                views.SetCanvasPageSize(pageWidth, pageHeight);
            }
            views.UpdateAllViews();
        } catch (...) {
            // The course is back; its windows show it at their next paint.
        }
        throw;
    }
    loaded.reset();
    return TRUE;
}

void CKestrovaDoc::ExchangeCourse(CKestrovaDoc& other) noexcept {
    std::swap(static_cast<CourseSettings&>(*this), static_cast<CourseSettings&>(other));
    std::swap(FileVersion, other.FileVersion);
    std::swap(HasScreens, other.HasScreens);
    std::swap(LoadRetry, other.LoadRetry);
    Screens.Swap(other.Screens);
    PopupScreens.Swap(other.PopupScreens);
    GlossaryScreens.Swap(other.GlossaryScreens);
    ImportTopics.Swap(other.ImportTopics);
    std::swap(BackgroundScreen, other.BackgroundScreen);
    std::swap(AssessmentFolderScreen, other.AssessmentFolderScreen);
    std::swap(PopupsFolderScreen, other.PopupsFolderScreen);
    std::swap(GlossaryFolderScreen, other.GlossaryFolderScreen);
    std::swap(FinalPerformanceFolderScreen, other.FinalPerformanceFolderScreen);
    std::swap(m_passwords, other.m_passwords);
    std::swap(m_bBuildBackground, other.m_bBuildBackground);
    std::swap(m_readAsStored, other.m_readAsStored);
    m_missingRtfs.swap(other.m_missingRtfs);
    m_droppedMediaScreens.swap(other.m_droppedMediaScreens);
    std::swap(m_fileOnDisk, other.m_fileOnDisk);
    std::swap(m_fileRead, other.m_fileRead);
    std::swap(m_fileKnown, other.m_fileKnown);
}

void CKestrovaDoc::AfterCourseLoaded(const CString& path) {
    kv::DocumentViews& views = kv::GetDocumentViews();
    views.RefreshThemes(FALSE);
    if (m_bBuildBackground) {
        views.BuildBackgroundScreen();
        m_bBuildBackground = false;
    }
    const CString profile =
        kv::ResolveExistingPath(kv::PathJoin(kv::ProjectFolderOf(path), u"kv_profile.xml"));
    if (kv::IsExistingFile(profile)) {
        views.LoadProfile(*this, profile);
    }
    const std::vector<kv::PasswordField> toEnter = m_passwords->FieldsToEnterAgain();
    if (!toEnter.empty()) {
        CString names;
        for (kv::PasswordField field : toEnter) {
            names += u"\n" + kv::DescribePasswordField(field);
        }
        CString text;
        text.Format(
            u"The course file\n%s\nwas saved on another machine or by another user. These passwords cannot be "
            u"read here and must be entered again on this machine:%s\nUntil then they are saved as they were "
            u"stored.",
            path, names);
        AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
    }
    if (!m_missingRtfs.empty()) {
        CString names;
        for (const CString& name : m_missingRtfs) {
            names += u"\n" + name;
        }
        CString text;
        text.Format(
            u"The text of %d text box(es) was not found in the Rtfs folder of the course and has been left "
            u"empty:%s",
            static_cast<int>(m_missingRtfs.size()), names);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        m_missingRtfs.clear();
    }
    if (!m_droppedMediaScreens.empty()) {
        CString names;
        for (const auto& [screen, name] : m_droppedMediaScreens) {
            names += u"\n" + name;
        }
        CString text;
        text.Format(u"The course holds old media objects (type code 17) that this version cannot show; they "
                    u"were left out, and saving the course removes them. Screens:%s",
                    names);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        m_droppedMediaScreens.clear();
    }
    views.UpdateAllViews();
}

const std::string& CKestrovaDoc::StoreIntoMemory(const CString& path) {
    thread_local CMemFile file;
    file.SetLength(0);
    file.SeekToBegin();
    file.SetFilePath(path);
    kv::FileStatus previous;
    if (kv::GetFileStatus(path, previous) && previous.size > 0) {
        file.Reserve(static_cast<size_t>(previous.size + previous.size / 8 + 65536));
    }
    CArchive ar(&file, CArchive::store);
    Serialize(ar);
    ar.Close();
    return file.Bytes();
}

const std::string* CKestrovaDoc::StoreIntoMemoryQuietly(const CString& path) {
    kv::MessageBoxRecorder quiet;
    const std::string* bytes = nullptr;
    try {
        bytes = &StoreIntoMemory(path);
    } catch (...) {
        return nullptr;
    }
    return quiet.Requests().empty() ? bytes : nullptr;
}

bool CKestrovaDoc::IsKnownFileOnDisk(const CString& path) const {
    if (m_fileKnown.path.IsEmpty() || m_fileKnown.path != path) {
        return true;
    }
    // A save replaces the file (another inode, as this program's saves do) or rewrites it to
    // another size; a link made to it or its time set, as backups and copies do, is no save.
    kv::FileStamp now;
    if (!kv::GetFileStamp(path, now)) {
        return true;
    }
    const kv::FileStamp& known = m_fileKnown.stamp;
    return now.device == known.device && now.inode == known.inode && now.size == known.size;
}

bool CKestrovaDoc::ReturnObjectsToCourse(const CString& course, const CString& storedAt) {
    const CString own = kv::ProjectFolderOf(course);
    const CString other = kv::ProjectFolderOf(storedAt);
    std::error_code ec;
    if (course.IsEmpty() || own == other || std::filesystem::equivalent(own.ToUtf8(), other.ToUtf8(), ec)) {
        return false;
    }
    return StoreIntoMemoryQuietly(course) != nullptr;
}

BOOL CKestrovaDoc::SaveCourseFile(const CString& path) {
    // A name the file system refuses or a read-only place stops the save before anything is made.
    CString refusal = kv::DescribeTooLongSaveName(path);
    if (refusal.IsEmpty()) {
        refusal = kv::DescribeReadOnlySaveTarget(path);
    }
    if (!refusal.IsEmpty()) {
        CString text;
        text.Format(u"The course could not be saved to\n%s\n%s", path, refusal);
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    kv::RemoveSaveDebris(path);
    kv::FindMediaOfMovedFolder(*this, path);
    // Whatever the save adds goes again if it fails: a course file copied where there was none, and
    // what it added under the project folder once the objects show none of it. A project folder
    // made new is marked while the save runs, so that one cut short is known for debris later.
    const kv::SaveLeftovers added(kv::ProjectFolderOf(path));
    const kv::UnfinishedSave unfinished(path);
    const bool fileExisted = kv::IsExistingFile(path);
    bool overCopies = false;
    switch (SaveCourseFileByCopy(path, added)) {
    case CopyOutcome::Copied:
        SetPathName(path);
        SetModifiedFlag(FALSE);
        if (!kv::GetFileStamp(path, m_fileKnown.stamp)) {
            m_fileKnown = FileOnDisk{};
        } else {
            m_fileKnown.path = path;
        }
        return TRUE;
    case CopyOutcome::Failed:
        return FALSE;
    case CopyOutcome::StoreOverCopies:
        overCopies = true;
        break;
    case CopyOutcome::NotTried:
        break;
    }
    const CString previous = GetPathName();
    const auto removeAdded = [&] {
        if (ReturnObjectsToCourse(previous, path)) {
            added.RemoveAdded();
        }
        if (overCopies && !fileExisted) {
            ::DeleteFile(path);
        }
    };
    // A store moves the objects' media into the new place as it goes: a store that fails may
    // leave the course as neither file holds it.
    m_fileOnDisk = FileOnDisk{};
    m_fileRead = FileOnDisk{};
    // The course is written into one buffer the size of its last save, with room to grow. Media
    // that cannot be copied do not stop the save: they are named once it is written.
    const std::string* bytes = nullptr;
    std::vector<CString> notCopied;
    try {
        kv::FailedCopies failed;
        bytes = &StoreIntoMemory(path);
        notCopied = failed.Files();
    } catch (kv::CourseFileError& e) {
        CString text;
        if (e.GetReason() == kv::CourseFileError::PasswordNotProtected) {
            text.Format(
                u"The course was not saved to\n%s\n%s cannot be protected on this machine: the key file\n%s\n"
                u"cannot be made. The course and its passwords are kept as they are; the file is unchanged.",
                path, kv::DescribePasswordField(static_cast<kv::PasswordField>(e.GetValue())),
                kv::GetDataProtectionKeyPath());
        } else {
            text.Format(u"The course could not be saved to\n%s", path);
        }
        removeAdded();
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    } catch (CException&) {
        CString text;
        text.Format(u"The course could not be saved to\n%s", path);
        removeAdded();
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    } catch (...) {
        removeAdded();
        throw;
    }
    // A new course file is its owner's only (it can hold passwords); it reaches the disk before it
    // takes the old file's name.
    kv::FileStamp written;
    if (!kv::WriteFileAtomic(path, *bytes, 0600, true, &written)) {
        CString text;
        text.Format(u"The course could not be saved to\n%s\n%s", path,
                    kv::GetSystemErrorText(kv::GetLastSystemError()));
        removeAdded();
        AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // A file that names its own place (a full path into its project folder) says something else
    // elsewhere: it is not copied.
    m_fileOnDisk =
        kv::CourseBytesNameFolder(*bytes, kv::PathFolder(path)) ? FileOnDisk{} : FileOnDisk{path, written};
    SetPathName(path);
    SetModifiedFlag(FALSE);
    m_fileKnown = FileOnDisk{path, written};
    if (!notCopied.empty()) {
        CString names;
        for (const CString& name : notCopied) {
            names += u"\n" + name;
        }
        AfxMessageBox(
            CString::Formatted(u"The course was saved to\n%s\nbut %d file(s) could not be copied into "
                               u"its project folder and are missing from it:%s",
                               path, static_cast<int>(notCopied.size()), names),
            MB_OK | MB_ICONEXCLAMATION);
    }
    return TRUE;
}
