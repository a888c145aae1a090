#include "publish/engine/CourseProfileProvider.h"

#include "document/KestrovaDoc.h"
#include "publish/engine/Publish.h"
#include "settings/profile/InternationalProfileFromXML.h"

namespace kv {
namespace {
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
    if (doc.ProfileEntries) {
        for (const auto& stored : doc.ProfileEntries->Items()) {
            ProfileItem item;
            item.baseVariable = stored->GetBaseVariable();
            item.variable = stored->GetVariable();
            item.text = stored->GetText();
            item.limit = stored->GetLimit();
            for (const auto& file : stored->Files()) {
                item.files.push_back(ProfileFileEntry{file->GetFilename(), file->GetPublishType(), file->GetReplaceStr()});
            }
            items.push_back(std::move(item));
        }
    }
    return std::make_unique<CourseProfile>(std::move(items));
}

void InstallCourseProfileProvider() { SetPublishProfileProvider(&CourseProfileForPublish); }
} // namespace kv
