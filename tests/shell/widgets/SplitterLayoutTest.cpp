#include "shell/widgets/SplitterLayout.h"

#include "platform/base/settings/Profile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitterLayout, VerticalSplitAroundTheBar) {
    // Bar of 3 centred at 301: the left pane ends at 300, the right one starts at 303.
    const kv::SplitterPanes p = kv::LayoutVerticalSplit(CRect(0, 0, 800, 600), 301, 3);
    EXPECT_EQ(p.first, CRect(0, 0, 300, 600));
    EXPECT_EQ(p.second, CRect(303, 0, 800, 600));
    EXPECT_EQ(p.bar, CRect(298, 0, 304, 600));
}

TEST(SplitterLayout, HorizontalSplitAroundTheBar) {
    // The bottom pane of height 200 in a client of 600: bar at 600 - 1 - 200.
    const kv::SplitterPanes p = kv::LayoutHorizontalSplit(CRect(0, 0, 800, 600), 399, 3);
    EXPECT_EQ(p.second, CRect(0, 400, 800, 600));
    EXPECT_EQ(p.first, CRect(0, 0, 800, 397));
    EXPECT_EQ(p.bar, CRect(0, 396, 800, 402));
}

TEST(SplitterLayout, ClampKeepsBothLimitsAndTheLowerWins) {
    EXPECT_EQ(kv::ClampSplitPosition(500, 150, 650), 500);
    EXPECT_EQ(kv::ClampSplitPosition(700, 150, 650), 650);
    EXPECT_EQ(kv::ClampSplitPosition(100, 150, 650), 150);
    EXPECT_EQ(kv::ClampSplitPosition(100, 150, 90), 150); // crossed limits
    EXPECT_EQ(kv::ClampSplitPosition(120, 150, 90), 150);
}

TEST(SplitterLayout, ProfilePlacesAndDamagedValues) {
    EXPECT_EQ(kv::VerticalSplitSection(70001), CString("splt\\init_v70001"));
    EXPECT_EQ(kv::HorizontalSplitSection(3), CString("splt\\init_h3"));

    kvtest::ScopedHome home;
    kv::SetProfileRegistryKey("Dunmarle", "Kestrova 8");
    const CString v = kv::VerticalSplitSection(70001);
    EXPECT_EQ(kv::ReadSplitPosition(v, kv::kVerticalSplitEntry, 300), 300);
    kv::WriteSplitPosition(v, kv::kVerticalSplitEntry, 412);
    EXPECT_EQ(kv::ReadSplitPosition(v, kv::kVerticalSplitEntry, 300), 412);
    // A negative value written by some earlier run reads as missing.
    kv::WriteProfileInt(v, kv::kVerticalSplitEntry, -40);
    EXPECT_EQ(kv::ReadSplitPosition(v, kv::kVerticalSplitEntry, 300), 300);
    kv::WriteProfileString(v, CString(kv::kVerticalSplitEntry), CString("wide"));
    EXPECT_EQ(kv::ReadSplitPosition(v, kv::kVerticalSplitEntry, 300), 300);
}

} // namespace
