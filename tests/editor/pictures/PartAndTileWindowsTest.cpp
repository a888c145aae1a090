// The windows of the background parts, composed pictures, magnifier lenses and main-menu topic
// tiles: made when their objects are shown, what each paints (the course name, the tiles' own
// pictures, tiled compositions), the tiles' menu and its replace commands.
#include "editor/windows/WindowFixture.h"

#include "dialogs/elements/DlgElementProperties.h"
#include "dialogs/graphics/DlgGraphicFromFile.h"
#include "document/CoursePictures.h"
#include "document/MetaMPage.h"
#include "editor/windows/PartPictureWindows.h"
#include "editor/windows/TopicTileWindows.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/pictures/ComponentComposeImage.h"
#include "objects/pictures/ComponentMagnifier.h"
#include "objects/pictures/ComponentTopicButtons.h"
#include "objects/pictures/ComponentTopicImage.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/image/CxImage.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/testing/InputSimulation.h"
#include "shell/CoursePage.h"
#include "support/TempDir.h"

#include <cairo.h>

#include <map>

namespace kvtest {
namespace {
constexpr COLORREF kRed = RGB(255, 0, 0);

// Reads the pixel through a memory device context of its own. A bitmap can be selected into one
// context at a time, so the helpers below take theirs out again before they return.
COLORREF PixelOf(CBitmap& bitmap, CPoint p) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    const COLORREF c = dc.GetPixel(p.x, p.y);
    dc.SelectObject(old);
    return c;
}

// A window's preview drawn on white into a new bitmap of the size, at the rectangle.
template <class Window> void PreviewInto(Window& window, CBitmap& bitmap, CSize size, const CRect& at) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, size.cx, size.cy);
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, size.cx, size.cy, RGB(255, 255, 255));
    window.DrawPreview(&dc, at);
    dc.SelectObject(old);
}

// Only exact matches count, so the blended edges of smoothed letters are left out. Every pixel
// makes its own device context, 24000 of them for 400 x 60, which suits small bitmaps only.
int CountPixels(CBitmap& bitmap, const CSize& size, COLORREF colour) {
    int n = 0;
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            n += PixelOf(bitmap, CPoint(x, y)) == colour ? 1 : 0;
        }
    }
    return n;
}

// The object's own drawing (as thumbnails and printed screens get it) into a new bitmap of the size,
// with the course registered as rendering does.
void DrawnInto(CComponentBase& object, CKestrovaDoc& course, CBitmap& bitmap, CSize size) {
    // Held to the end of the function, so it spans the Draw call below.
    kv::CoursePictureScope registered(course);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, size.cx, size.cy);
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, size.cx, size.cy, RGB(255, 255, 255));
    object.Draw(&dc);
    dc.SelectObject(old);
}

// The first pixel where the two bitmaps of the size differ, or (-1, -1).
CPoint FirstDifference(CBitmap& a, CBitmap& b, const CSize& size) {
    kv::gfx::BitmapPixels pa;
    kv::gfx::BitmapPixels pb;
    // A bitmap that cannot be read or has another size gives (-2, -2), so it is never taken for an
    // equal pair, which gives (-1, -1).
    if (!kv::gfx::ReadBitmapPixels(static_cast<HBITMAP>(a), pa) ||
        !kv::gfx::ReadBitmapPixels(static_cast<HBITMAP>(b), pb) || pa.width != size.cx ||
        pb.width != size.cx || pa.height != size.cy || pb.height != size.cy) {
        return CPoint(-2, -2);
    }
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            // Rows follow each other without gaps, four bytes a pixel: in a bitmap 440 wide, pixel
            // (3, 2) starts at (2 * 440 + 3) * 4 = 3532.
            const size_t i =
                (static_cast<size_t>(y) * static_cast<size_t>(size.cx) + static_cast<size_t>(x)) * 4;
            // The fourth byte, alpha, is left out of the comparison, so bitmaps that differ only
            // there count as equal.
            if (pa.bgra[i] != pb.bgra[i] || pa.bgra[i + 1] != pb.bgra[i + 1] ||
                pa.bgra[i + 2] != pb.bgra[i + 2]) {
                return CPoint(x, y);
            }
        }
    }
    return CPoint(-1, -1);
}

