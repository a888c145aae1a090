/*
 * Loads a profile, tops it up from an extension when its version differs, and normalises texts
 * before they go into an item. LoadProfileFile parses into a local profile, asks
 * IsProfileVersionCurrent whether the extension is wanted and, if so, hands both to
 * MergeProfileExtension. StoreEditedText stands apart and works on a single item.
 */
#include "settings/profile/ProfileLoading.h"

#include "platform/base/files/FileOps.h"
#include "settings/profile/InternationalProfileXMLHandler.h"

namespace kv {
// A prefix test: for program version "2.1" the profile versions "2.1" and "2.1.5" are current, "2"
// is not. An empty program version makes any profile current.
bool IsProfileVersionCurrent(const CString& profileVersion, const CString& programVersion) {
    return profileVersion.GetLength() >= programVersion.GetLength() &&
           profileVersion.Left(programVersion.GetLength()) == programVersion;
}

void MergeProfileExtension(InternationalProfileFromXML& profile, InternationalProfileFromXML& extension) {
    std::vector<std::unique_ptr<InternationalProfileItemFromXML>> added;
    for (const auto& item : extension.Items()) {
        // The lookup runs on the growing profile, so a pair that occurs twice in the extension is
        // added once, from its first item.
        if (profile.FindItem(item->GetBaseVariable(), item->GetVariable()) != nullptr) {
            continue;
        }
        // The extension keeps its own items, so the profile gets deep copies, file entries
        // included, and does not depend on the extension's lifetime.
        auto copy = std::make_unique<InternationalProfileItemFromXML>(
            item->GetBaseVariable(), item->IsMultiline(), item->GetLimit(), item->CannotBeNull());
        copy->SetVariable(item->GetVariable());
        copy->SetDescription(item->GetDescription());
        copy->SetText(item->GetText());
        for (const auto& file : item->Files()) {
            copy->AddFile(std::make_unique<InternationalItemFileFromXML>(*file));
        }
        profile.AddItem(std::move(copy));
    }
    // Set even when no item was added.
    profile.SetVersion(extension.GetVersion());
}

ProfileLoadResult LoadProfileFile(const CString& path, const CString& programVersion,
                                  const CString& extensionPath,
                                  std::unique_ptr<InternationalProfileFromXML>& out) {
    std::unique_ptr<InternationalProfileFromXML> profile;
    if (!ReadInternationalProfileXML(path, profile)) {
        return ProfileLoadResult::Unreadable;
    }
    ProfileLoadResult result = ProfileLoadResult::Loaded;
    // An extension path that is empty or names no existing file is not an error: the profile is
    // returned as it was read, with Loaded.
    if (!IsProfileVersionCurrent(profile->GetVersion(), programVersion) && !extensionPath.IsEmpty() &&
        IsExistingFile(extensionPath)) {
        std::unique_ptr<InternationalProfileFromXML> extension;
        if (ReadInternationalProfileXML(extensionPath, extension)) {
            MergeProfileExtension(*profile, *extension);
        } else {
            result = ProfileLoadResult::ExtensionUnreadable;
        }
    }
    out = std::move(profile);
    return result;
}

BOOL StoreEditedText(InternationalProfileItemFromXML& item, const CString& text) {
    if (text.IsEmpty() && item.CannotBeNull()) {
        return FALSE;
    }
    // Every line break as CR LF, or as a blank where the item holds one line.
    CString stored;
    const CString lineBreak = item.IsMultiline() ? CString(u"\r\n") : CString(u" ");
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' || c == u'\n') {
            // CR LF counts as one break, so its LF is skipped. In a single-line item "a\r\nb"
            // becomes "a b", while "a\n\nb" gets two blanks.
            if (c == u'\r' && i + 1 < text.GetLength() && text[i + 1] == u'\n') {
                ++i;
            }
            stored += lineBreak;
        } else {
            stored += c;
        }
    }
    item.SetText(stored);
    return TRUE;
}
} // namespace kv
