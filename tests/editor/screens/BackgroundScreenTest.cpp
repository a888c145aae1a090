// The background screen built from a theme: its parts in order at the layout's places, the
// author's objects above them, the flag of a theme without a background picture, and the
// messages of missing button pictures.
#include "editor/screens/ScreensFixture.h"

#include "document/PageTypes.h"
#include "editor/screens/BackgroundScreen.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/simple/ComponentShape.h"
#include "platform/base/system/MessageBox.h"
#include "shell/ProgramInfo.h"
#include "support/TempDir.h"

#include <filesystem>

using namespace kv::editor;

namespace kvtest {
namespace {
std::vector<int> Parts(CMetaMPage* screen) {
    std::vector<int> out;
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = screen->Components.GetNext(pos);
        auto* part = dynamic_cast<CComponentBackgroundImage*>(c);
        out.push_back(part != nullptr ? part->GetPartNumber() : -c->GetType());
    }
    return out;
}

CComponentBase* PartOf(CMetaMPage* screen, int code) {
    for (CComponentBase* c : screen->ComponentsOfType(kv::kBackgroundImage)) {
        if (static_cast<CComponentBackgroundImage*>(c)->GetPartNumber() == code) {
            return c;
        }
    }
    return nullptr;
}

class BackgroundScreenTest : public ScreensTest {
protected:
    void Build() { BuildBackgroundScreen(doc, measurer, state, nullptr, nullptr); }
    // A program folder whose only theme has a top and a navigation bar.
    void UseBareTheme() {
        const std::filesystem::path from = std::filesystem::path(KV_DATA_DIR) / "Themes" / "Classical";
        const std::filesystem::path to = m_program.path() / "Themes" / "Bare";
        std::filesystem::create_directories(to);
        for (const char* file : {"top.png", "nav.png"}) {
            std::filesystem::copy_file(from / file, to / file);
        }
        kv::SetAppFolder(CString(m_program.path().string().c_str()));
        doc.Theme = u"Bare";
    }
    TempDir m_program;
};
} // namespace

TEST_F(BackgroundScreenTest, PartsComeInOrderAtTheirPlacesWithTheAuthorsObjectsAbove) {
    doc.MultipleTopicCourse = 1;
    doc.UseProgressBar = TRUE;
    doc.ShowBannerNames = TRUE;
    doc.CourseName = u"Safety first";
    doc.CreateDefaultBackgroundScreen();
    auto* own = new CComponentRectangle();
    own->SetPosition(CRect(300, 200, 500, 300), FALSE);
    doc.BackgroundScreen->AddComponent(own);
    state.reset = TRUE;
    Build();
    CMetaMPage* bg = doc.BackgroundScreen;
    EXPECT_EQ(Parts(bg), (std::vector<int>{12, 10, 11, 0, 1, 2, 4, 13, 16, 17, -kv::kRectangle}));
    EXPECT_FALSE(doc.NoThemeBackground);
    EXPECT_FALSE(state.reset);
    EXPECT_EQ(bg->Components.GetTail()->GetRect(), CRect(300, 200, 500, 300));
    EXPECT_EQ(PartOf(bg, 12)->GetRect(), CRect(0, 0, 1008, 680));
    // A picture button takes its picture's size where the layout put it.
    EXPECT_EQ(PartOf(bg, 0)->GetRect().left, 928);
    ElementLayout layout = Layout();
    EXPECT_EQ(PartOf(bg, 13)->GetRect(), layout.GetElementRect({}, kElemProgressBar));

    // A moved Next button keeps its place through a rebuild, not through a change of size.
    PartOf(bg, 0)->SetPosition(CRect(600, 300, 672, 352), FALSE);
    Build();
    EXPECT_EQ(PartOf(doc.BackgroundScreen, 0)->GetRect().TopLeft(), CPoint(600, 300));
    EXPECT_EQ(doc.BackgroundScreen->ComponentsOfType(kv::kRectangle).size(), 1u);
    UsePage(800, 600);
    state.width = 1008;
    state.height = 680;
    Build();
    EXPECT_EQ(PartOf(doc.BackgroundScreen, 0)->GetRect().left, 720);
    EXPECT_EQ(state.width, 800);
}

TEST_F(BackgroundScreenTest, AThemeWithoutBackgroundPictureOrButtonsSetsTheFlagAndNamesEachButton) {
    UseBareTheme();
    for (NavButton& b : doc.Buttons) {
        b.Use = TRUE;
    }
    doc.MultipleTopicCourse = 1;
    doc.UseHelp = 1;
    doc.GlossaryFolderScreen = Add("9000", kv::pt_glossary, "Glossary");
    kv::MessageBoxRecorder boxes;
    Build();
    EXPECT_TRUE(doc.NoThemeBackground);
    std::vector<std::string> names;
    for (const CString& text : boxes.Texts()) {
        const int open = text.Find(u"'");
        names.push_back(text.Mid(open, text.Find(u"'", open + 1) - open + 1).ToUtf8());
        EXPECT_EQ(text.Right(43), u"button.\nTheme may be damaged or incomplete.") << text.ToUtf8();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"'Next'", "'Back'", "'Quit'", "'Menu'", "'Glossary'", "'Help'",
                                               "'Outline'", "'Shrink'", "'Grow'", "'Search'"}));
    EXPECT_EQ(PartOf(doc.BackgroundScreen, 12), nullptr);
    EXPECT_NE(PartOf(doc.BackgroundScreen, 10), nullptr);

    // Adding the picture and building again clears the flag; a linear course without a glossary
    // folder is not told about Menu and Glossary.
    std::filesystem::copy_file(std::filesystem::path(KV_DATA_DIR) / "Themes" / "Classical" / "bg.jpg",
                               m_program.path() / "Themes" / "Bare" / "bg.jpg");
    doc.MultipleTopicCourse = 0;
    doc.GlossaryFolderScreen = nullptr;
    doc.RemoveScreen(doc.Screens.GetHead(), TRUE);
    boxes.Clear();
    Build();
    EXPECT_FALSE(doc.NoThemeBackground);
    EXPECT_NE(PartOf(doc.BackgroundScreen, 12), nullptr);
    EXPECT_EQ(boxes.Texts().size(), 8u);
    EXPECT_EQ(PartOf(doc.BackgroundScreen, kv::editor::kElemBanner), nullptr);

    // A course with no theme chosen has no theme to be damaged: no buttons, no messages.
    doc.Theme.Empty();
    doc.ButtonTheme.Empty();
    boxes.Clear();
    Build();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(PartOf(doc.BackgroundScreen, CComponentBackgroundImage::kNext), nullptr);
}
} // namespace kvtest
