// Slideshows: the three picture copies, the record, reloading, content-library items and the
// page configuration.
#include "objects/media/ComponentSlideshow.h"
#include "objects/media/MediaFixtures.h"
#include "platform/base/files/Archive.h"
#include "platform/image/CxImage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
using kvtest::RecordBytes;

// The screen's key 7 gives the name ss7, which serves as picture folder, as id of the HTML element
// and as "con" in the configuration.
class Slideshow : public ::testing::Test {
protected:
    // The rectangle is 600 x 408, the conWidth and conHeight of the configuration and the box that
    // pictures are shrunk to.
    CComponentSlideshow* Add(const std::vector<SlideRecord>& slides) {
        auto* show = screen.Add(new CComponentSlideshow(nullptr));
        show->SetRect(CRect(36, 92, 636, 500));
        show->SetSlides(slides);
        return show;
    }
    kvtest::MediaTestEnvironment env;
    kvtest::TempDir dir;
    kvtest::FakeScreen screen{u"7"};
};

// Without slides nothing has to be copied, so the record is the count, heading, duration and four
// option bytes.
TEST_F(Slideshow, EmptyShowWritesCountZeroAndAnEmptyConfigList) {
    auto* show = Add({});
    show->SetHeading(u"Trip");
    show->SetDuration(5);
    // The order is autoStart, showTopBar, showThumbnails, showInfo; true and false alternate so
    // that two swapped neighbours would be noticed.
    show->SetOptions(true, false, true, false);
    const std::string bytes = kvtest::StoredFields(*show);
    EXPECT_EQ(bytes, RecordBytes().U32(0).Str(u"Trip").U32(5).U8(1).U8(0).U8(1).U8(0).Bytes());
    CString json;
    show->WriteSlideshowsJson(json);
    // The empty list still has its line breaks between the brackets, and the text ends in a comma
    // because further configuration follows it.
    EXPECT_EQ(json.ToUtf8(),
              "\"slideshows\": [\n{\n\"con\":\"ss7\",\n\"config\":[\n\n],\n\"heading\":\"Trip\",\n"
              "\"autoStart\":true,\n\"duration\":5,\n\"showTopBar\":false,\n\"showThumbnails\":true,\n"
              "\"showInfo\":false,\n\"conWidth\":600,\n\"conHeight\":408\n}],\n");
    CString html;
    show->GenerateHTML(html);
    // The element carries no slides; its id ss7 is what ties it to the "con" entry of the
    // configuration.
    EXPECT_EQ(
        html.ToUtf8(),
        "\"<div class=\\\"kvslideshow\\\" id=\\\"ss7\\\" style=\\\"position:absolute; left:36px; top:92px; width:600px; height:408px;\\\"></div>\"\n");
}

TEST_F(Slideshow, ConfigurationTextsAreEscapedForTheScript) {
    auto* show = Add({{u"/p/a.jpg", u"Say \"hi\"", u"</script><b>\\", 126}, {u"/p/b.jpg", u"B", u"", 90}});
    show->SetHeading(u"Line\nbreak");
    CString json;
    show->WriteSlideshowsJson(json);
    // A slide is written as name, info, title and thumbnail width, so the info comes before the
    // title although SlideRecord has them the other way round. The slash in </script> is escaped
    // because the browser would otherwise end the script block in the middle of the string.
    EXPECT_NE(
        json.Find(u"[\"a.jpg\",\"<\\/script><b>\\\\\",\"Say \\\"hi\\\"\",126],\n[\"b.jpg\",\"\",\"B\",90]\n"),
        -1)
        << json.ToUtf8();
    // The line break has to become the two characters \n, since a raw one would break the script
    // string.
    EXPECT_NE(json.Find(u"\"heading\":\"Line\\nbreak\","), -1);
}

// The name loses its space and .jpeg becomes .jpg, so my photo.jpeg is found as myphoto.jpg in all
// three folders.
TEST_F(Slideshow, PicturesAreStoredUnderTheirStrippedNames) {
    kvtest::WriteJpeg(dir / "in/my photo.jpeg", 300, 200);
    auto* show = Add({{CString(dir / "in/my photo.jpeg"), u"T", u"I", 0}});
    kvtest::StoreObjects(dir / "c.ksv", screen.objects);
    for (const char* path :
         {"c/Images/slideshow/ss7/myphoto.jpg", "c/Images/slideshow/ss7/thumbs/myphoto.jpg",
          "c/Images/slideshow_originals/ss7/myphoto.jpg"}) {
        EXPECT_TRUE(std::filesystem::exists(dir / path)) << path;
    }
    // A picture smaller than the object is not enlarged; its thumbnail is fitted into 125 x 75
    // (112 x 75, no pixel added since it is 75 high).
    CxImage fitted;
    ASSERT_TRUE(fitted.Load(CString(dir / "c/Images/slideshow/ss7/myphoto.jpg")));
    EXPECT_EQ(fitted.GetWidth(), 300u);
    // 75 / 200 = 0.375 is the tighter scale, and 300 x 0.375 = 112.5 is cut to 112.
    EXPECT_EQ(show->GetSlides()[0].thumbWidth, 112);
    // The slide names the full-size copy, not the fitted one, so the next store starts from the
    // best picture there is.
    EXPECT_EQ(show->GetSlides()[0].image, CString(dir / "c/Images/slideshow_originals/ss7/myphoto.jpg"));
}

