/*
 * Checks how the sundry controls XML becomes a list of controls, each with a flat array of numbers
 * addressed by size, orientation, field and layout. Read passes a string through a SaxReader into
 * a fresh handler and takes the list, which is null without a Controls element. Configuration and
 * orientation elements only move a current position, and each layout element writes its numbers
 * there, so the order of elements decides where a value lands.
 */
#include "settings/themes/SundryControlsXMLHandler.h"

#include <gtest/gtest.h>

namespace {
std::unique_ptr<SundryControlsFromXML> Read(const std::string& xml) {
    SundryControlsXMLHandler handler;
    kv::SaxReader reader;
    reader.putContentHandler(&handler);
    EXPECT_TRUE(reader.parseBytes(xml)) << xml;
    return handler.TakeResult();
}
} // namespace

// The first layout stands before any control and so has none to fill; the parse must still
// succeed. Horizontal selects orientation 0 and vertical 1, while shrinkgrow selects the layout.
TEST(SundryControlsXML, FillsGeometryBySizeOrientationAndLayout) {
    std::unique_ptr<SundryControlsFromXML> list = Read(R"(<Controls>
  <layout left="99" top="99"/>
  <control type="timer">
    <configuration size="small">
      <horizontal>
        <layout left="1" top="2" width="3" height="4" fontheight="11"/>
        <layout shrinkgrow="1" left="5" top="6" width="7" height="8" fontheight="0"/>
      </horizontal>
      <VERTICAL><layout left="9"/></VERTICAL>
    </configuration>
    <configuration size="Medium"><layout left="13"/></configuration>
    <configuration size="medium"><horizontal/><layout left="21" fontheight="12px"/></configuration>
    <configuration><layout left="31"/></configuration>
  </control>
  <control type="timer"><layout left="41"/></control>
  <control type="progress bar"><vertical/><layout top="51" shrinkgrow="1"/></control>
  <control><layout shrinkgrow="2" left="61"/><layout shrinkgrow="-1" left="62"/></control>
  <control type="Nav Bar"/>
  <control type="top bar"/>
</Controls>)");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->m_controls.size(), 6u);
    const SundryControlFromXML& timer = *list->m_controls[0];
    EXPECT_EQ(list->FindControl(kControlTimer), &timer); // the first of two timers
    EXPECT_EQ(timer.m_strType, "timer");

    // Each row follows from the position left by the elements before it. For 31, the configuration
    // without a size selects regular (2), and the orientation is still 0 from the empty horizontal
    // element of the one before.
    struct Case {
        int size, orientation, field, layout, value;
    } cases[] = {
        {0, 0, kFieldLeft, 0, 1},
        {0, 0, kFieldTop, 0, 2},
        {0, 0, kFieldWidth, 0, 3},
        {0, 0, kFieldHeight, 0, 4},
        {0, 0, kFieldFontHeight, 0, 11},
        {0, 0, kFieldLeft, 1, 5},
        {0, 0, kFieldHeight, 1, 8},
        {0, 0, kFieldFontHeight, 1, 0}, // fontheight "0" keeps what was stored
        {0, 1, kFieldLeft, 0, 13},      // "Medium" keeps the size: small vertical, overwriting 9
        {1, 0, kFieldLeft, 0, 21},
        {1, 0, kFieldFontHeight, 0, 12},
        {2, 0, kFieldLeft, 0, 31}, // configuration without size: regular
        {1, 1, kFieldLeft, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(timer.Get(c.size, c.orientation, c.field, c.layout), c.value)
            << c.size << c.orientation << c.field << c.layout;
    }
    // flat index 20 s + 10 o + 2 f + l
    EXPECT_EQ(timer.m_nGeometry[20 * 1 + 10 * 0 + 2 * kFieldFontHeight + 0], 12);

    // size and orientation carry over to the next control
    EXPECT_EQ(list->m_controls[1]->Get(2, 0, kFieldLeft, 0), 41);
    const SundryControlFromXML* bar = list->FindControl(kControlProgressBar);
    ASSERT_TRUE(bar);
    // The empty vertical element switched the orientation to 1, and the size is still regular from
    // the first timer.
    EXPECT_EQ(bar->Get(2, 1, kFieldTop, 1), 51);

    // shrinkgrow out of range: ignored, nothing written anywhere
    const SundryControlFromXML& odd = *list->m_controls[3];
    EXPECT_EQ(odd.m_nType, kControlProgressBar); // type defaults to "progress bar"
    for (int v : odd.m_nGeometry) {
        EXPECT_EQ(v, 0);
    }
    // "Nav Bar" stays in the list but gets no type, which is why the search for the navigation bar
    // below finds nothing.
    EXPECT_EQ(list->m_controls[4]->m_nType, SundryControlFromXML::kNoType); // names are exact
    EXPECT_EQ(list->FindControl(kControlTopBar), list->m_controls[5].get());
    EXPECT_EQ(list->FindControl(kControlNavBar), nullptr);
    // Places outside the array are answered, not read: size 3 gives 0, and orientation 2 has the
    // index -1.
    EXPECT_EQ(timer.Get(3, 0, 0, 0), 0);
    EXPECT_EQ(SundryControlFromXML::IndexOf(0, 2, 0, 0), -1);
}

TEST(SundryControlsXML, NoRootGivesNoList) {
    // A well-formed document with a control in it still yields null when its root is not Controls.
    EXPECT_FALSE(Read("<other><control type='timer'/></other>"));
}
