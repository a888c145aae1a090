// Screens from slide pictures: the folder's PNG files, numbered from the sixth character of their
// names, renamed after the deck and taken in slide order, one fitted picture per screen.
#include "import/PPT2KVDirect.h"
#include "import/PPT2KVPage.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/BuilderSupport.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/base/files/FileOps.h"
#include "shell/FileNames.h"
#include "shell/ImageFiles.h"
#include "shell/PathHelpers.h"

#include <algorithm>
#include <climits>
#include <filesystem>

// Turns a folder of slide pictures into screens in two steps. CollectSlideImages renames the files
// and records them by slide number in m_slideImages, and BuildScreensFromSlideImages then walks
// that record. Only bare file names are kept, so the second step needs the same folder as the
// first.
void CPPT2KVPage::CollectSlideImages(const CString& deckPath, const CString& folder) {
    m_slideImages.clear();
    CString base;
    kv::GetFileNameFromPath(deckPath, base, FALSE);
    kv::StripSpecialChars(base);
    // With the error code, a folder that cannot be opened gives no names instead of throwing.
    std::error_code ec;
    // Names are gathered before any renaming, since a file renamed during the walk could turn up
    // again and be prefixed twice.
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::u8path(folder.ToUtf8()), ec)) {
        std::error_code fileError;
        if (!entry.is_regular_file(fileError)) {
            continue;
        }
        const std::string name = entry.path().filename().string();
        if (name.size() < 4 ||
            CString::FromUtf8(name.substr(name.size() - 4)).CompareNoCaseAscii(u".png") != 0) {
            continue;
        }
        names.push_back(name);
    }
    for (const std::string& name : names) {
        const CString old = CString::FromUtf8(name);
        // Read from the old name, before the prefix shifts the digits: "Slide12.png" is read from
        // "12.png" on, and for a deck "Deck" it becomes "Deck_Slide12.png".
        const long number = SlideXmlLeadingInteger(old.Mid(5));
        const CString renamed = CString::Formatted(u"%s_%s", base, old);
        // A picture that cannot take its new name is left out; the others go on.
        if (!MoveFileEx(folder + u"/" + old, folder + u"/" + renamed, MOVEFILE_REPLACE_EXISTING)) {
            continue;
        }
        m_slideImages.emplace(static_cast<int>(std::clamp<long>(number, INT_MIN, INT_MAX)), renamed);
    }
}

void CPPT2KVPage::BuildScreensFromSlideImages(const CString& folder) {
    CString path = folder;
    if (path.IsEmpty() || path.GetAt(path.GetLength() - 1) != u'/') {
        path += u'/';
    }
    for (const auto& [number, name] : m_slideImages) {
        CString title = name;
        if (const int dot = title.ReverseFind(u'.'); dot >= 0) {
            title = title.Left(dot);
        }
        CMetaMPage* screen = NewSlideScreen(title);
        // A screen that cannot be made skips only its own picture, and as the picture is not yet
        // allocated, nothing leaks.
        if (screen == nullptr) {
            continue;
        }
        const CString file = path + name;
        auto* picture = new CComponentImage(kv::builders::Canvas());
        picture->SetImageFile(file);
        // The picture is placed and added before the screen is shown.
        picture->SetPosition(SlidePictureRect(*m_pDoc, kv::GetImageFileSize(file)), TRUE);
        kv::builders::AddToScreen(screen, picture);
        ShowNewScreen(screen);
    }
}
