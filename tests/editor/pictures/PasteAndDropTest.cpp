// Pictures pasted from the clipboard and files dropped on the Edit view: the picture file written
// and loading, its place and size on the page, the cascade of a drop, the refused drops and the
// blank screen a drop makes in a course without screens.
#include "editor/windows/WindowFixture.h"

#include "document/MetaMPage.h"
#include "editor/pane/LeftPane.h"
#include "objects/ComponentTypes.h"
#include "objects/media/ComponentVideo.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/image/CxImage.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/desktop/DragDrop.h"
#include "shell/ProcessTempFolder.h"
#include "support/TempDir.h"
#include "support/ToolCheck.h"

#include <cairo.h>

#include <cstdlib>
#include <filesystem>

namespace kvtest {
namespace {
namespace fs = std::filesystem;

// Paints one flat colour, since the tests look only at the picture's size, and hands the path back
// so that a call can initialise the name directly. The drawing context is released before the
// surface is written.
std::string WritePng(const std::string& path, int width, int height) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.1, 0.4, 0.9);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    return path;
}

// GetNext returns the object at pos and moves pos on, which is why the loop has no step of its
// own. The vector is a snapshot in list order: objects added later are missing from it, and a
// pointer to an object deleted later must not be used.
std::vector<CComponentBase*> ObjectsOf(CMetaMPage* page) {
    std::vector<CComponentBase*> out;
    for (POSITION pos = page->Components.GetHeadPosition(); pos != nullptr;) {
        out.push_back(page->Components.GetNext(pos));
    }
    return out;
}

// The cast also accepts classes derived from T, so an object whose type is kPDF is left out
// explicitly. List order is kept, which lets the tests take back() or index 1 as the latest one
// inserted.
template <class T> std::vector<T*> Kind(CMetaMPage* page) {
    std::vector<T*> out;
    for (CComponentBase* object : ObjectsOf(page)) {
        if (auto* t = dynamic_cast<T*>(object); t != nullptr && object->GetType() != kv::kPDF) {
            out.push_back(t);
        }
    }
    return out;
}

class PasteAndDropTest : public EditWindowTest {
protected:
    void SetUp() override {
        EditWindowTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before the course is touched.
        if (IsSkipped()) {
            return;
        }
        Course().CourseName = u"Demo Course";
        // The course name loses its space in the folder name, so "Demo Course" is expected to
        // write into "DemoCourse".
        folder = kv::GetProcessTempFolder().ToUtf8() + "/DemoCourse";
    }
    void TearDown() override {
        // The backend is set for the whole process, so it is reset here to keep one test's picture
        // from reaching the next.
        kv::ui::SetClipboardBackend(nullptr);
        std::error_code ec;
        // With the error code argument a folder that was never made raises no exception, as in the
        // tests that paste nothing.
        fs::remove_all(folder, ec);
        EditWindowTest::TearDown();
    }
    // The view's client point over a page point of the canvas.
    CPoint ViewPointOf(CPoint page) {
        const CPoint scroll = Canvas()->GetScrollPosition();
        // With the canvas scrolled down by 50, page point (300, 200) is at (300, 150) in the
        // canvas's client area. Canvas and view have different client origins, so the point then
        // goes through screen coordinates.
        CPoint p(page.x - scroll.x, page.y - scroll.y);
        Canvas()->ClientToScreen(&p);
        view->ScreenToClient(&p);
        return p;
    }
    // Each call installs a new clipboard, so a test can change the picture between two pastes. The
    // pixels are four bytes each with no padding between rows: 10 x 10 needs 400 bytes. The sides
    // are widened before they are multiplied, so the product is not computed as int.
    std::shared_ptr<kv::ui::MemoryClipboard> MemoryPicture(int width, int height) {
        auto clipboard = std::make_shared<kv::ui::MemoryClipboard>();
        kv::gfx::BitmapPixels pixels;
        pixels.width = width;
        pixels.height = height;
        pixels.bgra.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 180);
        clipboard->content.picture = pixels;
        kv::ui::SetClipboardBackend(clipboard);
        return clipboard;
    }
    // Where the pasted pictures are expected; TearDown removes it with all it holds.
    std::string folder;
    TempDir files;
};