struct TileMenu {
    std::map<UINT, bool> greyed;
};

// Stands in for the user: it notes the state of each item and returns 0, meaning that nothing was
// chosen, so opening the menu runs no command.
UINT ReadTileMenu(CMenu& menu, void* context) {
    auto* states = static_cast<TileMenu*>(context);
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        states->greyed[menu.GetMenuItemID(i)] =
            (menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0;
    }
    return 0;
}

class PartAndTileWindowsTest : public EditWindowTest {
protected:
    // Paints the whole picture red. The cairo context is released before the file is written, and
    // the surface only after.
    CString RedPng(const char* name, int w, int h) {
        const std::string path = files / name;
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_write_to_png(s, path.c_str());
        cairo_surface_destroy(s);
        return CString::FromUtf8(path);
    }
    // The part made a course-name part and shown on the screen; its window.
    CWndBackgroundImage* ShowCourseNamePart(CComponentBackgroundImage& part) {
        // The part is set before the screen is shown, so the window is made for the course name
        // from the start. The cast gives null for a window of another class, which the callers
        // check.
        part.SetPart(CComponentBackgroundImage::kCourseName);
        screen->ShowComponents();
        Pump();
        return dynamic_cast<CWndBackgroundImage*>(part.GetWnd());
    }
    TileMenu OpenMenu(CComponentBase& object) {
        TileMenu states;
        // The driver writes into a local of this method, so it is removed again before the states
        // are returned.
        kv::ui::SetPopupMenuDriver(&ReadTileMenu, &states);
        const CRect r = object.GetRect();
        RightClick(CPoint(r.left + 3, r.top + 3));
        kv::ui::SetPopupMenuDriver(nullptr, nullptr);
        return states;
    }
    TempDir files;
};

TEST_F(PartAndTileWindowsTest, TheCourseNamePartPaintsTheCourseNameInItsFont) {
    auto* part = AddOnScreen<CComponentBackgroundImage>(CRect(20, 10, 420, 70));
    CWndBackgroundImage* window = ShowCourseNamePart(*part);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->PictureControl().IsWindowVisible()) << "the window paints the name itself";

    // With an empty name the window shows the words "Course Name" in its place.
    Course().CourseName.Empty();
    // Index 1 of the course's font arrays is the entry that the name part reads. The weight is a
    // word: "Bold" gives 700 and, further down, "lighter" gives 100.
    Course().FontWeight[1] = u"Bold";
    Course().FontColor[1] = kRed;
    Course().FontSizePoints[1] = u"20";
    EXPECT_EQ(window->CourseNameText(), CString(u"Course Name"));
    EXPECT_EQ(window->CourseNameWeight(), 700);
    CBitmap unnamed;
    PreviewInto(*window, unnamed, CSize(400, 60), CRect(0, 0, 400, 60));
    const int unnamedInk = CountPixels(unnamed, CSize(400, 60), kRed);
    EXPECT_GT(unnamedInk, 0);

    Course().CourseName = u"Harbour Safety Induction";
    EXPECT_EQ(window->CourseNameText(), CString(u"Harbour Safety Induction"));
    Course().FontWeight[1] = u"lighter";
    EXPECT_EQ(window->CourseNameWeight(), 100);
    CBitmap named;
    PreviewInto(*window, named, CSize(400, 60), CRect(0, 0, 400, 60));
    EXPECT_GT(CountPixels(named, CSize(400, 60), kRed), 0);
}

