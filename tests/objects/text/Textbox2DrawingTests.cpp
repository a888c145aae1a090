// What thumbnails and printing show of the text box on the rich-text control: a bubble's tail
// and rounded frame where the box stands, and its text kept out of the tail's room.
#include "objects/text/ComponentTextbox2.h"
#include "objects/textframe/SpeechBubbleGeometry.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"

#include <gtest/gtest.h>

namespace {
constexpr COLORREF kBubbleFill = RGB(255, 255, 0);
constexpr COLORREF kBubbleBorder = RGB(0, 0, 255);
constexpr COLORREF kPaper = RGB(255, 255, 255);

struct DrawingCanvas {
    DrawingCanvas() {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, 600, 400);
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 600, 400, kPaper);
    }
    ~DrawingCanvas() { dc.SelectObject(old); }
    // Grey pixels are the (black) text's; the frame and fill have colours of their own.
    int TextPixels(const CRect& area) {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const COLORREF c = dc.GetPixel(x, y);
                n += GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c) && GetRValue(c) < 160;
            }
        }
        return n;
    }
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

// A 400 x 200 bubble at (100, 50) with text, as "Change speech bubble shape..." leaves it.
void MakeBubble(CComponentTextbox2& box, int shape) {
    const CRect rect(100, 50, 500, 250);
    box.SetPosition(rect, FALSE);
    box.SetDefaultFont(u"Arial", 20, RGB(0, 0, 0));
    box.SetContent(
        u"{\\rtf1 WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWWW}");
    box.ApplyBorder(TRUE, shape, rect);
    box.Frame().backColour = kBubbleFill;
    box.Frame().borderColour = kBubbleBorder;
}

TEST(Textbox2Drawing, ABubbleDrawsItsTailOnEveryShapeAndKeepsTheTextOutOfItsRoom) {
    // Per shape: the band kept for the tail, and a point of that band away from the tail.
    struct Case {
        int shape;
        CRect band;
        CPoint besideTail;
    } const cases[] = {
        {0, {100, 200, 500, 250}, {440, 240}}, {1, {100, 200, 500, 250}, {160, 240}},
        {2, {400, 50, 500, 250}, {490, 200}},  {3, {400, 50, 500, 250}, {490, 100}},
        {4, {100, 50, 200, 250}, {110, 200}},  {5, {100, 50, 200, 250}, {110, 100}},
        {6, {100, 50, 500, 100}, {440, 60}},   {7, {100, 50, 500, 100}, {160, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        CComponentTextbox2 box(nullptr);
        MakeBubble(box, c.shape);
        DrawingCanvas canvas;
        box.Draw(&canvas.dc);

        // The tail as the window's preview places it: its middle is filled.
        const CRect rect = box.GetRect();
        const kv::textframe::TailSize tail =
            kv::textframe::BubbleTailSize(c.shape, rect.Width(), rect.Height());
        const kv::TextCorners drawn =
            kv::textframe::CornersForBox(box.Corners(), rect.Width(), rect.Height());
        const kv::textframe::BubbleTail g = kv::textframe::BubbleTailGeometry(
            c.shape, rect, box.Frame().border, drawn, tail,
            kv::textframe::HandedTailValues(tail, box.Frame().border), true);
        const CPoint middle((g.baseStart.x + g.apex.x + g.baseEnd.x) / 3,
                            (g.baseStart.y + g.apex.y + g.baseEnd.y) / 3);
        EXPECT_EQ(canvas.dc.GetPixel(middle.x, middle.y), kBubbleFill);
        // Beside the tail and outside the rounded corner the paper shows.
        EXPECT_EQ(canvas.dc.GetPixel(c.besideTail.x, c.besideTail.y), kPaper);
        EXPECT_EQ(canvas.dc.GetPixel(rect.left + 2, rect.top + 2), kPaper);
        EXPECT_EQ(canvas.dc.GetPixel(rect.right - 3, rect.bottom - 3), kPaper);
        // The text is drawn in the body and never in the tail's band.
        EXPECT_EQ(canvas.TextPixels(c.band), 0);
        EXPECT_GT(canvas.TextPixels(rect), 0);
    }
}

TEST(Textbox2Drawing, ABoxWithoutABubbleFillsItsWholeRectangle) {
    CComponentTextbox2 box(nullptr);
    MakeBubble(box, 0);
    box.SetSpeechBubble(FALSE, 0);
    box.Corners() = kv::TextCorners{};
    DrawingCanvas canvas;
    box.Draw(&canvas.dc);
    EXPECT_EQ(canvas.dc.GetPixel(440, 240), kBubbleFill);
    EXPECT_EQ(canvas.dc.GetPixel(102, 52), kBubbleFill); // square corners
    EXPECT_EQ(canvas.dc.GetPixel(99, 49), kPaper);
}
} // namespace