// The first paste reads the desktop's real clipboard, because no memory backend is installed until
// later in the test. Without xclip the test is skipped, not failed.
TEST_F(PasteAndDropTest, APngFromAnotherProgramIsPastedAsALoadingPictureFileAndNeverOverwritten) {
    KV_REQUIRE_OR_SKIP(std::system("command -v xclip >/dev/null 2>&1") == 0 ? "" : "xclip is not installed");
    const std::string png = WritePng(files / "shot.png", 40, 30);
    ASSERT_EQ(std::system(("xclip -selection clipboard -t image/png -i '" + png + "'").c_str()), 0);
    // xclip serves the selection from a process of its own, so the format may show up a little
    // after the command has returned.
    ASSERT_TRUE(WaitFor([] { return IsClipboardFormatAvailable(CF_DIB) != 0; }, 5000));

    // Taken before the paste because the file number is this count plus one: with 3 objects on the
    // screen the name ends in _4.
    const size_t before = ObjectsOf(screen).size();
    view->Drops().PasteImage(50, 100, 0, CString());
    const std::string first = folder + "/DemoCourse_Image_1_" + std::to_string(before + 1) + ".wmf";
    ASSERT_TRUE(fs::exists(first)) << first;
    CxImage loaded;
    ASSERT_TRUE(loaded.Load(CString::FromUtf8(first)));
    EXPECT_EQ(loaded.GetWidth(), 40u);
    EXPECT_EQ(loaded.GetHeight(), 30u);
    std::vector<CComponentImage*> pictures = Kind<CComponentImage>(screen);
    ASSERT_EQ(pictures.size(), 1u);
    // The top left corner is the point passed in and the size is the picture's own: 50 + 40 = 90
    // and 100 + 30 = 130.
    EXPECT_EQ(pictures[0]->GetRect(), CRect(50, 100, 90, 130));
    EXPECT_EQ(pictures[0]->GetImageFile(), CString::FromUtf8(first));
    EXPECT_EQ(view->GetSelectedComponent(), pictures[0]);

    // Deleting the picture gives the screen its old count again; the next paste takes a new name.
    const auto firstBytes = ReadBytes(first);
    Canvas()->DeleteComponent(pictures[0]);
    Pump();
    ASSERT_EQ(ObjectsOf(screen).size(), before);
    // With 3 objects at the start the first file was _4. Deleting the picture leaves 3, this one
    // makes 4 again, and so the next paste is expected to write _5.
    auto* keeper = new CComponentImage(Canvas());
    keeper->SetImageFile(CString::FromUtf8(first)); // another object still shows the first file
    keeper->SetPosition(CRect(0, 0, 40, 30), FALSE);
    screen->AddComponent(keeper);
    // The size differs from the first picture's 40 x 30, so writing over the first file would show
    // in its bytes.
    MemoryPicture(10, 10);
    view->Drops().PasteImage(60, 100, 0, CString());
    EXPECT_EQ(ReadBytes(first), firstBytes) << "the first file is kept";
    const std::string second = folder + "/DemoCourse_Image_1_" + std::to_string(before + 2) + ".wmf";
    EXPECT_TRUE(fs::exists(second)) << second;
}

TEST_F(PasteAndDropTest, APastedPictureShrinksToThePageBetweenTheBars) {
    struct Case {
        CPoint at;
        // One flag sets both the navigation bar and the top bar; both rows hide them.
        BOOL hideBars;
        CSize want;
    };
    // The first row halves both sides, 1016 x 500 to 508 x 250, so the proportions stay and the
    // corner does not move. The second row, at the page's origin, keeps the full size.
    const Case cases[] = {
        {CPoint(1000, 100), TRUE, CSize(508, 250)},
        {CPoint(0, 0), TRUE, CSize(1016, 500)},
    };
    for (const Case& c : cases) {
        Course().HideNavigationBar = c.hideBars;
        Course().HideTopBar = c.hideBars;
        MemoryPicture(1016, 500);
        view->Drops().PasteImage(c.at.x, c.at.y, 0, CString());
        std::vector<CComponentImage*> pictures = Kind<CComponentImage>(screen);
        // back() on an empty vector is undefined, so the test stops here if nothing was pasted.
        // The screen is not cleared between rows: the second pass finds two pictures and the last
        // is the new one.
        ASSERT_FALSE(pictures.empty());
        const CRect rect = pictures.back()->GetRect();
        EXPECT_EQ(rect.TopLeft(), c.at);
        EXPECT_EQ(rect.Size(), c.want) << c.at.x;
    }
    // No picture on the clipboard: nothing changes.
    const size_t count = ObjectsOf(screen).size();
    // Replaces the clipboard left by the loop, which still holds a picture and would be pasted
    // again.
    kv::ui::SetClipboardBackend(std::make_shared<kv::ui::MemoryClipboard>());
    view->Drops().PasteImage(10, 10, 0, CString());
    EXPECT_EQ(ObjectsOf(screen).size(), count);
}