TEST_F(PartAndTileWindowsTest, TheCourseNamePartDrawsItselfAsItsWindowShowsIt) {
    auto* part = AddOnScreen<CComponentBackgroundImage>(CRect(20, 10, 420, 70));
    CWndBackgroundImage* window = ShowCourseNamePart(*part);
    ASSERT_NE(window, nullptr);
    Course().CourseName = u"Harbour Safety";
    Course().FontName[1] = u"DejaVu Serif";
    Course().FontWeight[1] = u"bolder";
    Course().FontColor[1] = kRed;
    Course().FontSizePoints[1] = u"24";
    // Larger than the part, whose right and bottom edges are at 420 and 70, so a drawing shifted
    // or spilling over the edge would show in the margin.
    const CSize size(440, 80);
    CBitmap previewed;
    PreviewInto(*window, previewed, size, part->GetRect());
    CBitmap drawn;
    DrawnInto(*part, Course(), drawn, size);
    // Checked before the comparison, because two empty bitmaps would be equal too.
    EXPECT_GT(CountPixels(drawn, size, kRed), 100);
    EXPECT_EQ(FirstDifference(previewed, drawn, size), CPoint(-1, -1))
        << "same text, font, weight and colour";

    // Another weight is another drawing.
    Course().FontWeight[1] = u"lighter";
    CBitmap lighter;
    DrawnInto(*part, Course(), lighter, size);
    EXPECT_NE(FirstDifference(lighter, drawn, size), CPoint(-1, -1));
}

TEST_F(PartAndTileWindowsTest, APartsDisplayModesReachItsWindowAndItsOwnDrawing) {
    const CString png = RedPng("tile.png", 10, 10);
    auto* page = AddOnScreen<CComponentBackgroundImage>(CRect(0, 0, 300, 200));
    page->SetPart(CComponentBackgroundImage::kBackground);
    kv::PictureDisplayModes tiled;
    tiled.Tile = 1;
    page->SetDisplayModes(tiled);
    page->SetImageFile(png);
    screen->ShowComponents();
    Pump();
    auto* window = dynamic_cast<CWndBackgroundImage*>(page->GetWnd());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_nTile, 1);
    EXPECT_TRUE(window->PictureControl().m_tile);
    const CSize size(320, 220);
    CBitmap previewed;
    PreviewInto(*window, previewed, size, page->GetRect());
    CBitmap drawn;
    DrawnInto(*page, Course(), drawn, size);
    // The first 10 x 10 tile ends far from (295, 195), so only repeated tiles make that point red.
    // At x 305 the next point is past the part's edge at 300 but still in the 320 wide bitmap, so
    // tiling has to stop at the edge.
    EXPECT_EQ(PixelOf(drawn, CPoint(295, 195)), kRed) << "tiled over the whole part";
    EXPECT_EQ(PixelOf(drawn, CPoint(305, 195)), RGB(255, 255, 255));
    EXPECT_EQ(FirstDifference(previewed, drawn, size), CPoint(-1, -1));

    // Changed while shown: stretched.
    kv::PictureDisplayModes stretched;
    stretched.Stretch = 1;
    page->SetDisplayModes(stretched);
    // No second ShowComponents is needed: the object passes the new modes to the window it already
    // has.
    EXPECT_EQ(window->m_nStretch, 1);
    EXPECT_EQ(window->m_nTile, 0);
    EXPECT_FALSE(window->PictureControl().m_tile);
}

TEST_F(PartAndTileWindowsTest, BackgroundPartsShowTheirPictureAndOnlyMovablePartsTakeArrowKeys) {
    const CString png = RedPng("button.png", 40, 30);
    auto* button = AddOnScreen<CComponentBackgroundImage>(CRect(900, 600, 940, 630));
    button->SetPart(CComponentBackgroundImage::kNext);
    button->SetImageFile(png);
    auto* page = AddOnScreen<CComponentBackgroundImage>(CRect(0, 0, 300, 200));
    page->SetPart(CComponentBackgroundImage::kBackground);
    page->SetImageFile(png);
    screen->ShowComponents();
    Pump();
    auto* buttonWindow = dynamic_cast<CWndBackgroundImage*>(button->GetWnd());
    auto* pageWindow = dynamic_cast<CWndBackgroundImage*>(page->GetWnd());
    ASSERT_NE(buttonWindow, nullptr);
    ASSERT_NE(pageWindow, nullptr);
    EXPECT_EQ(buttonWindow->GetBitmapHandle(), button->GetDisplayBitmap());
    EXPECT_EQ(buttonWindow->PictureControl().GetImage(), button->GetDisplayBitmap());
    EXPECT_TRUE(buttonWindow->PictureControl().m_transparent) << "navigation buttons drop their white";
    EXPECT_FALSE(pageWindow->PictureControl().m_transparent);

    // The page background is never movable: the arrow keys leave it.
    EXPECT_FALSE(pageWindow->NudgeByKey(VK_RIGHT, 3));
    EXPECT_EQ(page->GetRect(), CRect(0, 0, 300, 200));

    // Hiding the screen hides the windows and takes the bitmap back.
    screen->HideComponents();
    Pump();
    // The window pointer is still used after the hide, so hiding must keep the window objects
    // alive.
    EXPECT_FALSE(buttonWindow->IsWindowVisible());
    EXPECT_EQ(buttonWindow->GetBitmapHandle(), nullptr);
}

