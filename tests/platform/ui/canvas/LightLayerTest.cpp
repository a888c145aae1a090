/*
 * Checks the bookkeeping of a layer of windows that are nothing but keys with a rectangle, flags
 * and a place in the z-order, so no display is needed. The small tests share three overlapping
 * windows and follow hit testing, reordering and overlap queries by hand. The last test applies
 * the same changes to a layer of 300 windows and to a plain vector kept bottom first, then
 * compares the two.
 */
#include "platform/ui/canvas/LightLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Key = kv::ui::LightLayer::Key;
// Only the addresses serve as keys. The three objects are distinct, so their addresses differ
// although their values are equal.
const int a = 0, b = 0, c = 0;
const Key A = &a, B = &b, C = &c;

// A and B share the square from 50 to 100, B and C share 120 to 150 across and 50 to 60 down, and
// A and C do not touch. They are added bottom first.
class Layer : public ::testing::Test {
protected:
    void SetUp() override {
        layer.Add(A, CRect(0, 0, 100, 100));
        layer.Add(B, CRect(50, 50, 150, 150));
        layer.Add(C, CRect(120, 0, 200, 60));
        // Add leaves a window hidden, so without this the hit tests and overlap queries would find
        // nothing.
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
    // The point is inside the rectangle, but a hidden window takes no hits, even though it is
    // enabled from the start.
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
    // Moves the first window directly beneath the second, whichever way it has to travel: C, B, A
    // becomes B, C, A.
    layer.PlaceBelow(C, A);
    EXPECT_EQ(layer.BottomToTop(), (std::vector<Key>{B, C, A}));
    layer.PlaceBelow(A, B);
    EXPECT_EQ(layer.BottomToTop(), (std::vector<Key>{A, B, C}));
    // Placing a window below itself or below null leaves the order as it was.
    layer.PlaceBelow(A, A);
    layer.PlaceBelow(A, nullptr);
    EXPECT_EQ(layer.BottomToTop(), (std::vector<Key>{A, B, C}));
    EXPECT_EQ(layer.Above(A), B);
    EXPECT_EQ(layer.Above(C), nullptr);
    // Asked about null, Above gives the topmost window, while the topmost window itself has null
    // above it.
    EXPECT_EQ(layer.Above(nullptr), C);
}

TEST_F(Layer, OverlappingListsShownWindowsBottomToTop) {
    EXPECT_EQ(layer.Overlapping(CRect(60, 40, 130, 70)), (std::vector<Key>{A, B, C}));
    EXPECT_EQ(layer.Overlapping(CRect(0, 0, 40, 40)), (std::vector<Key>{A}));
    layer.SetVisible(A, false);
    // B begins at 50, so this rectangle reaches 10 units into it; A would match too but is hidden.
    EXPECT_EQ(layer.Overlapping(CRect(0, 0, 60, 60)), (std::vector<Key>{B}));
    layer.Remove(B);
    EXPECT_FALSE(layer.Contains(B));
    EXPECT_TRUE(layer.Overlapping(CRect(0, 0, 60, 60)).empty());
    // A removed key is still a valid question: the answer is a null rectangle.
    EXPECT_TRUE(layer.Rect(B).IsRectNull());
}

// Each window keeps its own rectangle and state through every change of order and removal, among
// as many windows as a large course puts on the canvas.
TEST(LightLayerMany, EveryWindowKeepsItsRectangleThroughOrderChangesAndRemovals) {
    constexpr int kWindows = 300;
    static int keys[kWindows];
    kv::ui::LightLayer layer;
    std::vector<Key> model; // bottom first
    for (int i = 0; i < kWindows; ++i) {
        layer.Add(&keys[i], CRect(i, 0, i + 10, 10));
        layer.SetVisible(&keys[i], i % 3 == 0);
        model.push_back(&keys[i]);
    }
    // The index counts places after the key has been taken out. For 300 entries, 299 is therefore
    // the end of the 299 that remain, which is the top.
    const auto place = [&](Key key, int at) {
        model.erase(std::find(model.begin(), model.end(), key));
        model.insert(model.begin() + at, key);
    };
    for (int step = 0; step < kWindows; ++step) {
        // 37 and 300 have no common factor, so the 300 steps pick each window once, in a scattered
        // order: 0, 37, 74, 111 and so on. Every fourth step removes its window, 75 in all.
        Key key = &keys[(step * 37) % kWindows];
        if (std::find(model.begin(), model.end(), key) == model.end()) {
            continue;
        }
        switch (step % 4) {
        case 0:
            layer.BringToTop(key);
            place(key, static_cast<int>(model.size()) - 1);
            break;
        case 1:
            layer.SendToBottom(key);
            place(key, 0);
            break;
        case 2: {
            Key other = &keys[(step * 11) % kWindows];
            // The second window may be the same one or may have been removed by an earlier step;
            // the model could not follow either case.
            if (other != key && std::find(model.begin(), model.end(), other) != model.end()) {
                layer.PlaceBelow(key, other);
                model.erase(std::find(model.begin(), model.end(), key));
                // The other window is looked up again after the erase, because erasing shifts the
                // positions behind it. In step 2, window 74 lands directly before window 22.
                model.insert(std::find(model.begin(), model.end(), other), key);
            }
            break;
        }
        default:
            layer.Remove(key);
            model.erase(std::find(model.begin(), model.end(), key));
            break;
        }
    }
    ASSERT_EQ(layer.BottomToTop(), model);
    for (int i = 0; i < kWindows; ++i) {
        const bool kept = std::find(model.begin(), model.end(), &keys[i]) != model.end();
        EXPECT_EQ(layer.Contains(&keys[i]), kept) << i;
        // Each rectangle starts at its own index, so one that slipped to a neighbour's entry would
        // show up here; removed windows give an empty one.
        EXPECT_EQ(layer.Rect(&keys[i]), kept ? CRect(i, 0, i + 10, 10) : CRect()) << i;
        EXPECT_EQ(layer.IsVisible(&keys[i]), kept && i % 3 == 0) << i;
    }
    // Written as i + 1 < size so that an empty model would not wrap around below zero.
    for (std::size_t i = 0; i + 1 < model.size(); ++i) {
        ASSERT_EQ(layer.Above(model[i]), model[i + 1]) << i;
    }
}

} // namespace
