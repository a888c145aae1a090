/*
 * Keeps a library's record in memory in step with its catalogue file and item folders. The record
 * is read or created on demand, AddItem writes the screen's file before listing it, and DeleteItem
 * removes the item's folder before taking it off the list. Both end by writing the whole catalogue
 * to the stored path, unless AddItem is told to defer that. Item paths are kept relative to the
 * catalogue, and the free functions check their form before they are turned into places on disk.
 */
#include "dialogs/library/ContentLibrary.h"

#include "dialogs/library/LibraryXMLHandler.h"
#include "document/KestrovaDoc.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/FolderOps.h"
#include "platform/base/system/MessageBox.h"

#include <ctime>
#include <vector>

void SplitCataloguePath(const CString& cataloguePath, CString& folder, CString& name) {
    const int slash = cataloguePath.ReverseFind(u'/');
    folder = slash < 0 ? CString(u".") : (slash == 0 ? CString(u"/") : cataloguePath.Left(slash));
    name = cataloguePath.Mid(slash + 1);
    const int dot = name.ReverseFind(u'.');
    // A dot in first position belongs to the name, so ".ksvl" stays whole instead of leaving an
    // empty name.
    if (dot > 0) {
        name = name.Left(dot);
    }
}

CString ResolveLibraryItemPath(const CString& folder, const CString& relativePath) {
    CString path = relativePath;
    // AddItem stores paths with backslashes. Turning them round first lets the checks below deal
    // with a single separator.
    path.Replace(u'\\', u'/');
    if (path.IsEmpty() || path[0] == u'/') {
        return CString();
    }
    for (int i = 0; i < path.GetLength(); ++i) {
        if (path[i] < 0x20) {
            return CString();
        }
    }
    int start = 0;
    // The last step ends at the path's length rather than at a slash, so a closing ".." is caught
    // too. Whole steps are compared: "a..b/c" passes, "a/../c" does not.
    while (start <= path.GetLength()) {
        int end = path.Find(u'/', start);
        if (end < 0) {
            end = path.GetLength();
        }
        const CString step = path.Mid(start, end - start);
        if (step == u"..") {
            return CString();
        }
        start = end + 1;
    }
    return folder + u"/" + path;
}

CString LibraryItemFolderName(const CString& libraryName, const CString& relativePath) {
    CString path = relativePath;
    path.Replace(u'/', u'\\');
    std::vector<CString> steps;
    int start = 0;
    for (int end = path.Find(u'\\'); end >= 0; end = path.Find(u'\\', start)) {
        steps.push_back(path.Mid(start, end - start));
        start = end + 1;
    }
    steps.push_back(path.Mid(start));
    // For the library Maths, "Maths_Library\Maths_Item3\Maths_Item3.kvl" splits into three steps
    // and yields Maths_Item3. DeleteItem removes a whole folder on the strength of this result, so
    // a path with more or fewer steps yields nothing.
    if (steps.size() != 3 || steps[0] != libraryName + u"_Library") {
        return CString();
    }
    const CString& folder = steps[1];
    if (folder.IsEmpty() || folder == u"." || folder == u"..") {
        return CString();
    }
    for (int i = 0; i < folder.GetLength(); ++i) {
        if (folder[i] < 0x20) {
            return CString();
        }
    }
    // The file must bear its folder's name; this comparison ignores case, unlike the one of the
    // first step.
    return steps[2].CompareNoCase(folder + u".kvl") == 0 ? folder : CString();
}

CString DefaultLibraryItemDescription(const CString& courseName, long long secondsSince1970) {
    const std::time_t t = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    localtime_r(&t, &local);
    char when[64] = {};
    std::strftime(when, sizeof when, "%d %b %Y %H:%M:%S", &local);
    return CString::Formatted(u"From: %s - %s",
                              courseName.IsEmpty() ? CString(u"Unnamed course") : courseName, CString(when));
}

