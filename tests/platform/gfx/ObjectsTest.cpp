/*
 * Checks the lifetime and the reported properties of pens, brushes, bitmaps and regions, along
 * with the system colour table. Most tests create an object, query it through its wrapper or raw
 * handle, and then look at what remains once the wrapper is gone. The bitmap loader and the colour
 * overrides are shared by the whole process, so the tests that change them put them back before
 * they end.
 */
#include "GfxTestSupport.h"

#include <gtest/gtest.h>

TEST(Objects, HandlesDieWithTheirObjects) {
    // Compared as a difference, so objects that already exist do not affect the result.
    size_t before = kv::gfx::LiveObjectCount();
    HGDIOBJ h = nullptr;
    {
        CPen pen(PS_DOT, 1, RGB(1, 2, 3));
        // Copied out of the scope so the handle can be probed after its pen is destroyed.
        h = pen.m_hObject;
        LOGPEN lp;
        ASSERT_EQ(pen.GetLogPen(&lp), static_cast<int>(sizeof(LOGPEN)));
        EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DOT));
        EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
        EXPECT_EQ(GetObjectType(h), OBJ_PEN);
        EXPECT_EQ(CPen::FromHandle(pen), &pen);
    }
    EXPECT_EQ(GetObjectType(h), 0u);
    EXPECT_EQ(GetObject(h, 0, nullptr), 0);
    EXPECT_FALSE(DeleteObject(h)); // stale handles fail instead of crashing
    EXPECT_EQ(kv::gfx::LiveObjectCount(), before);
    // Stock objects cannot be deleted.
    EXPECT_FALSE(DeleteObject(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(GetObjectType(GetStockObject(WHITE_BRUSH)), OBJ_BRUSH);
}

TEST(Objects, ObjectsSelectedIntoADcOutliveTheirHandle) {
    kvtest::Canvas c(10, 10);
    {
        CBrush red(RGB(255, 0, 0));
        c.dc.SelectObject(&red);
    } // the handle is gone, the DC keeps the brush it selected
    c.dc.SelectStockObject(NULL_PEN);
    // Runs after the brush's wrapper is destroyed, so the red fill can come only from what the DC
    // itself kept. With the null pen there is no outline.
    c.dc.Rectangle(0, 0, 10, 10);
    EXPECT_EQ(c.Px(4, 4), RGB(255, 0, 0));
}

TEST(Objects, TemporaryWrappersComeFromHandles) {
    HBRUSH raw = CreateSolidBrush(RGB(4, 5, 6));
    CBrush* temp = CBrush::FromHandle(raw);
    ASSERT_NE(temp, nullptr);
    // A second lookup of the same handle has to return the same wrapper, not a new one.
    EXPECT_EQ(CBrush::FromHandle(raw), temp);
    LOGBRUSH lb;
    temp->GetLogBrush(&lb);
    EXPECT_EQ(lb.lbColor, RGB(4, 5, 6));
    kv::gfx::DeleteTempGdiObjects();
    EXPECT_EQ(GetObjectType(kv::gdi::ToObj(raw)), OBJ_BRUSH); // the temporary wrapper did not delete it
    // No owning wrapper holds this handle, so the test deletes it itself.
    DeleteObject(raw);
}

TEST(Objects, BitmapsReportTheirSize) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bmp;
    ASSERT_TRUE(bmp.CreateCompatibleBitmap(&dc, 33, 17));
    BITMAP bm;
    ASSERT_TRUE(bmp.GetBitmap(&bm));
    EXPECT_EQ(bm.bmWidth, 33);
    EXPECT_EQ(bm.bmHeight, 17);
    EXPECT_EQ(bmp.GetBitmapDimension(), CSize(33, 17));
    CBitmap* old = dc.SelectObject(&bmp);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(dc.GetCurrentBitmap(), &bmp);
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 0, 0)); // device bitmaps start black
    dc.SelectObject(old);
    CBitmap huge;
    // Ten thousand million pixels: creation has to report failure, as it does for a width of zero
    // below.
    EXPECT_FALSE(huge.CreateCompatibleBitmap(&dc, 100000, 100000));
    EXPECT_FALSE(huge.CreateCompatibleBitmap(&dc, 0, 5));
}

