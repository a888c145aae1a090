#include "platform/ui/canvas/LightLayer.h"

#include <gtest/gtest.h>

namespace {

using Key = kv::ui::LightLayer::Key;
const int a = 0, b = 0, c = 0;
const Key A = &a, B = &b, C = &c;

class Layer : public ::testing::Test {
protected:
    void SetUp() override {
        layer.Add(A, CRect(0, 0, 100, 100));
        layer.Add(B, CRect(50, 50, 150, 150));
        layer.Add(C, CRect(120, 0, 200, 60));
        for (Key k : {A, B, C}) {
            layer.SetVisible(k, true);
        }
    }
    kv::ui::LightLayer layer;
};

TEST_F(Layer, NewWindowsGoOnTopHidden) {
    kv::ui::LightLayer l;
    l.Add(A, CRect(0, 0, 10, 10));
    EXPECT_FALSE(l.IsVisible(A));
    EXPECT_TRUE(l.IsEnabled(A));
    EXPECT_EQ(l.HitTest(CPoint(5, 5)), nullptr);
    l.Add(A, CRect(0, 0, 99, 99)); // a second Add changes nothing
    EXPECT_EQ(l.Rect(A), CRect(0, 0, 10, 10));
    EXPECT_EQ(layer.BottomToTop(), (std::vector<Key>{A, B, C}));
}

TEST_F(Layer, HitTestTakesTheTopmostShownEnabledWindow) {
    EXPECT_EQ(layer.HitTest(CPoint(75, 75)), B); // A and B overlap there
    EXPECT_EQ(layer.HitTest(CPoint(10, 10)), A);
    EXPECT_EQ(layer.HitTest(CPoint(300, 300)), nullptr);
    EXPECT_EQ(layer.HitTest(CPoint(100, 100)), B); // right and bottom edges are outside A

    layer.SetEnabled(B, false);
    EXPECT_EQ(layer.HitTest(CPoint(75, 75)), A); // a disabled window lets the pointer through
    layer.SetEnabled(B, true);
    layer.SetVisible(B, false);
    EXPECT_EQ(layer.HitTest(CPoint(75, 75)), A);
    layer.SetVisible(B, true);
    layer.SetTransparent(B, true);
    EXPECT_EQ(layer.HitTest(CPoint(75, 75)), B); // transparency is for painting only
}

TEST_F(Layer, ZOrderChanges) {
    layer.BringToTop(A);
    EXPECT_EQ(layer.BottomToTop(), (std::vector<Key>{B, C, A}));
    EXPECT_EQ(layer.HitTest(CPoint(75, 75)), A);
    layer.SendToBottom(C);
    EXPECT_EQ(layer.BottomToTop(), (std::vector<Key>{C, B, A}));
    layer.PlaceBelow(C, A);
    EXPECT_EQ(layer.BottomToTop(), (std::vector<Key>{B, C, A}));
    layer.PlaceBelow(A, B);
    EXPECT_EQ(layer.BottomToTop(), (std::vector<Key>{A, B, C}));
    layer.PlaceBelow(A, A);
    layer.PlaceBelow(A, nullptr);
    EXPECT_EQ(layer.BottomToTop(), (std::vector<Key>{A, B, C}));
    EXPECT_EQ(layer.Above(A), B);
    EXPECT_EQ(layer.Above(C), nullptr);
    EXPECT_EQ(layer.Above(nullptr), C);
}

TEST_F(Layer, OverlappingListsShownWindowsBottomToTop) {
    EXPECT_EQ(layer.Overlapping(CRect(60, 40, 130, 70)), (std::vector<Key>{A, B, C}));
    EXPECT_EQ(layer.Overlapping(CRect(0, 0, 40, 40)), (std::vector<Key>{A}));
    layer.SetVisible(A, false);
    EXPECT_EQ(layer.Overlapping(CRect(0, 0, 60, 60)), (std::vector<Key>{B}));
    layer.Remove(B);
    EXPECT_FALSE(layer.Contains(B));
    EXPECT_TRUE(layer.Overlapping(CRect(0, 0, 60, 60)).empty());
    EXPECT_TRUE(layer.Rect(B).IsRectNull());
}

} // namespace
