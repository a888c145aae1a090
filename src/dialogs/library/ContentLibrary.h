// One content library on disk, for a catalogue at F/N.ksvl: the catalogue itself and the folder
// F/N_Library with one folder N_Item<k> per saved screen, holding N_Item<k>.kvl and its media.
// Reads the catalogue, adds screens as items, deletes items and writes the catalogue back.
#pragma once

#include "dialogs/library/LibraryFromXML.h"
#include "platform/base/core/Object.h"

class CKestrovaDoc;
class CMetaMPage;

class ContentLibrary : public CObject {
public:
    explicit ContentLibrary(CKestrovaDoc* document) : m_pDocument(document) {}
    ~ContentLibrary() override = default;

    // Reads the catalogue into a new record. Shows "Unable to read Library catalogue" and holds
    // no record when it cannot be read.
    BOOL ReadCatalogue(const CString& path);
    // Writes the screen as the next item and lists it; writes the catalogue unless deferSaving.
    // FALSE when nothing was added, or when the item or the catalogue could not be written.
    BOOL AddItem(const CString& cataloguePath, const CString& libraryDescription, CMetaMPage* screen,
                 const CString& itemName, const CString& itemDescription, const CString& depth,
                 BOOL deferSaving);
    // Writes the record to the catalogue path; TRUE when there is no record. Shows a message and
    // returns FALSE when the file cannot be written.
    BOOL SaveCatalogue();
    // Takes the item off the list, deletes its own item folder (LibraryItemFolderName) and writes
    // the catalogue. A path of any other form leaves every file in place.
    BOOL DeleteItem(int index);

    LibraryFromXML* GetLibrary() const { return m_pLibrary.get(); }
    const CString& GetCataloguePath() const { return m_strCataloguePath; }
    const CString& GetLibraryDescription() const { return m_strLibraryDescription; }
    // The item file of an item: the catalogue folder joined with its relative path; "" when the
    // path is empty or leads outside the catalogue's folder.
    CString GetItemFilePath(const LibraryItemFromXML& item) const;

private:
    CString m_strCataloguePath;
    CString m_strLibraryDescription;
    CString m_strItemName;
    CString m_strItemDescription;
    CString m_strItemDepth;
    CMetaMPage* m_pScreen = nullptr;
    std::unique_ptr<LibraryFromXML> m_pLibrary;
    CKestrovaDoc* m_pDocument;
};

// The folder and the name without extension of a catalogue path ("." for a bare file name).
void SplitCataloguePath(const CString& cataloguePath, CString& folder, CString& name);
// folder + "/" + relative path with '\' read as a separator; "" for an empty path, an absolute
// one, a ".." step or a control character.
CString ResolveLibraryItemPath(const CString& folder, const CString& relativePath);
// The folder an item owns inside N_Library: D for the relative path N_Library\D\D.kvl ('/' read as
// '\' too), where D is one plain name; "" for any other path.
CString LibraryItemFolderName(const CString& libraryName, const CString& relativePath);
// The default description of a new item: "From: <course> - <date and time>".
CString DefaultLibraryItemDescription(const CString& courseName, long long secondsSince1970);