TEST(Objects, BitmapResourcesComeFromTheRegisteredLoader) {
    CBitmap none;
    EXPECT_FALSE(none.LoadBitmap(218));
    // The same id failed above with no loader set, so the success below is due to this one.
    kv::gfx::SetBitmapResourceLoader(
        [](UINT id) -> HBITMAP { return id == 218 ? CreateBitmap(48, 48, 1, 32, nullptr) : nullptr; });
    CBitmap icon;
    EXPECT_TRUE(icon.LoadBitmap(218));
    EXPECT_EQ(icon.GetBitmapDimension(), CSize(48, 48));
    // Cleared so that later tests in the process do not find this loader.
    kv::gfx::SetBitmapResourceLoader(nullptr);
}

TEST(Objects, RegionsCombine) {
    CRgn a, b, out;
    a.CreateRectRgn(0, 0, 10, 10);
    b.CreateRectRgn(5, 5, 15, 15);
    out.CreateRectRgn(0, 0, 0, 0);
    // The squares span 0 to 10 and 5 to 15 on both axes, so they share the single rectangle from 5
    // to 10.
    EXPECT_EQ(out.CombineRgn(&a, &b, RGN_AND), SIMPLEREGION);
    CRect box;
    out.GetRgnBox(&box);
    EXPECT_EQ(box, CRect(5, 5, 10, 10));
    EXPECT_EQ(out.CombineRgn(&a, &b, RGN_OR), COMPLEXREGION);
    out.GetRgnBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 15, 15));
    EXPECT_TRUE(out.PtInRegion(12, 12));
    // (12, 2) is within the bounding box but in neither square, which shows that the region is
    // more than its box.
    EXPECT_FALSE(out.PtInRegion(12, 2));
    EXPECT_EQ(out.CombineRgn(&a, &b, RGN_XOR), COMPLEXREGION);
    // (7, 7) is in both squares, so XOR removes it.
    EXPECT_FALSE(out.PtInRegion(7, 7));
    EXPECT_EQ(out.CombineRgn(&a, &a, RGN_DIFF), NULLREGION);
    CRgn e;
    e.CreateEllipticRgn(0, 0, 20, 10);
    EXPECT_TRUE(e.PtInRegion(10, 5));
    // The corner of the bounding box lies outside the ellipse.
    EXPECT_FALSE(e.PtInRegion(0, 0));
    POINT tri[3] = {{0, 0}, {10, 0}, {0, 10}};
    CRgn t;
    t.CreatePolygonRgn(tri, 3, ALTERNATE);
    // The slanted side is the line x + y = 10: (2, 2) adds up to 4 and is inside, (8, 8) adds up
    // to 16 and is outside.
    EXPECT_TRUE(t.PtInRegion(2, 2));
    EXPECT_FALSE(t.PtInRegion(8, 8));
    t.OffsetRgn(100, 0);
    EXPECT_TRUE(t.PtInRegion(102, 2));
}

TEST(Objects, SystemColoursAreAFixedTable) {
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(240, 240, 240));
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
    EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
    LOGBRUSH lb;
    GetObject(kv::gdi::ToObj(GetSysColorBrush(COLOR_BTNFACE)), sizeof(lb), &lb);
    EXPECT_EQ(lb.lbColor, RGB(240, 240, 240));
    kv::gfx::SetSysColorOverride(COLOR_BTNFACE, RGB(1, 2, 3));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(1, 2, 3));
    // Puts back the value asserted at the start, since the override would otherwise outlive this
    // test.
    kv::gfx::SetSysColorOverride(COLOR_BTNFACE, RGB(240, 240, 240));
}