TEST_F(PasteAndDropTest, DroppedFilesCascadeFromTheDropPointAndOnlyKnownKindsAreInserted) {
    const std::string png = WritePng(files / "a.png", 60, 40);
    const std::string txt = files.Write("b.txt", "notes");
    // The file is empty, so only its name can tell that it is a video.
    const std::string mp4 = files.Write("c.mp4", "");
    const CPoint drop(300, 200);
    const size_t before = ObjectsOf(screen).size();
    ASSERT_TRUE(kv::ui::DeliverFileDrop(
        view, {CString::FromUtf8(png), CString::FromUtf8(txt), CString::FromUtf8(mp4)}, ViewPointOf(drop)));
    Pump();
    // Three files are dropped and two objects appear: the picture and the video.
    ASSERT_EQ(ObjectsOf(screen).size(), before + 2);
    const std::vector<CComponentImage*> pictures = Kind<CComponentImage>(screen);
    ASSERT_EQ(pictures.size(), 1u);
    // The picture's medium box sits at the drop point; the picture is centred in it.
    EXPECT_EQ(pictures[0]->GetRect().CenterPoint(), CPoint(drop.x + 200, drop.y + 133));
    EXPECT_EQ(pictures[0]->GetAltText(), CString(u"a.png"));
    EXPECT_EQ(pictures[0]->GetTitleText(), CString(u"a.png"));
    const std::vector<CComponentVideo*> videos = Kind<CComponentVideo>(screen);
    ASSERT_EQ(videos.size(), 1u);
    // The video is third in the list, so it is moved by two steps of 50: 300 + 100 = 400 and 200 +
    // 100 = 300.
    EXPECT_EQ(videos[0]->GetRect(), CRect(400, 300, 790, 690)) << "two steps on: the text file counts";
    EXPECT_TRUE(videos[0]->GetAutostart());
    EXPECT_TRUE(videos[0]->GetLoop());
    EXPECT_EQ(videos[0]->GetWindowMode(), CString(u"window"));

    // A video dropped left of the page starts at x = 10; .rm is a video, never a sound.
    const std::string rm = files.Write("d.rm", "");
    ASSERT_TRUE(kv::ui::DeliverFileDrop(view, {CString::FromUtf8(rm)}, ViewPointOf(CPoint(-40, 100))));
    Pump();
    const std::vector<CComponentVideo*> more = Kind<CComponentVideo>(screen);
    ASSERT_EQ(more.size(), 2u);
    // Kind selects by class, so the stored type is checked separately.
    EXPECT_EQ(more[1]->GetType(), kv::kVideo);
    EXPECT_EQ(more[1]->GetRect().left, 10);

    // A text file alone is refused where its name is known (no copy effect), and inserts nothing
    // where the desktop names it only at the drop.
    COleDataObject data;
    // The drag handlers are called directly with a data object that already knows the file names,
    // which DeliverFileDrop does not go through here.
    data.SetFiles({CString::FromUtf8(txt)}, CPoint(0, 0));
    EXPECT_EQ(view->Drops().OnDragEnter(&data, 0, CPoint(0, 0)), DROPEFFECT_NONE);
    COleDataObject both;
    both.SetFiles({CString::FromUtf8(txt), CString::FromUtf8(png)}, CPoint(0, 0));
    // One insertable file among those dragged is enough for the copy effect.
    EXPECT_EQ(view->Drops().OnDragOver(&both, 0, CPoint(0, 0)), DROPEFFECT_COPY);
    const size_t count = ObjectsOf(screen).size();
    // The return value is left unchecked; what counts is that the number of objects stays the
    // same.
    kv::ui::DeliverFileDrop(view, {CString::FromUtf8(txt)}, ViewPointOf(drop));
    Pump();
    EXPECT_EQ(ObjectsOf(screen).size(), count);
}

TEST_F(PasteAndDropTest, ADropWithoutAScreenMakesABlankOneUnlessTheCourseHasAMenu) {
    const std::string png = WritePng(files / "a.png", 20, 20);
    view->PaneOps()->FillCourseTree(); // the tree holds the course's screens, as in the program
    Pump();
    // The fixture starts with a current screen, so its objects are hidden and the page is unset to
    // reach the state under test.
    screen->HideComponents();
    view->SetCurrentPage(nullptr);
    const size_t screens = static_cast<size_t>(Course().Screens.GetCount());

    // The refused drop comes first because the accepted one leaves a current page behind.
    Course().MultipleTopicCourse = 1;
    EXPECT_FALSE(kv::ui::DeliverFileDrop(view, {CString::FromUtf8(png)}, CPoint(400, 300)));
    EXPECT_EQ(static_cast<size_t>(Course().Screens.GetCount()), screens);
    EXPECT_EQ(view->GetCurrentPage(), nullptr);

    Course().MultipleTopicCourse = 0;
    ASSERT_TRUE(kv::ui::DeliverFileDrop(view, {CString::FromUtf8(png)}, CPoint(400, 300)));
    Pump();
    CMetaMPage* made = view->GetCurrentPage();
    // Stops the test before the new page is used through a null pointer.
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, screen);
    EXPECT_EQ(static_cast<size_t>(Course().Screens.GetCount()), screens + 1);
    // Find gives a null position for a page that is not in the list, so this shows that the new
    // page belongs to the course and is not merely displayed.
    EXPECT_NE(Course().Screens.Find(made), nullptr);
    EXPECT_EQ(Kind<CComponentImage>(made).size(), 1u);
    EXPECT_TRUE(Course().IsModified());
}
} // namespace
} // namespace kvtest
