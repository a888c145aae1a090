/*
 * Turns the course's international profile into the plain item list that the publisher reads. It
 * takes the profile held by the document or, failing that, loads the file the course names, then
 * copies each item with its file entries. InstallCourseProfileProvider registers that function as
 * the publish engine's provider.
 */
#include "publish/engine/CourseProfileProvider.h"

#include "document/CourseProfile.h"
#include "document/CourseSettings.h"
#include "document/KestrovaDoc.h"
#include "publish/engine/Publish.h"
#include "settings/profile/InternationalProfileFromXML.h"
#include "settings/profile/ProfileLoading.h"
#include "shell/ProgramInfo.h"

namespace kv {
namespace {
// Owns its items and hands out a copy on each call, so a caller may change what it gets.
class CourseProfile : public PublishProfile {
public:
    explicit CourseProfile(std::vector<ProfileItem> items) : m_items(std::move(items)) {}
    std::vector<ProfileItem> Items() const override { return m_items; }

private:
    std::vector<ProfileItem> m_items;
};
} // namespace

std::unique_ptr<PublishProfile> CourseProfileForPublish(const CKestrovaDoc& doc) {
    std::vector<ProfileItem> items;
    // A course saved without a profile of its own publishes with the one it names (the installed
    // profile unless the author chose another), as the editor would have loaded it.
    std::unique_ptr<InternationalProfileFromXML> named;
    // Points into the document or into named, which is declared outside the if so that a loaded
    // profile lives until the copying is done.
    const InternationalProfileFromXML* profile = doc.ProfileEntries.get();
    if (profile == nullptr) {
        const CString path = doc.InternationalProfileFilename.IsEmpty() ? DefaultProfileFilename()
                                                                        : doc.InternationalProfileFilename;
        // Only Unreadable rejects the file; the caller then gets a profile without items, not a
        // null pointer.
        if (LoadProfileFile(path, GetProgramVersion(), GetProfileExtensionPath(), named) !=
            ProfileLoadResult::Unreadable) {
            profile = named.get();
        }
    }
    if (profile != nullptr) {
        for (const auto& stored : profile->Items()) {
            ProfileItem item;
            item.baseVariable = stored->GetBaseVariable();
            item.variable = stored->GetVariable();
            item.text = stored->GetText();
            item.limit = stored->GetLimit();
            for (const auto& file : stored->Files()) {
                item.files.push_back(
                    ProfileFileEntry{file->GetFilename(), file->GetPublishType(), file->GetReplaceStr()});
            }
            items.push_back(std::move(item));
        }
    }
    return std::make_unique<CourseProfile>(std::move(items));
}

void InstallCourseProfileProvider() {
    SetPublishProfileProvider(&CourseProfileForPublish);
}
} // namespace kv