TEST_F(PartAndTileWindowsTest, ComposedPicturesStretchByDefaultAndTileTheWholePage) {
    // A rectangle of 20 x 20 away from the page's corner, so that red at (0, 0) cannot come from
    // drawing inside it.
    auto* composed = AddOnScreen<CComponentComposeImage>(CRect(100, 100, 120, 120));
    CxImage picture;
    ASSERT_TRUE(picture.Load(RedPng("tile.png", 10, 10)));
    composed->SetDisplayBitmap(picture.MakeBitmap());
    screen->ShowComponents();
    Pump();
    auto* window = dynamic_cast<CWndComposeImage*>(composed->GetWnd());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_nStretch, 1);

    const CSize page(kv::GetCoursePageWidth(), kv::GetCoursePageHeight());
    // Stretching is on by default, so it is turned off to leave tiling as the one mode set.
    window->m_nStretch = 0;
    window->m_nTile = 1;
    CBitmap tiled;
    PreviewInto(*window, tiled, page, composed->GetRect());
    EXPECT_EQ(PixelOf(tiled, CPoint(0, 0)), kRed);
    EXPECT_EQ(PixelOf(tiled, CPoint(page.cx - 1, page.cy - 1)), kRed) << "the whole page, not its rectangle";

    window->m_nTile = 0;
    window->m_nCentre = 1;
    CBitmap centred;
    // A 10 x 10 picture centred in 100 x 100 covers 45 to 54 on both axes, so (50, 50) is inside
    // and x 44 is just outside on the left.
    PreviewInto(*window, centred, CSize(100, 100), CRect(0, 0, 100, 100));
    EXPECT_EQ(PixelOf(centred, CPoint(50, 50)), kRed);
    EXPECT_EQ(PixelOf(centred, CPoint(44, 50)), RGB(255, 255, 255)) << "natural size around the centre";
}

