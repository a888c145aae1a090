/*
 * Checks how buttons XML becomes a ButtonsFromXML set of two font records and a list of buttons.
 * Most tests pass a string through Read, which runs a SaxReader into a fresh handler and then
 * takes the finished set from it; the set is null when no buttons element was met. The first two
 * tests share the document kSet, one looking at its fonts and the other at its buttons. The last
 * test goes through ReadButtonsXML with real files, to see what happens to a set the caller
 * already owns.
 */
#include "settings/themes/ButtonsXMLHandler.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
// A failed parse is reported but does not stop the test, and a null set is a valid outcome.
// Callers therefore assert the pointer before they use it.
std::unique_ptr<ButtonsFromXML> Read(const std::string& xml) {
    ButtonsXMLHandler handler;
    kv::SaxReader reader;
    reader.putContentHandler(&handler);
    EXPECT_TRUE(reader.parseBytes(xml)) << xml;
    return handler.TakeResult();
}

// In this raw string the \n of the first label stays a backslash and an n. The document mixes a
// complete font with a sparse one, and has a repeated type, unreadable numbers, an unlisted type,
// a button without attributes and a nested buttons element. The root is written "Buttons" here and
// "buttons" in other tests, and both must be accepted.
const char* kSet = R"(<?xml version="1.0" encoding="utf-8"?>
<Buttons>
  <font type="nav">
    <name>Trebuchet MS</name><family>, Arial, sans-serif</family><size>13</size><weight>bold</weight>
    <styled>no</styled><smallcaps>yes</smallcaps><antialias>no</antialias><alignment>left</alignment>
    <xoffset>4px</xoffset><yoffset>-2</yoffset>
    <colours><normal>#0000FF</normal><OVER>#ff8000</OVER><inactive>#808080</inactive></colours>
  </font>
  <font type="Nav"><name>Sundry Face</name><size> 11 </size><colours><normal>#102030</normal></colours></font>
  <button type="NEXT" left="900" top="620" width="80" height="40" label="Next\npage"/>
  <button type="next" left="1" label="second next"/>
  <button type="back" left="12abc" top="x"/>
  <button type="Evaluate" label="odd"/>
  <button/>
  <unknown><other>ignored</other></unknown>
  <buttons><button type="quit"/></buttons>
</Buttons>
)";
} // namespace

TEST(ButtonsXML, ReadsFontsButtonsAndDefaults) {
    std::unique_ptr<ButtonsFromXML> set = Read(kSet);
    ASSERT_TRUE(set);
    const ButtonFontFromXML& nav = set->m_fonts[ButtonsFromXML::kNavFont];
    EXPECT_EQ(set->GetFontFamily(0), "Trebuchet MS");
    EXPECT_EQ(set->GetFontFallback(0), ", Arial, sans-serif");
    EXPECT_EQ(set->GetFontSize(0), "13");
    EXPECT_EQ(set->GetFontWeight(0), "bold");
    EXPECT_EQ(nav.m_strStyled, "no");
    EXPECT_EQ(set->GetFontVariant(0), "yes");
    EXPECT_EQ(set->GetFontAntialias(0), "no");
    EXPECT_EQ(set->GetTextAlign(0), "left");
    // Only the leading number counts, so "4px" gives 4.
    EXPECT_EQ(nav.m_nXOffset, 4);
    EXPECT_EQ(nav.m_nYOffset, -2);
    EXPECT_EQ(nav.m_crNormal, RGB(0, 0, 255));
    EXPECT_EQ(nav.m_crNormal >> 16, 0xFFu); // blue is the third byte
    // The element is written OVER in the document, so colour names are matched without regard to
    // case.
    EXPECT_EQ(nav.m_crOver, RGB(255, 128, 0));
    EXPECT_EQ(nav.m_crInactive, RGB(128, 128, 128));

    // type "Nav" is not exactly "nav": the sundry record; text is kept as collected
    EXPECT_EQ(set->GetFontFamily(1), "Sundry Face");
    EXPECT_EQ(set->GetFontSize(1), " 11 ");
    EXPECT_EQ(set->m_fonts[1].m_crNormal, RGB(0x10, 0x20, 0x30));
    // There are two font records, 0 and 1. An index outside them gives an empty text or a null
    // record instead of reading past the array.
    EXPECT_EQ(set->GetFontFamily(2), "");
    EXPECT_EQ(set->GetFont(-1), nullptr);
}