BOOL ContentLibrary::ReadCatalogue(const CString& path) {
    m_strCataloguePath = path;
    // The old record goes before the read, so a failed read cannot leave another catalogue's items
    // behind under the new path.
    m_pLibrary.reset();
    LibraryXMLHandler handler;
    std::unique_ptr<LibraryFromXML> record;
    if (RunSAXRead(path, handler)) {
        record = handler.TakeResult();
    }
    if (!record) {
        AfxMessageBox(u"Unable to read Library catalogue", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    m_pLibrary = std::move(record);
    m_strLibraryDescription = m_pLibrary->GetDescription();
    return TRUE;
}

BOOL ContentLibrary::AddItem(const CString& cataloguePath, const CString& libraryDescription,
                             CMetaMPage* screen, const CString& itemName, const CString& itemDescription,
                             const CString& depth, BOOL deferSaving) {
    m_strCataloguePath = cataloguePath;
    m_strLibraryDescription = libraryDescription;
    m_pScreen = screen;
    m_strItemName = itemName;
    m_strItemDescription = itemDescription;
    m_strItemDepth = depth;
    CString folder;
    CString name;
    SplitCataloguePath(cataloguePath, folder, name);

    // A record already held is used as it stands and not read again, which keeps items added with
    // deferSaving. A catalogue file that does not exist yet starts an empty library.
    if (!m_pLibrary) {
        if (kv::IsExistingFile(cataloguePath)) {
            if (!ReadCatalogue(cataloguePath)) {
                AfxMessageBox(CString::Formatted(u"Unable to load library: %s", cataloguePath),
                              MB_OK | MB_ICONEXCLAMATION);
                return FALSE;
            }
        } else {
            m_pLibrary = std::make_unique<LibraryFromXML>();
        }
    }
    if (screen == nullptr || m_pDocument == nullptr) {
        return FALSE;
    }

    // The next number whose folder is free: an unlisted folder is never written into.
    const CString libraryFolder = CString::Formatted(u"%s/%s_Library", folder, name);
    // Counting starts after the stored number and skips folders already on disk: with count 3 and
    // an existing N_Item4, the new item gets 5.
    int k = m_pLibrary->GetItemCount() + 1;
    while (GetFileAttributes(CString::Formatted(u"%s/%s_Item%d", libraryFolder, name, k)) !=
           INVALID_FILE_ATTRIBUTES) {
        ++k;
    }
    kv::CreateDirectoryPath(libraryFolder);
    const CString itemFile =
        CString::Formatted(u"%s/%s_Item%d/%s_Item%d.kvl", libraryFolder, name, k, name, k);
    // The item file is written before the record changes, so a failure here leaves the count and
    // the list as they were.
    if (!m_pDocument->SaveScreenAsLibraryItem(itemFile, screen)) {
        AfxMessageBox(CString::Formatted(u"Unable to write library item: %s", itemFile),
                      MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // The count takes the number just used, not the length of the list; the two differ once a
    // folder has been skipped.
    m_pLibrary->SetItemCount(k);
    m_pLibrary->SetDescription(libraryDescription);

    auto item = std::make_unique<LibraryItemFromXML>();
    item->SetScreenTypes(screen->Type, screen->MainMenu);
    if (m_strItemDescription.IsEmpty()) {
        m_strItemDescription = DefaultLibraryItemDescription(m_pDocument->CourseName,
                                                             static_cast<long long>(std::time(nullptr)));
    }
    item->SetDescription(m_strItemDescription);
    item->SetName(itemName);
    item->SetDepth(depth);
    // This is the form LibraryItemFolderName accepts. If it changed here alone, DeleteItem would
    // no longer find the item's folder.
    item->SetPath(CString::Formatted(u"%s_Library\\%s_Item%d\\%s_Item%d.kvl", name, name, k, name, k));
    m_pLibrary->Items().push_back(std::move(item));

    // After a deferred add the item is listed in memory only, until SaveCatalogue runs or a later
    // add or delete writes the catalogue.
    return deferSaving ? TRUE : SaveCatalogue();
}

BOOL ContentLibrary::SaveCatalogue() {
    if (!m_pLibrary) {
        return TRUE;
    }
    if (!m_pLibrary->WriteCatalogue(m_strCataloguePath)) {
        AfxMessageBox(CString::Formatted(u"Unable to write Library catalogue: %s", m_strCataloguePath),
                      MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    return TRUE;
}

CString ContentLibrary::GetItemFilePath(const LibraryItemFromXML& item) const {
    CString folder;
    CString name;
    SplitCataloguePath(m_strCataloguePath, folder, name);
    return ResolveLibraryItemPath(folder, item.GetPath());
}

BOOL ContentLibrary::DeleteItem(int index) {
    LibraryItemFromXML* item = m_pLibrary ? m_pLibrary->GetItem(index) : nullptr;
    if (item == nullptr) {
        return FALSE;
    }
    CString folder;
    CString name;
    SplitCataloguePath(m_strCataloguePath, folder, name);
    // The folder name is taken from the item now, since the erase below removes the item that the
    // pointer refers to.
    const CString itemFolder = LibraryItemFolderName(name, item->GetPath());
    if (!itemFolder.IsEmpty()) {
        // A link, a file or a missing folder in its place is left alone.
        kv::RemoveSubFolderTree(CString::Formatted(u"%s/%s_Library", folder, name), itemFolder);
    }
    m_pLibrary->Items().erase(m_pLibrary->Items().begin() + index);
    return SaveCatalogue();
}