// A picture that fails to load must not drop out of the record, or the author would lose its title
// and info as well.
TEST_F(Slideshow, PictureThatDoesNotLoadIsWrittenWithItsNameAndWidth125) {
    dir.Write("in/broken.jpg", "not a picture");
    auto* show = Add({{CString(dir / "in/broken.jpg"), u"T", u"I", 0}});
    const std::string bytes = kvtest::StoredFields(*show);
    EXPECT_EQ(bytes.substr(0, 4), RecordBytes().U32(1).Bytes());
    // The width given was 0, so the 125 comes from storing: it is the width of the thumbnail box,
    // used when no thumbnail could be measured.
    EXPECT_NE(bytes.find(RecordBytes().Str(u"broken.jpg").Str(u"T").Str(u"I").U32(125).Bytes()),
              std::string::npos);
}

TEST_F(Slideshow, ReloadedSlidesPointAtTheirFullSizeOriginals) {
    kvtest::WriteJpeg(dir / "in/wide.jpg", 2000, 1000);
    Add({{CString(dir / "in/wide.jpg"), u"T", u"I", 0}});
    kvtest::StoreObjects(dir / "c.ksv", screen.objects);
    // Read before anything is loaded, as the reference for the comparison after the second store.
    const std::string original = kvtest::ReadFile(dir / "c/Images/slideshow_originals/ss7/wide.jpg");
    ASSERT_EQ(original, kvtest::ReadFile(dir / "in/wide.jpg"));

    kvtest::FakeScreen loaded{u"7"};
    kvtest::LoadObjects(dir / "c.ksv", loaded);
    auto* show = dynamic_cast<CComponentSlideshow*>(loaded.objects.at(0).get());
    ASSERT_NE(show, nullptr);
    // The fitted copy is 600 pixels wide and the original 2000. Were the loaded slide to name the
    // fitted one, the next store would put the small picture in place of the original.
    EXPECT_EQ(show->GetSlides()[0].image, CString(dir / "c/Images/slideshow_originals/ss7/wide.jpg"));
    EXPECT_EQ(show->GetSlides()[0].thumbWidth, 126);
    // Source and destination of the original are now the same file, the case in which a careless
    // copy would truncate it.
    kvtest::StoreObjects(dir / "c.ksv", loaded.objects);
    EXPECT_EQ(kvtest::ReadFile(dir / "c/Images/slideshow_originals/ss7/wide.jpg"), original)
        << "a store after loading wrote over the full-size copy";
}

TEST_F(Slideshow, SavingTheScreenToALibraryKeepsTheCoursesSlides) {
    kvtest::WriteJpeg(dir / "in/wide.jpg", 800, 400);
    auto* show = Add({{CString(dir / "in/wide.jpg"), u"T", u"I", 0}});
    kvtest::StoreObjects(dir / "c.ksv", screen.objects);
    // From here on the project's own copy is the one remaining source of the picture.
    std::filesystem::remove(dir / "in/wide.jpg");

    // The library item is written beside the library; the course's slides still name files that exist.
    std::filesystem::create_directories(dir / "library");
    // Storing the same objects into another file sends their media beside that file. The slides
    // must not be left naming something that the course cannot rely on.
    kvtest::StoreObjects(dir / "library/item1.kvl", screen.objects);
    EXPECT_TRUE(std::filesystem::exists(show->GetSlides()[0].image.ToUtf8()));
    // Back to the course: its original must have survived the detour through the library.
    kvtest::StoreObjects(dir / "c.ksv", screen.objects);
    EXPECT_TRUE(std::filesystem::exists(dir / "c/Images/slideshow_originals/ss7/wide.jpg"));

    // Inserting the item reads its slides from where the item wrote them.
    kvtest::FakeScreen inserted{u"7"};
    {
        auto* item = inserted.Add(new CComponentSlideshow(nullptr));
        CFile file;
        ASSERT_TRUE(file.Open(CString(dir / "library/item1.kvl"), CFile::modeRead));
        CArchive ar(&file, CArchive::load);
        unsigned code = 0;
        // The code is read and thrown away, because the object exists already and its record
        // continues right after the code.
        ar >> code;
        // Set before the record is read, since the slide paths are built during loading.
        item->SetMediaBesideArchive(TRUE);
        item->SerializeComponent(ar);
        EXPECT_TRUE(std::filesystem::exists(item->GetSlides()[0].image.ToUtf8()))
            << item->GetSlides()[0].image.ToUtf8();
    }
}

// The show stands at (36, 92, 636, 500), so a copy that kept the rectangle would fail. The
// pictures stay the same, and as /p/a.jpg is just a name here, copying does not need the file.
TEST_F(Slideshow, CopyGoesToTheDefaultRectangle) {
    auto* show = Add({{u"/p/a.jpg", u"A", u"", 126}});
    std::unique_ptr<CComponentBase> copy(show->Clone(TRUE));
    EXPECT_EQ(copy->GetRect(), CComponentSlideshow(nullptr).GetRect());
    EXPECT_EQ(dynamic_cast<CComponentSlideshow&>(*copy).GetSlides()[0].image, u"/p/a.jpg");
}
} // namespace
