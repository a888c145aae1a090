// Library items (.kvl): one screen in the course file's screen format behind the writer's file
// version, with the item's media folders in the item's own folder (the file's path without its
// extension).
#include "document/CourseFileError.h"
#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "document/Topic.h"
#include "objects/MediaNames.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/ReadOnlyFile.h"
#include "platform/base/system/MessageBox.h"

#include <memory>

namespace {
constexpr int kLibraryItemVersion = 10000086;
const char16_t* const kInsertFailure =
    u"Unable to insert library item.\n\nCheck that the library folder is present.";
} // namespace

BOOL CKestrovaDoc::SaveScreenAsLibraryItem(const CString& path, CMetaMPage* screen) {
    if (screen == nullptr) {
        return FALSE;
    }
    const int slash = path.ReverseFind(u'/');
    kv::CreateDirectoryPath(slash <= 0 ? CString(u".") : path.Left(slash));
    CMemFile file;
    file.SetFilePath(path);
    try {
        // The objects copy their media into the item's own folder (the file's path without its
        // extension, as a course's project folder), making only the folders they fill.
        CArchive ar(&file, CArchive::store);
        ar << kLibraryItemVersion << screen->Id << screen->Name << screen->BannerName
           << screen->SourceDocument << screen->AssessableQuestions << screen->OutlineKey << screen->Type
           << screen->MainMenu;
        SaveComponents(*screen, ar, TRUE);
        ar.Close();
    } catch (CException&) {
        return FALSE;
    }
    return kv::WriteFileAtomic(path, file.Bytes());
}

CMetaMPage* CKestrovaDoc::InsertLibraryItem(const CString& path, CMetaMPage* after) {
    std::string bytes;
    kv::ReadOnlyFile item;
    if (!item.OpenToRead(path, kv::kDefaultFileReadLimit) || !item.ReadRest(bytes)) {
        // A file that is no file or too large is named with its reason; else the library may be gone.
        AfxMessageBox(item.WasRefused() ? CString(u"Unable to insert library item.\n\n") +
                                              item.OpenFailureText(path, u"library item")
                                        : CString(kInsertFailure),
                      MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    const int savedVersion = FileVersion;
    const int savedNextId = NextScreenId;
    std::unique_ptr<CMetaMPage> page;
    try {
        CMemFile file(std::move(bytes));
        file.SetFilePath(path);
        CArchive ar(&file, CArchive::load);
        int version = 0;
        int oldId = 0;
        ar >> version >> oldId;
        FileVersion = version;
        CString name;
        CString bannerName;
        CString sourceDocument;
        CString outlineKey;
        int assessable = 0;
        int type = 0;
        ar >> name >> bannerName >> sourceDocument >> assessable >> outlineKey >> type;
        if (type < kv::pt_folder || type > kv::pt_branching_question) {
            kv::ThrowCourseFileError(kv::CourseFileError::Damaged, type, path);
        }
        page = std::make_unique<CMetaMPage>(NextScreenId++, name, bannerName, sourceDocument, assessable,
                                            outlineKey, type, -1);
        ar >> page->MainMenu;
        unsigned int count = 0;
        ar >> count;
        if (count > file.GetLength() / 4) {
            kv::ThrowCourseFileError(kv::CourseFileError::Damaged, type, path);
        }
        LoadLibraryItemComponents(ar, page.get(), count);
    } catch (CException&) {
        FileVersion = savedVersion;
        NextScreenId = savedNextId;
        AfxMessageBox(kInsertFailure, MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    FileVersion = savedVersion;

    if (page->MainMenu == 2) {
        auto* topic = new CTopic;
        topic->TopicNumber.Format(u"%d", static_cast<int>(ImportTopics.GetCount()));
        topic->TopicName = page->Name;
        ImportTopics.AddTail(topic);
    }
    CMetaMPage* screen = page.release();
    const BOOL toPopups = after != nullptr && after->Type == kv::pt_popups_only;
    const BOOL toGlossary = after != nullptr && after->Type == kv::pt_glossary;
    AddScreen(screen, after, toPopups, toGlossary);
    return screen;
}