TEST_F(PartAndTileWindowsTest, AMagnifiersRightButtonOpensItsProperties) {
    auto* lens = AddOnScreen<CComponentMagnifier>(CRect(600, 300, 760, 420));
    screen->ShowComponents();
    Pump();
    auto* window = dynamic_cast<WndMagnifier*>(lens->GetWnd());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetBitmapHandle(), lens->GetDisplayBitmap());
    // Needed beside the line before, which two null handles would also satisfy.
    EXPECT_NE(window->GetBitmapHandle(), nullptr) << "the placeholder lens is drawn on show";

    kv::ui::QueueDialogHandler([](CDialog& d) {
        auto& properties = static_cast<CDlgElementProperties&>(d);
        EXPECT_EQ(properties.m_nWidth, 160);
        properties.m_nWidth = 200;
        // OK reads the controls back into the members, so the new width has to be written to its
        // control first; otherwise the old 160 would return.
        d.UpdateData(FALSE);
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    RightClick(CPoint(650, 350));
    EXPECT_EQ(lens->GetRect(), CRect(600, 300, 800, 420));
}

TEST_F(PartAndTileWindowsTest, ASmallTileFitsItsOwnPictureIntoThirtyEightPixels) {
    struct Case {
        int w, h;
        CSize drawn;
        CPoint inside, outside; // in the tile
    };
    // The longer side becomes 38: 100 x 50 is scaled by 0.38 to 38 x 19. Centred in the 42 pixels
    // of the tile's height, 19 rows start at about 11, so y 12 is inside the picture and y 9 above
    // it. The second row is the same with the axes exchanged.
    const Case cases[] = {
        {100, 50, CSize(38, 19), CPoint(5, 12), CPoint(5, 9)},
        {50, 100, CSize(19, 38), CPoint(12, 5), CPoint(9, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        auto* tile = AddOnScreen<CComponentSmallTopic>(CRect(100, 500, 400, 542));
        tile->SetImageFile(RedPng("small.png", c.w, c.h));
        tile->SetTopicName(u"Knots");
        screen->ShowComponents();
        Pump();
        auto* window = dynamic_cast<CWndSmallTopic*>(tile->GetWnd());
        ASSERT_NE(window, nullptr);
        // The size is known once the tile has painted, which the toolkit does when it draws next.
        window->Invalidate(FALSE);
        // Until the tile has painted, the size reads (0, 0), so the test waits for another value;
        // stopping here keeps the size check from judging an unpainted tile.
        ASSERT_TRUE(WaitFor([&] { return window->GetDrawnSize() != CSize(0, 0); }, 20000))
            << "the tile painted";
        EXPECT_EQ(window->GetDrawnSize(), c.drawn);
        CBitmap preview;
        // Drawn at the origin in the tile's own size, 300 x 42, so that the points of the table
        // are relative to the tile.
        PreviewInto(*window, preview, CSize(300, 42), CRect(0, 0, 300, 42));
        EXPECT_EQ(PixelOf(preview, c.inside), kRed);
        EXPECT_NE(PixelOf(preview, c.outside), kRed);
        // The next round puts its tile at the same place, so this one has to go first.
        screen->RemoveComponent(tile, FALSE, TRUE);
    }
}

TEST_F(PartAndTileWindowsTest, ATileShowingAThumbnailGreysItsReplaceItemsAndReplaceFromFileNeedsAPath) {
    auto* tile = AddOnScreen<CComponentTopicImage>(CRect(100, 150, 300, 300));
    const CString first = RedPng("first.png", 60, 40);
    tile->SetImageFile(first);
    tile->SetTopicName(u"Ropes");
    screen->ShowComponents();
    Pump();
    auto* window = dynamic_cast<CWndTopicImage*>(tile->GetWnd());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetToolTipText(), CString(u"Ropes"));

    TileMenu own = OpenMenu(*tile);
    // The two ids are those of the replace items, enabled while the tile shows its own picture.
    EXPECT_FALSE(own.greyed[32884]);
    EXPECT_FALSE(own.greyed[32885]);
    // Index 0 already stands for a thumbnail; -1 below goes back to the tile's own picture.
    tile->SetThumbnailIndex(0);
    TileMenu thumbnail = OpenMenu(*tile);
    EXPECT_TRUE(thumbnail.greyed[32884]);
    EXPECT_TRUE(thumbnail.greyed[32885]);
    tile->SetThumbnailIndex(-1);

    // The topic picture's dialog opens on its file; an emptied path changes nothing.
    kv::ui::QueueDialogHandler([&first](CDialog& d) {
        EXPECT_EQ(static_cast<CDlgUpdateGraphicFromFile1&>(d).m_strPath, first);
        d.SetDlgItemText(IDC_GRAPHIC_PATH, u"");
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    window->OnReplaceFromFile();
    EXPECT_EQ(tile->GetImageFile(), first);

    const CString second = RedPng("second.png", 30, 30);
    kv::ui::QueueDialogHandler([&second](CDialog& d) {
        d.SetDlgItemText(IDC_GRAPHIC_PATH, second);
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    window->OnReplaceFromFile();
    EXPECT_EQ(tile->GetImageFile(), second);
    // The window must follow to the new bitmap, or it would go on using the handle of the replaced
    // picture.
    EXPECT_EQ(window->GetBitmapHandle(), tile->GetDisplayBitmap());
}
} // namespace
} // namespace kvtest