TEST(ButtonsXML, ButtonEdgeCases) {
    std::unique_ptr<ButtonsFromXML> set = Read(kSet);
    ASSERT_TRUE(set);
    ASSERT_EQ(set->m_buttons.size(), 6u); // the nested buttons element adds its button to the same set
    ButtonFromXML* next = set->FindButton(kButtonNext);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->m_strType, "NEXT");
    EXPECT_EQ(next->m_nLeft, 900);
    EXPECT_EQ(next->m_nHeight, 40);
    EXPECT_EQ(next->m_strLabel, "Next\\npage"); // attribute values are not collected text
    EXPECT_EQ(next, set->m_buttons[0].get());   // the first of two

    // Buttons 2 to 5 of the document, in order. "12abc" gives a left of 12 and "x" a top of 0. A
    // width or height that is not given becomes 75 or 53, and a missing type is stored as
    // "unknown". "Evaluate" keeps its name although its kind is unknown.
    struct Case {
        size_t index;
        int kind;
        const char* typeName;
        int left, top, width, height;
    } cases[] = {
        {2, kButtonBack, "back", 12, 0, 75, 53},
        {3, kButtonUnknown, "Evaluate", 0, 0, 75, 53},
        {4, kButtonUnknown, "unknown", 0, 0, 75, 53},
        {5, kButtonQuit, "quit", 0, 0, 75, 53},
    };
    for (const Case& c : cases) {
        const ButtonFromXML& b = *set->m_buttons[c.index];
        EXPECT_EQ(b.m_nType, c.kind) << c.index;
        EXPECT_EQ(b.m_strType, c.typeName) << c.index;
        EXPECT_EQ(b.m_nLeft, c.left) << c.index;
        EXPECT_EQ(b.m_nTop, c.top) << c.index;
        EXPECT_EQ(b.m_nWidth, c.width) << c.index;
        EXPECT_EQ(b.m_nHeight, c.height) << c.index;
        EXPECT_EQ(b.m_styles[2].m_strColour, "#000000");
        EXPECT_EQ(b.m_styles[0].m_strAlignment, "centre");
    }
    EXPECT_EQ(set->FindButton(kButtonSearch), nullptr);
}

// The position in this list is the expected kind number, so the list must stay in the order of the
// kButton constants, from next at 0 to search at 13.
TEST(ButtonsXML, KindNamesAreMatchedWithoutCase) {
    const char* names[] = {"next",   "back", "quit", "menu", "glossary", "outline", "help",
                           "shrink", "grow", "done", "play", "stop",     "print",   "search"};
    for (int k = 0; k < 14; ++k) {
        CString upper = names[k];
        upper.MakeUpper();
        EXPECT_EQ(ButtonFromXML::KindOfName(names[k]), k);
        EXPECT_EQ(ButtonFromXML::KindOfName(upper), k);
    }
    // The whole name has to match; a known name with one more letter is unknown.
    EXPECT_EQ(ButtonFromXML::KindOfName("nextt"), kButtonUnknown);
    EXPECT_EQ(ButtonFromXML::KindOfName(""), kButtonUnknown);
}

// Without a buttons element there is no set at all, even though a font and a button were seen. In
// the second document the button before the buttons element is dropped and only the menu button
// inside it counts, although that element is not the outermost one.
TEST(ButtonsXML, ElementsOutsideTheRootChangeNothing) {
    EXPECT_FALSE(Read("<theme><font><name>x</name></font><button type='next'/></theme>"));
    std::unique_ptr<ButtonsFromXML> set =
        Read("<theme><button/><buttons><button type='menu'/></buttons></theme>");
    ASSERT_TRUE(set);
    ASSERT_EQ(set->m_buttons.size(), 1u);
    EXPECT_EQ(set->m_buttons[0]->m_nType, kButtonMenu);
}

TEST(ButtonsXML, ReadingAFileKeepsTheCallersSetOnFailure) {
    kvtest::TempDir dir;
    std::unique_ptr<ButtonsFromXML> set = std::make_unique<ButtonsFromXML>();
    ButtonsFromXML* before = set.get();
    // Neither a missing file nor one that breaks off inside a tag may touch the caller's set. The
    // second case matters most, because by then the buttons element has already been opened.
    EXPECT_FALSE(ReadButtonsXML(CString::FromUtf8(dir / "missing.xml"), set));
    EXPECT_FALSE(ReadButtonsXML(CString::FromUtf8(dir.Write("cut.xml", "<buttons><button")), set));
    EXPECT_EQ(set.get(), before);
    // On success the caller's set is filled from the file: the one it held was empty, and now
    // there is one button.
    ASSERT_TRUE(ReadButtonsXML(CString::FromUtf8(dir.Write("ok.xml", "<buttons><button/></buttons>")), set));
    ASSERT_TRUE(set);
    EXPECT_EQ(set->m_buttons.size(), 1u);
}
