// A course of the layout before the interface table whose main menu holds the old small and large
// topic buttons (written by scripts/make-topic-button-course.py) opens with its menu: each button
// becomes a topic picture, a completion mark and a topic label.
#include "document/builders/BuilderFixture.h"

#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentTopicImage.h"

#include <filesystem>

namespace kvtest {
namespace {
struct Made {
    int type;
    CRect rect;
};

std::vector<Made> Objects(const CMetaMPage& screen) {
    std::vector<Made> made;
    for (POSITION pos = screen.Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = screen.Components.GetNext(pos);
        made.push_back({c->GetType(), c->GetRect()});
    }
    return made;
}
} // namespace

class TopicButtonCourse : public BuilderTest {
protected:
    // The stored course and its project folder, copied into a folder of the test.
    std::string CopyCourse() {
        const std::filesystem::path from = KV_TOPIC_BUTTON_DATA;
        std::filesystem::copy(from, course.path(), std::filesystem::copy_options::recursive);
        return course / "topicbuttons.ksv";
    }
    TempDir course;
};

TEST_F(TopicButtonCourse, OldTopicButtonsOpenAsTheMenuTheyShowedAndSaveAsIt) {
    WriteTheme("Fixture");
    const std::string path = CopyCourse();
    ASSERT_TRUE(doc.OpenCourseFile(CString(path)))
        << (messages.Texts().empty() ? std::string() : messages.Texts().back().ToUtf8());
    ASSERT_EQ(doc.Screens.GetCount(), 3);
    CMetaMPage* menu = doc.Screens.GetHead();
    EXPECT_EQ(menu->MainMenu, 1);

    // Stored at (100, 40, 500, 80) and (300, 140, 500, 330), both 60 pixels lower in this layout.
    const std::vector<Made> expected = {
        {kv::kTopicImage, CRect(100, 100, 140, 140)},   {kv::kTopicTCImage, CRect(150, 111, 168, 129)},
        {kv::kTopicLabel, CRect(180, 100, 745, 140)},   {kv::kTopicImage, CRect(300, 200, 500, 345)},
        {kv::kTopicTCImage, CRect(305, 361, 323, 379)}, {kv::kTopicLabel, CRect(330, 350, 470, 390)},
    };
    const std::vector<Made> made = Objects(*menu);
    ASSERT_EQ(made.size(), expected.size());
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i].type, expected[i].type) << i;
        EXPECT_EQ(made[i].rect, expected[i].rect) << i;
    }

    int i = 0;
    const char16_t* topics[] = {u"Getting started", u"Going further"};
    for (POSITION pos = menu->Components.GetHeadPosition(); pos != nullptr; ++i) {
        CComponentBase* c = menu->Components.GetNext(pos);
        const CString topic = topics[i / 3];
        if (auto* image = dynamic_cast<CComponentTopicImage*>(c)) {
            EXPECT_EQ(image->GetTopicName(), topic);
            EXPECT_TRUE(image->GetPicture().IsValid()) << "the button's own picture is taken over";
        } else if (auto* status = dynamic_cast<CComponentTopicTCImage*>(c)) {
            EXPECT_EQ(status->GetTopicName(), topic);
        } else if (auto* label = dynamic_cast<kv::RichTextRole*>(c)) {
            EXPECT_NE(label->GetRtf().Find(topic), -1);
        }
    }

    // Saved, the menu is stored as its present objects.
    const std::string saved = course / "saved.ksv";
    ASSERT_TRUE(doc.SaveCourseFile(CString(saved)));
    CKestrovaDoc reopened;
    ASSERT_TRUE(reopened.OpenCourseFile(CString(saved)));
    std::vector<int> types;
    for (const Made& m : Objects(*reopened.Screens.GetHead())) {
        types.push_back(m.type);
    }
    EXPECT_EQ(types, TypeCodes(*menu));
}
} // namespace kvtest
